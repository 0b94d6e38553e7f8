#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The virtual display helper that every end-to-end script runs under
# (tools/virtual-display/on-virtual-display): four runs started at once get
# four displays; a run that leaves a process behind, one that ignores SIGTERM
# and holds the caller's output pipe, fails and ends that process within
# seconds, so the caller's read of the pipe ends; a run that leaves nothing
# keeps its command's exit status. And e2e_stop (e2e_common.sh) ends a helper
# that ignores SIGTERM, and the child it started, within seconds.
#   display_helper.sh
set -uo pipefail
helper="$(dirname "$0")/../../tools/virtual-display/on-virtual-display"
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed (scripts/deps.sh installs xvfb)"; exit 77; }
source "$(dirname "$0")/e2e_common.sh"   # e2e_until, e2e_stop, e2e_alive, fail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for i in 1 2 3 4; do
  "$helper" --new sh -c 'echo "$DISPLAY"; xdpyinfo >/dev/null && echo answered' >"$work/run$i" 2>&1 &
done
wait
displays=$(head -qn 1 "$work"/run? | sort -u | wc -l)
answered=$(grep -l '^answered$' "$work"/run? | wc -l)
if [[ $displays == 4 && $answered == 4 ]]; then
  echo "ok:   four runs at once: four displays ($(head -qn 1 "$work"/run? | tr '\n' ' ')), each answered"
else
  fail "four runs at once: $displays displays, $answered answered: $(cat "$work"/run?)"
fi

# A helper that ignores SIGTERM and keeps the pipe to the reader open: the
# reader (here cat, in CTest's place) ends once the helper has ended it.
start=$SECONDS
out=$("$helper" --new --bus sh -c '(trap "" TERM; exec sleep 600) & echo "started $!"; exit 0' 2>&1 | cat)
status=${PIPESTATUS[0]}
took=$((SECONDS - start))
if [[ $status == 1 && $took -le 20 && "$out" == *"left running"*"sleep 600"* ]]; then
  echo "ok:   a process left running is named, ended, and fails the run (exit 1 after $took s)"
else
  fail "a process left running: exit $status after $took s, said: $out"
fi
left=$(sed -n 's/^started //p' <<<"$out")
[[ -n "$left" ]] && kill -0 "$left" 2>/dev/null && fail "the process left running ($left) still runs"

bash -c 'trap "" TERM; sleep 600 & wait' &
stubborn=$!
e2e_until 5 "the stubborn helper's child" pgrep -P "$stubborn" >/dev/null
child=$(pgrep -P "$stubborn" || true)
start=$SECONDS
e2e_stop "$stubborn"
took=$((SECONDS - start))
if ! e2e_alive "$stubborn" && [[ -n "$child" ]] && ! e2e_alive "$child" && ((took <= 5)); then
  echo "ok:   e2e_stop ended a helper that ignores SIGTERM and its child in $took s"
else
  fail "e2e_stop: helper $stubborn or its child '$child' still runs after $took s"
fi

"$helper" --no-server sh -c 'exit 3'
status=$?
[[ $status == 3 ]] && echo "ok:   the command's exit status 3 kept" || fail "exit status $status instead of 3"
exit $((failures > 0))
