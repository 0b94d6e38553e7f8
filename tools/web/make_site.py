#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the browser edition together (scripts/web.sh runs it):

    make_site.py TOP MODULE_DIR OUT_DIR

- OUT_DIR/site/: web/'s page, style, script and manifest, the module
  (rechtwinkliges-zuvazaz.js and .wasm), the two fonts cut to what the page
  shows (the display font to the characters of the Russian captions, the
  text font, Debian's DejaVu Sans, to the page's texts in all seven
  languages and the letters of those languages), the page's own texts from the desktop's translations
  (texts.js), and the service worker with the list of these files and a
  version made of their contents;
- OUT_DIR/rechtwinkliges-zuvazaz.html: the same page in one file, for a USB
  stick: the style, the font (as a data URL), the module with its wasm inside
  (rechtwinkliges-zuvazaz-single.js) and the script written into the page.
"""
import base64
import hashlib
import json
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

# The languages in the order of the language switch.
LANGUAGES = ("de", "fr", "en", "la", "ru", "nl", "es")
# The translation contexts whose texts the page uses: the desktop's figure
# menu entries and file types and its spoken confirmations, and the page's
# own (WebPage, marked in src/web/page.cpp). The figure's accessible name and
# description are the module's own, from the same files.
CONTEXTS = ("FigureMenu", "Speech", "WebPage")


def page_texts(top):
    """The contexts' texts as texts.js: RZ_TEXTS[source] is the list of the
    translations in the languages' order."""
    texts = {}
    for n, code in enumerate(LANGUAGES):
        root = ET.parse(os.path.join(top, "translations", f"rz_{code}.ts")).getroot()
        for context in root.iter("context"):
            if context.findtext("name") not in CONTEXTS:
                continue
            for message in context.iter("message"):
                source = message.findtext("source")
                translation = message.findtext("translation")
                if not translation:
                    raise SystemExit(f"make_site.py: rz_{code}.ts has no translation of {source!r}")
                texts.setdefault(source, [None] * len(LANGUAGES))[n] = translation
    for source, translations in texts.items():
        if None in translations:
            raise SystemExit(f"make_site.py: {source!r} is not in every language")
    return ("// The page's own texts, from the desktop's translations (written by make_site.py).\n"
            "const RZ_TEXTS = " + json.dumps(texts, ensure_ascii=False, indent=1, sort_keys=True) + ";\n")


# The text font: the window's "Verdana" is DejaVu Sans on Debian, as on the
# desktop there. Beyond the texts it holds what a pupil may type and the
# error report repeats: the letters of the seven languages (Latin-1, Latin
# Extended-A, Cyrillic), punctuation, and the up-down's arrows.
TEXT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
TEXT_FONT_RANGES = ((0x20, 0x7E), (0xA0, 0x17F), (0x400, 0x45F), (0x2010, 0x2027), (0x2030, 0x203A),
                    (0x2212, 0x2212), (0x25B2, 0x25B2), (0x25BC, 0x25BC))
# Every text is one of the seven languages' section of 24 lines.
SECTION = 24
RUSSIAN = LANGUAGES.index("ru")


def all_texts(top):
    """Every text of every context, in every language, and their sources."""
    texts = set()
    for code in LANGUAGES:
        root = ET.parse(os.path.join(top, "translations", f"rz_{code}.ts")).getroot()
        for message in root.iter("message"):
            texts.add(message.findtext("source") or "")
            texts.add(message.findtext("translation") or "")
    return texts


