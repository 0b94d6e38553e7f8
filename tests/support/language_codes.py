# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's languages as ISO 639-1 codes, in the order of its language
list: read from the one table of the code (kCodes in
src/language/language.cpp), which CMake reads too. The scripts that check
the translation files, the desktop entry, the metainfo and the package take
the list from here instead of writing it again."""
import pathlib
import re

REPO = pathlib.Path(__file__).resolve().parents[2]


def language_codes():
    text = (REPO / "src" / "language" / "language.cpp").read_text(encoding="utf-8")
    table = re.search(r"kCodes\s*=\s*\{([^}]*)\}", text)
    if table is None:
        raise AssertionError("no table kCodes in src/language/language.cpp")
    codes = tuple(re.findall(r'"([a-z]{2})"', table.group(1)))
    if len(codes) != 7:
        raise AssertionError(f"kCodes names {len(codes)} languages, the language list has 7")
    return codes


if __name__ == "__main__":
    # For the shell scripts: the codes on one line, separated by blanks.
    print(" ".join(language_codes()))
