#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the table of the figure's words (the context "Accessibility" of
translations/rz_<code>.ts) for the Qt-free core (src/engine/figure_words.cpp),
which the desktop and the browser edition both describe the figure with:

    figure_words_table.py OUT.inc

Each text is its English source and its translation in every language, in
the order of the language list; a translation that lrelease leaves out (none,
or one marked unfinished) is the English source, as on the desktop.
"""
import pathlib
import sys
import xml.etree.ElementTree as ET

TOP = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(TOP / "tests" / "support"))
from language_codes import language_codes  # noqa: E402

CONTEXT = "Accessibility"


def literal(text):
    """A C++ string literal of the text's UTF-8 bytes."""
    out = []
    for byte in text.encode("utf-8"):
        if byte in (0x22, 0x5C):
            out.append("\\" + chr(byte))
        elif 0x20 <= byte < 0x7F:
            out.append(chr(byte))
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def write_if_changed(out, lines):
    """Writes the table's lines, leaving a file with the same text untouched
    (so that nothing that includes it is compiled again)."""
    text = "\n".join(lines) + "\n"
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.write_text(text, encoding="utf-8")


def main():
    out = pathlib.Path(sys.argv[1])
    codes = language_codes()
    sources, translations = [], {}
    for n, code in enumerate(codes):
        root = ET.parse(TOP / "translations" / f"rz_{code}.ts").getroot()
        for context in root.iter("context"):
            if context.findtext("name") != CONTEXT:
                continue
            for message in context.iter("message"):
                source = message.findtext("source")
                element = message.find("translation")
                kind = element.get("type") if element is not None else None
                if kind in ("vanished", "obsolete"):
                    continue
                text = element.text if element is not None and kind != "unfinished" else None
                if source not in translations:
                    sources.append(source)
                    translations[source] = [None] * len(codes)
                translations[source][n] = text or source
    lines = ["// Written by tools/translations/figure_words_table.py from translations/rz_<code>.ts; do not edit.",
             f"constexpr int kWordLanguages = {len(codes)};",
             "constexpr WordText kWordTexts[] = {"]
    for source in sources:
        texts = [t if t is not None else source for t in translations[source]]
        lines.append("    {" + literal(source) + ",")
        lines.append("     {" + ",\n      ".join(literal(t) for t in texts) + "}},")
    lines.append("};")
    write_if_changed(out, lines)


if __name__ == "__main__":
    main()
