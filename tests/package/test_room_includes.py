#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The rooms of src/ include only downward: every #include "room/..." of a
file in one room names a room on a lower level (or its own), by the table
below, which docs/architecture.md draws. A new room, or a room that moves,
is entered here first.

    /usr/bin/python3 test_room_includes.py
"""
import pathlib
import re
import unittest

SRC = pathlib.Path(__file__).resolve().parents[2] / "src"

# Level of every room: a room may include rooms of lower levels only. The
# language room keeps its lowest part apart: the Language type and the
# translations (rz_language_core, rz_translations) need no widget, and the
# figure's output and the command line use them.
LANGUAGE_CORE = {"language/language.h", "language/language.cpp", "language/translations.h",
                 "language/translations.cpp"}
LEVELS = {
    "errors": 0,
    "language/core": 0,
    "triangle": 1,
    "figure": 2,
    "animation": 2,
    # Between the figure and the canvases over Qt: the pixel rules that the
    # desktop's canvas shares, and the raster canvas over the figure's.
    "raster": 2.5,
    "engine": 3,
    "platform/graphics": 3,
    "platform/controls": 4,
    "output": 4,
    "print": 5,
    "language": 5,
    "accessibility": 6,
    "cli": 6,
    "desktop": 6,
    "app": 7,
    # The browser edition's front end over the engine and the raster canvas.
    "web": 7,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def room_of(path):
    """The room of a path below src/ ("platform/controls/tlabel.h" -> "platform/controls")."""
    if path in LANGUAGE_CORE:
        return "language/core"
    parts = pathlib.PurePosixPath(path).parts
    return "/".join(parts[:2]) if parts[0] == "platform" else parts[0]


def arrows():
    """(file, from room, to room) for every include that leaves its room."""
    for file in sorted(SRC.rglob("*")):
        if file.suffix not in (".h", ".cpp", ".inc"):
            continue
        here = room_of(file.relative_to(SRC).as_posix())
        for name in INCLUDE.findall(file.read_text(encoding="utf-8")):
            if "/" in name and (SRC / name).exists():
                there = room_of(name)
                if there != here:
                    yield file.relative_to(SRC).as_posix(), here, there


class RoomIncludes(unittest.TestCase):
    def test_every_room_has_a_level(self):
        rooms = {room_of(p.relative_to(SRC).as_posix()) for p in SRC.rglob("*.cpp")}
        self.assertEqual(sorted(rooms - LEVELS.keys()), [])

    def test_no_include_points_upward(self):
        upward = [f"{file}: {here} -> {there}" for file, here, there in arrows()
                  if LEVELS[there] >= LEVELS[here]]
        self.assertEqual(upward, [])

    def test_the_check_sees_arrows(self):
        # The window includes every room below it: a check that saw no
        # include at all would pass the test above for nothing.
        from_app = {there for _, here, there in arrows() if here == "app"}
        self.assertGreaterEqual(len(from_app), 8)


if __name__ == "__main__":
    unittest.main()
