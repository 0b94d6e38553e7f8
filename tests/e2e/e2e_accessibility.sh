#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program read by an assistive-technology client: a virtual X
# display, a session bus of its own (dbus-run-session, which starts the
# accessibility bus when the program asks for it), Qt's bridge switched on,
# and the tree read with pyatspi by e2e_accessibility.py. The trees it read
# and a screenshot go to the directory given as the second argument.
#
#   e2e_accessibility.sh <program> <output directory>
# Exit code 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

program=$1
out=$2

source "$(dirname "$0")/e2e_common.sh"
e2e_on_virtual_display "xdotool import dbus-run-session /usr/libexec/at-spi-bus-launcher" "$@"

# Found, not imported: importing pyatspi would talk to whatever session bus
# this shell has, before the test's own bus exists.
if ! /usr/bin/python3 -c 'import gi, importlib.util, sys; gi.require_version("Atspi", "2.0")
sys.exit(importlib.util.find_spec("pyatspi") is None)' 2>/dev/null; then
  echo "FAIL: pyatspi is missing (scripts/deps.sh installs python3-pyatspi and gir1.2-atspi-2.0)"
  exit 1
fi
rm -f "$out"/accessible-tree-*.txt
# The bus daemons' chatter (activations, the refused fd limit) is no result.
# It goes to a file, filtered once the session has ended: no process of the
# session holds a pipe that a filter would wait on.
bus_log=$(mktemp)
status=0
RZ_OUTER_BUS=${DBUS_SESSION_BUS_ADDRESS:-} dbus-run-session -- /usr/bin/python3 \
  "$(dirname "$0")/e2e_accessibility.py" "$program" "$out" </dev/null 2>"$bus_log" || status=$?
grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon is running' "$bus_log" >&2 || true
rm -f "$bus_log"
exit $status
