#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the text table of the seven languages in its stored form.

The source, resources/texttable/lines.txt, is UTF-8 with one table line per
line. The stored table, texttable.cp1252, holds the same 169 lines as
Windows-1252 bytes, each ended by a single LF (0x0A), the last one too. The
Russian section is written in Latin letters that the display font draws as
Cyrillic, so it encodes like any other section.

    make_texttable.py            write texttable.cp1252
    make_texttable.py --check    fail unless texttable.cp1252 equals a fresh encoding
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parents[2] / "resources" / "texttable"
SOURCE = HERE / "lines.txt"
TARGET = HERE / "texttable.cp1252"

LINE_COUNT = 169
SECTION_LENGTH = 24
SECTION_COUNT = 7


def encode(text):
    lines = text.split("\n")
    if lines[-1] != "":
        raise ValueError("the source must end with a line break")
    lines = lines[:-1]
    if len(lines) != LINE_COUNT:
        raise ValueError(f"{len(lines)} lines, expected {LINE_COUNT}")
    out = bytearray()
    for number, line in enumerate(lines):
        if not line or line != line.strip(" "):
            raise ValueError(f"line {number}: empty, or a leading or trailing blank")
        if any(ord(c) < 0x20 or c == "\x7f" for c in line):
            raise ValueError(f"line {number}: control character")
        # 'strict' refuses any character that Windows-1252 cannot hold.
        out += line.encode("cp1252", "strict") + b"\n"
    stored = out.split(b"\n")[:-1]
    for section in range(SECTION_COUNT):
        if not stored[section * SECTION_LENGTH].startswith(b"["):
            raise ValueError(f"section {section}: header does not start with '['")
    if stored[LINE_COUNT - 1] != b"[":
        raise ValueError("the closing line must be '[' alone")
    # The two non-letter codes outside ASCII: the French apostrophe (U+2019)
    # and the Latin superscript twos.
    if stored[26].count(b"\x92") != 1 or stored[74].count(b"\xb2") != 3:
        raise ValueError("lines 26 and 74 lost their 0x92 / 0xB2 bytes")
    return bytes(out)


def main(argv):
    data = encode(SOURCE.read_text(encoding="utf-8"))
    if argv[1:] == ["--check"]:
        if TARGET.read_bytes() != data:
            print(f"{TARGET} differs from the encoding of {SOURCE}", file=sys.stderr)
            return 1
        return 0
    if argv[1:]:
        print(__doc__, file=sys.stderr)
        return 2
    TARGET.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
