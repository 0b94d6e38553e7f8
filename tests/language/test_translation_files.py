#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translation files (translations/rz_<code>.ts) as a translator leaves
them and as the program asks for them: every language has every message of
every context, none empty or unfinished, English is the source itself, each
translation has the placeholders of its source, the texts of a context are
distinct within a language, Russian is written in Cyrillic, and the messages
are exactly those the program's code names with QT_TRANSLATE_NOOP.

    test_translation_files.py --repo TOP
"""
import argparse
import re
import sys
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from language_codes import language_codes  # noqa: E402

CODES = list(language_codes())
PLACEHOLDER = re.compile(r"%(\d+)")
CYRILLIC = re.compile("[\u0400-\u04ff]")
REPO = Path(__file__).resolve().parents[2]


def read_ts(path):
    """{(context, source): (translation, attributes of <translation>)} and
    the <TS> element's attributes; fails on a message given twice."""
    root = ET.parse(path).getroot()
    messages = {}
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            key = (name, message.findtext("source"))
            if key in messages:
                raise AssertionError(f"{path.name}: {key} twice")
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.findall("numerusform")]
            if message.get("numerus") == "yes":
                # Plural forms: each one a translation; "" where one is empty.
                text = "|".join(forms) if forms and all(f.strip() for f in forms) else ""
            else:
                text = translation.text or ""
            messages[key] = (text, dict(translation.attrib), message)
    return root.attrib, messages


def c_string(literals):
    """The value of adjacent C++ string literals (the escapes the code uses)."""
    text = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', literals))
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def keys_in_code(src):
    """Every (context, source) that the code marks with QT_TRANSLATE_NOOP (QT_TRANSLATE_N_NOOP where it has plural forms)."""
    noop = re.compile(r'QT_TRANSLATE_N?_?NOOP\(\s*"(\w+)"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)')
    keys = set()
    for path in sorted(src.rglob("*.cpp")) + sorted(src.rglob("*.h")):
        for m in noop.finditer(path.read_text(encoding="utf-8")):
            keys.add((m.group(1), c_string(m.group(2))))
    return keys


class TranslationFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = {}
        for code in CODES:
            attributes, messages = read_ts(REPO / "translations" / f"rz_{code}.ts")
            cls.files[code] = (attributes, messages)
        cls.english = cls.files["en"][1]

    def test_each_file_names_its_language(self):
        for code, (attributes, _) in self.files.items():
            self.assertEqual(attributes.get("language"), code)

    def test_every_language_has_every_message(self):
        self.assertGreater(len(self.english), 40)
        for code, (_, messages) in self.files.items():
            with self.subTest(language=code):
                self.assertEqual(sorted(messages), sorted(self.english))

    def test_no_translation_empty_or_unfinished(self):
        for code, (_, messages) in self.files.items():
            for key, (text, attributes, message) in messages.items():
                with self.subTest(language=code, message=key):
                    self.assertNotEqual(text.strip(), "")
                    self.assertEqual(attributes.get("type"), None)  # unfinished, obsolete, vanished
                    # A <comment> would be part of the key; notes go in <extracomment>.
                    self.assertIsNone(message.find("comment"))

    def test_english_is_the_source(self):
        for (context, source), (text, _, message) in self.english.items():
            if message.get("numerus") == "yes":
                # The singular, then the source as the plural.
                self.assertEqual(text.split("|")[-1], source, context)
                self.assertEqual(len(text.split("|")), 2, context)
            else:
                self.assertEqual(text, source, context)

    def test_placeholders_are_those_of_the_source(self):
        for code, (_, messages) in self.files.items():
            for (context, source), (text, _, _) in messages.items():
                with self.subTest(language=code, context=context, source=source):
                    for form in text.split("|") if "|" in text and "|" not in source else [text]:
                        self.assertEqual(sorted(PLACEHOLDER.findall(form)),
                                         sorted(PLACEHOLDER.findall(source)))

    def test_texts_of_a_context_are_distinct_within_a_language(self):
        for code, (_, messages) in self.files.items():
            by_context = {}
            for (context, _), (text, _, _) in messages.items():
                by_context.setdefault(context, []).append(text)
            for context, texts in by_context.items():
                with self.subTest(language=code, context=context):
                    self.assertEqual(len(set(texts)), len(texts), [t for t in texts if texts.count(t) > 1])

    def test_languages_differ_from_english(self):
        # A text copied from English into another language is untranslated.
        for code, (_, messages) in self.files.items():
            if code == "en":
                continue
            same = [key for key, (text, _, _) in messages.items() if text == key[1]]
            self.assertEqual(same, [], code)

    def test_russian_is_cyrillic(self):
        for key, (text, _, _) in self.files["ru"][1].items():
            self.assertRegex(text, CYRILLIC, key)

    def test_the_messages_are_those_the_code_asks_for(self):
        in_code = keys_in_code(REPO / "src")
        self.assertEqual(sorted(in_code - set(self.english)), [], "asked for, not in the files")
        self.assertEqual(sorted(set(self.english) - in_code), [], "in the files, never asked for")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--repo", type=Path, default=REPO)
    args, rest = parser.parse_known_args()
    REPO = args.repo.resolve()
    unittest.main(argv=[sys.argv[0]] + rest)
