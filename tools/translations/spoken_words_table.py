#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the table of the words numbers are spoken with (the context
"SpokenNumber" of translations/rz_<code>.ts, and the product of two letters
of the context "Speech") for the Qt-free core
(src/engine/spoken_numbers.cpp), which the desktop's accessible texts and the
browser edition's both speak numbers with:

    spoken_words_table.py OUT.inc

Each text is its English source and, in the order of the language list, its
forms in every language: one, or the plural forms of a text with a count
("%1 degrees": Russian "%1 градус", "%1 градуса", "%1 градусов"). A
translation that lrelease leaves out (none, or one marked unfinished) is the
English source, as on the desktop.
"""
import pathlib
import sys
import xml.etree.ElementTree as ET

TOP = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(TOP / "tests" / "support"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from language_codes import language_codes  # noqa: E402
from figure_words_table import literal, write_if_changed  # noqa: E402

# The contexts, and of each the sources taken (None: all).
CONTEXTS = {"SpokenNumber": None, "Speech": ("%1 times %2",)}
MAX_FORMS = 3


def main():
    out = pathlib.Path(sys.argv[1])
    codes = language_codes()
    sources, forms = [], {}
    for n, code in enumerate(codes):
        root = ET.parse(TOP / "translations" / f"rz_{code}.ts").getroot()
        for context in root.iter("context"):
            name = context.findtext("name")
            if name not in CONTEXTS:
                continue
            for message in context.iter("message"):
                source = message.findtext("source")
                if CONTEXTS[name] is not None and source not in CONTEXTS[name]:
                    continue
                element = message.find("translation")
                kind = element.get("type") if element is not None else None
                if kind in ("vanished", "obsolete"):
                    continue
                if source not in forms:
                    sources.append(source)
                    forms[source] = [None] * len(codes)
                if element is None or kind == "unfinished":
                    continue
                plural = [f.text or "" for f in element.iter("numerusform")]
                texts = plural if message.get("numerus") == "yes" else [element.text or ""]
                if any(texts):
                    forms[source][n] = [t or source for t in texts][:MAX_FORMS]
    lines = ["// Written by tools/translations/spoken_words_table.py from translations/rz_<code>.ts; do not edit.",
             f"constexpr int kSpokenLanguages = {len(codes)};",
             f"constexpr int kSpokenForms = {MAX_FORMS};",
             "constexpr SpokenText kSpokenTexts[] = {"]
    for source in sources:
        lines.append("    {" + literal(source) + ",")
        rows = []
        for texts in forms[source]:
            texts = texts or [source]
            rows.append("{" + ", ".join(literal(t) for t in texts) + "}")
        lines.append("     {" + ",\n      ".join(rows) + "}},")
    lines.append("};")
    write_if_changed(out, lines)


if __name__ == "__main__":
    main()
