#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program from the unpacked package on a virtual X display: its window,
# the icon it gives the window manager, and the Russian captions drawn in
# Cyrillic, which needs the display font compiled into the program (it is
# installed nowhere on the system). Screenshots go to the second argument.
#
#   run_unpacked.sh <unpacked program> <screenshot directory>
set -euo pipefail

program=$1
shots=$2
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../e2e/e2e_common.sh"
e2e_on_virtual_display "xdotool import convert xprop" "$@"

# Nothing of the build tree may help: the program finds everything in itself.
if fc-list | grep -qi kovrex7t; then
  fail "the display font is installed on this system, so the check below proves nothing"
fi

e2e_start_program
check "caption" "$caption" "$(xdotool getwindowname "$window")"
icon=$(xprop -id "$window" _NET_WM_ICON | head -n 2 | grep -o 'Icon ([0-9]* x [0-9]*)' || true)
check "window icon" "Icon (64 x 64)" "$icon"

# The title strip (Panel2, the top 984 x 36 of the window) once it shows
# ink, in German, then in Russian after a click on "Russisch", the fifth of
# the seven radio buttons (group at 16, 392 of Panel1, which starts at 0, 36).
title() {  # title <name>: the strip's screenshot, <name>.png
  import -window "$window" "$shots/window-$1.png"
  convert "$shots/window-$1.png" -crop 984x36+0+0 +repage "$shots/title-$1.png"
}
title_until_changed() {  # title_until_changed <name> <previous name>
  for _ in $(seq 100); do
    title "$1"
    [[ -z "${2:-}" ]] || ! cmp -s "$shots/title-$1.png" "$shots/title-$2.png" && return 0
    sleep 0.05
  done
}
sleep 0.3
title de
eval "$(xdotool getwindowgeometry --shell "$window")"   # X, Y
xdotool mousemove $((X + 36)) $((Y + 36 + 392 + 16 + 4 * 18 + 9)) click 1
title_until_changed ru de

# The German title's first descender is its g; the Russian one's is р, the
# second letter ("Прямоугольный треугольник"), and would be g, the seventh,
# if its Latin codes ("Prämougolónßj ...") were drawn in an ordinary font.
if /usr/bin/python3 "$here/title_descenders.py" "$shots/title-de.png"; then
  fail "the German title looks like the Russian one"
fi
if /usr/bin/python3 "$here/title_descenders.py" "$shots/title-ru.png"; then
  echo "ok:   Russian title drawn in Cyrillic"
else
  fail "the Russian title is not drawn in Cyrillic (the display font is missing?)"
fi

kill -0 $pid 2>/dev/null || fail "the program ended on its own"
if ((failures > 0)); then
  echo "$failures check(s) failed; screenshots in $shots"
  exit 1
fi
echo "all checks passed; screenshots in $shots"
