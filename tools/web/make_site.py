#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the browser edition together (scripts/web.sh runs it):

    make_site.py TOP MODULE_DIR OUT_DIR

- OUT_DIR/site/: web/'s page, style, script and manifest, the module
  (rechtwinkliges-zuvazaz.js and .wasm), the display font cut to the
  characters its captions use, the page's own texts from the desktop's
  translations (texts.js), and the service worker with the list of
  these files and a version made of their contents;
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
    # The display font holds the Russian captions in Latin codes: printable
    # ASCII and Latin-1 are all it needs.
    font = os.path.join(site, "Kovrex7t.ttf")
    subprocess.run(["/usr/bin/python3", "-m", "fontTools.subset", os.path.join(top, "resources/fonts/Kovrex7t.ttf"),
                    "--unicodes=U+0020-007E,U+00A0-00FF", "--output-file=" + font,
                    "--no-hinting", "--desubroutinize"], check=True)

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
    with open(font, "rb") as f:
        font_url = "data:font/ttf;base64," + base64.b64encode(f.read()).decode("ascii")
    style = read(os.path.join(web, "style.css")).replace('url("Kovrex7t.ttf")', f'url("{font_url}")')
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