def font_characters(top):
    """The characters of each font: (display font, text font)."""
    with open(os.path.join(top, "resources/texttable/lines.txt"), encoding="utf-8") as f:
        table = f.read().split("\n")
    russian = table[RUSSIAN * SECTION:(RUSSIAN + 1) * SECTION]
    # The Russian captions and the running animation's "Stop" in the
    # display font's codes.
    display = set(" ") | set("".join(russian)) | set("Ctop")
    text = set()
    for low, high in TEXT_FONT_RANGES:
        text |= {chr(c) for c in range(low, high + 1)}
    others = [line for n, line in enumerate(table) if not RUSSIAN * SECTION <= n < (RUSSIAN + 1) * SECTION]
    with open(os.path.join(top, "web/index.html"), encoding="utf-8") as f:
        page = f.read()
    for words in [*others, *all_texts(top), page]:
        text |= {c for c in words if c.isprintable()}
    return display, text


def subset(font, characters, out):
    subprocess.run(["/usr/bin/python3", "-m", "fontTools.subset", font,
                    "--unicodes=" + ",".join(f"U+{ord(c):04X}" for c in sorted(characters)),
                    "--output-file=" + out, "--no-hinting", "--desubroutinize"], check=True,
                   stderr=subprocess.DEVNULL)


def main():
    top, module, out = sys.argv[1:4]
    web = os.path.join(top, "web")
    site = os.path.join(out, "site")
    shutil.rmtree(site, ignore_errors=True)
    os.makedirs(site)
    for name in ("index.html", "style.css", "app.js", "manifest.webmanifest"):
        shutil.copy(os.path.join(web, name), site)
    for name in ("rechtwinkliges-zuvazaz.js", "rechtwinkliges-zuvazaz.wasm"):
        shutil.copy(os.path.join(module, name), site)
    texts = page_texts(top)
    with open(os.path.join(site, "texts.js"), "w", encoding="utf-8") as f:
        f.write(texts)
    # The two fonts cut to what the page shows; what each holds for the test
    # (tests/web/page_in_chromium.test.mjs reads the fonts themselves).
    display, text = font_characters(top)
    font = os.path.join(site, "Kovrex7t.ttf")
    subset(os.path.join(top, "resources/fonts/Kovrex7t.ttf"), display, font)
    text_font = os.path.join(site, "DejaVuSans.ttf")
    subset(TEXT_FONT, text, text_font)
    shutil.copy(os.path.join(top, "resources/fonts/LICENSE-DejaVu.txt"), site)

    files = sorted(os.listdir(site))
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(site, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    with open(os.path.join(web, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:12])
    worker = worker.replace("@FILES@", json.dumps(["./"] + files))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)

    # The page in one file.
    def read(path):
        with open(path, encoding="utf-8") as f:
            return f.read()
    def data_url(path):
        with open(path, "rb") as f:
            return "data:font/ttf;base64," + base64.b64encode(f.read()).decode("ascii")
    style = read(os.path.join(web, "style.css"))
    for name, path in (("Kovrex7t.ttf", font), ("DejaVuSans.ttf", text_font)):
        if f'url("{name}")' not in style:
            raise SystemExit(f"make_site.py: web/style.css has no url(\"{name}\")")
        style = style.replace(f'url("{name}")', f'url("{data_url(path)}")')
    page = read(os.path.join(web, "index.html"))
    single = read(os.path.join(module, "rechtwinkliges-zuvazaz-single.js"))
    script = read(os.path.join(web, "app.js"))
    for old, new in (
        ('<link rel="stylesheet" href="style.css">', f"<style>\n{style}</style>"),
        ('<link rel="manifest" href="manifest.webmanifest">\n', ""),
        ('<script src="rechtwinkliges-zuvazaz.js"></script>', f"<script>\n{single}\n</script>"),
        ('<script src="texts.js"></script>', f"<script>\n{texts}</script>"),
        ('<script src="app.js"></script>', f"<script>\n{script}</script>"),
    ):
        if old not in page:
            raise SystemExit(f"make_site.py: {old!r} not in web/index.html")
        if old.startswith("<script") and "</script" in new[8:-9]:
            raise SystemExit("make_site.py: a script holds </script and cannot be written into the page")
        page = page.replace(old, new)
    with open(os.path.join(out, "rechtwinkliges-zuvazaz.html"), "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
