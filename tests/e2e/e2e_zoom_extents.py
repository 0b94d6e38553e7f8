#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the window's controls are on the screen, read over AT-SPI.

    e2e_zoom_extents.py inside <CX> <CY> <CW> <CH> <SW> <SH>
        Checks that every control the window shows lies inside its client
        area (CX, CY, CW x CH, the screen's pixels) and on the screen (SW x SH),
        prints one line per check, and the place of the last language's item
        as "last <x> <y> <w> <h> <name>" (the screen's pixels). Exit status:
        the number of failed checks (at most 100).
    e2e_zoom_extents.py checked
        Waits up to 10 s (times RZ_TIME_FACTOR) until the last item of the language group is
        checked; exit status 0 when it is.

Run by e2e_zoom.sh, with the program started with Qt's accessibility bridge
on, on the same session bus. Extents come in the units Qt hands to AT-SPI;
they are turned into the screen's pixels by the ratio of the client area's
width on the screen to the window's width over AT-SPI.
"""
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

APP = "rechtwinkliges-zuvazaz"
LANGUAGES = 7
# Deadlines are multiplied by it (the sanitizer build's is larger).
FACTOR = float(os.environ.get("RZ_TIME_FACTOR") or 1)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def frame_of_app():
    end = time.monotonic() + 15 * FACTOR
    while time.monotonic() < end:
        pump()
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == APP:
                app.clear_cache()
                for child in app:
                    if child is not None and child.getRoleName() == "frame":
                        return child
        time.sleep(0.05)
    return None


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def descendants(acc):
    for child in acc:
        if child is None or not showing(child):
            continue
        yield child
        yield from descendants(child)


def language_items(frame):
    """The language group's items, in order (its radio buttons)."""
    return [acc for acc in descendants(frame) if acc.getRoleName() == "radio button"]


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def inside():
    cx, cy, cw, ch, sw, sh = (int(v) for v in sys.argv[2:8])
    frame = frame_of_app()
    if frame is None:
        print("FAIL: the window is not on the accessibility bus within 15 s")
        return 100
    fx, fy, fw, fh = extents(frame)
    ratio = cw / fw if fw > 0 else 1.0
    print(f"ok:   AT-SPI window {fw}x{fh} at {fx},{fy}; {ratio:.3f} screen pixels to its unit")

    def to_screen(x, y, w, h):
        return (round(x * ratio), round(y * ratio), round(w * ratio), round(h * ratio))

    failures = 0
    count = 0
    last = None
    # One pixel of slack for the rounding of a fractional ratio.
    slack = 1 if abs(ratio - round(ratio)) > 1e-6 else 0
    for acc in descendants(frame):
        x, y, w, h = to_screen(*extents(acc))
        if w <= 0 or h <= 0:
            continue
        count += 1
        what = f"{acc.getRoleName()} '{acc.name}' at {x},{y} {w}x{h}"
        if x < cx - slack or y < cy - slack or x + w > cx + cw + slack or y + h > cy + ch + slack:
            print(f"FAIL: {what} is not inside the client area {cx},{cy} {cw}x{ch}")
            failures += 1
        if x < 0 or y < 0 or x + w > sw + slack or y + h > sh + slack:
            print(f"FAIL: {what} is not on the screen {sw}x{sh}")
            failures += 1
    items = language_items(frame)
    if len(items) == LANGUAGES:
        last = to_screen(*extents(items[-1])) + (items[-1].name,)
    print(f"ok:   {count} controls read" if count >= 30 else f"FAIL: only {count} controls read")
    if count < 30:
        failures += 1
    if last is None:
        print(f"FAIL: {len(items)} language items shown instead of {LANGUAGES}")
        failures += 1
    else:
        print("last %d %d %d %d %s" % last)
    return min(failures, 100)


def checked():
    frame = frame_of_app()
    if frame is None:
        return 1
    end = time.monotonic() + 10 * FACTOR
    while time.monotonic() < end:
        pump()
        frame.clear_cache()
        items = language_items(frame)
        if len(items) == LANGUAGES and items[-1].getState().contains(pyatspi.STATE_CHECKED):
            return 0
        time.sleep(0.05)
    return 1


if __name__ == "__main__":
    sys.exit(inside() if sys.argv[1] == "inside" else checked())
