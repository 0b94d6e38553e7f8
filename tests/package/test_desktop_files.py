#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Linux desktop files of the source tree: the desktop entry and the
AppStream metainfo through their validators and in all seven languages, the
screenshots the metainfo names, the manual page, and the versions that the
manual page, metainfo and changelog give, against the project's version.

    /usr/bin/python3 test_desktop_files.py
"""
import os
import pathlib
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

REPO = pathlib.Path(__file__).resolve().parents[2]
LINUX = REPO / "resources" / "linux"
NAME = "rechtwinkliges-zuvazaz"
APPSTREAM_ID = "org.example.RechtwinkligesZuvazaz"
# The program's languages, in the order of its language switch: the code's list.
sys.path.insert(0, str(REPO / "tests" / "support"))
from language_codes import language_codes  # noqa: E402

LANGUAGES = language_codes()
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
OPTIONS = ("--export", "--leg-a", "--leg-b", "--scale", "--leg-theorem", "--size", "--help",
           "--version")


def program_defaults():
    """The constants of src/triangle/defaults.h, by name (kScale: "40")."""
    text = (REPO / "src" / "triangle" / "defaults.h").read_text(encoding="utf-8")
    return dict(re.findall(r'inline constexpr [\w:*\s]+?(k\w+) = "?([\w.]+)"?;', text))


def run(*command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


def project_version():
    text = (REPO / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(\w+\s+VERSION\s+([0-9.]+)", text).group(1)


def is_russian(text):
    letters = [c for c in text if c.isalpha()]
    return bool(letters) and all("\u0400" <= c <= "\u04ff" for c in letters)


class DesktopEntry(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.path = LINUX / f"{NAME}.desktop"
        lines = cls.path.read_text(encoding="utf-8").splitlines()
        cls.keys = dict(line.split("=", 1) for line in lines[1:] if "=" in line)

    def test_validator_says_nothing(self):
        result = run("desktop-file-validate", str(self.path))
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))

    def test_one_main_category(self):
        # Education is the one main category; Math is an additional one. Science
        # is a main category of its own and would list the program twice.
        self.assertEqual(self.keys["Categories"], "Education;Math;")

    def test_every_text_in_the_seven_languages(self):
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            for lang in LANGUAGES:
                with self.subTest(key=key, lang=lang):
                    value = self.keys[f"{key}[{lang}]"]
                    self.assertTrue(value.strip())
                    if key == "Keywords":
                        self.assertTrue(value.endswith(";"))
                        self.assertGreaterEqual(len(value.split(";")), 5)
                    if lang == "ru" and key != "Name":
                        self.assertTrue(is_russian(value.replace(";", "")), value)
            with self.subTest(key=key, lang="C"):
                self.assertEqual(self.keys[key], self.keys[f"{key}[en]"])
        # The name is the program's own name, the same in every language, as
        # its window's caption is.
        self.assertEqual({self.keys[f"Name[{lang}]"] for lang in LANGUAGES},
                         {"Rechtwinkliges Zuvazaz"})
        self.assertEqual(len({self.keys[f"Comment[{lang}]"] for lang in LANGUAGES}), 7)


class Metainfo(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.path = LINUX / f"{APPSTREAM_ID}.metainfo.xml"
        cls.root = ET.parse(cls.path).getroot()

    def test_validator_passes(self):
        result = run("appstreamcli", "validate", "--no-net", "--no-color", str(self.path))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_identity(self):
        r = self.root
        self.assertEqual(r.get("type"), "desktop-application")
        self.assertEqual(r.findtext("id"), APPSTREAM_ID)
        self.assertEqual(r.findtext("name"), "Rechtwinkliges Zuvazaz")
        self.assertEqual(r.findtext("project_license"), "GPL-3.0-or-later")
        self.assertEqual(r.find("launchable").text, f"{NAME}.desktop")
        self.assertTrue((LINUX / r.find("launchable").text).is_file())
        self.assertEqual(r.findtext("provides/binary"), NAME)
        self.assertEqual([c.text for c in r.findall("categories/category")],
                         ["Education", "Math"])
        self.assertIsNotNone(r.find("content_rating[@type='oars-1.1']"))
        self.assertEqual(r.find("releases/release").get("version"), project_version())

    def by_language(self, elements):
        texts = {}
        for e in elements:
            texts.setdefault(e.get(XML_LANG, "en"), []).append(" ".join(e.text.split()))
        return texts

    def test_summary_description_and_captions_in_the_seven_languages(self):
        summaries = self.by_language(self.root.findall("summary"))
        paragraphs = self.by_language(self.root.findall("description/p"))
        self.assertEqual(set(summaries), set(LANGUAGES))
        self.assertEqual(set(paragraphs), set(LANGUAGES))
        self.assertEqual({len(p) for p in paragraphs.values()}, {len(paragraphs["en"])})
        self.assertTrue(is_russian(summaries["ru"][0]))
        for shot in self.root.findall("screenshots/screenshot"):
            captions = self.by_language(shot.findall("caption"))
            self.assertEqual(set(captions), set(LANGUAGES))

    def test_screenshots_are_shipped_in_the_tree(self):
        # The images' addresses end in the tree's own path of each file.
        shots = self.root.findall("screenshots/screenshot")
        self.assertEqual([s.get("type") for s in shots][:1], ["default"])
        for shot in shots:
            image = shot.find("image")
            path = re.sub(r"^https://[^/]+/[^/]+/", "", image.text)
            with self.subTest(path=path):
                self.assertTrue(path.startswith("resources/linux/screenshots/"), path)
                data = (REPO / path).read_bytes()
                self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n")
                size = (int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big"))
                self.assertEqual(size, (int(image.get("width")), int(image.get("height"))))
                self.assertEqual(size, (984, 684))      # the window's client area


class ManualPage(unittest.TestCase):
    path = LINUX / f"{NAME}.1"

    def test_man_reads_it_without_a_warning(self):
        env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
        result = run("man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", str(self.path),
                     env=env)
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_header_names_this_version(self):
        header = next(line for line in self.path.read_text(encoding="utf-8").splitlines()
                      if line.startswith(".TH "))
        self.assertIn(f'"rechtwinkliges\\-zuvazaz {project_version()}"', header)

    def test_every_option_has_its_entry(self):
        text = self.path.read_text(encoding="utf-8").replace("\\-", "-")
        for option in OPTIONS:
            with self.subTest(option=option):
                self.assertRegex(text, rf"\n\.(B|BI) {re.escape(option)}\b")

    def test_defaults_and_limits_are_the_programs(self):
        d = program_defaults()
        text = self.path.read_text(encoding="utf-8").replace("\\-", "-")
        for entry in (f"{d['kLegAText']} when not given", f"{d['kLegBText']} when not given",
                      f"from {d['kScaleMin']} to {d['kScaleMax']};\n{d['kScale']} when not given",
                      f"{d['kAreaWidth']}x{d['kAreaHeight']} (the area of the window",
                      f"replaced by {d['kLegAText']} or {d['kLegBText']}"):
            with self.subTest(entry=entry):
                self.assertIn(entry, text)

    def test_the_window_is_described(self):
        text = self.path.read_text(encoding="utf-8")
        self.assertIn("\n.SH THE WINDOW\n", text)
        for caption in ("Berechnung", "Kathetensatz", "Animation", "Sprache"):
            self.assertIn(caption, text)


class Changelog(unittest.TestCase):
    def test_first_entry_is_this_version(self):
        first = (LINUX / "changelog.in").read_text(encoding="utf-8").splitlines()[0]
        self.assertEqual(first, f"{NAME} ({project_version()}) unstable; urgency=medium")


if __name__ == "__main__":
    unittest.main()
