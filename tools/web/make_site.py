#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the browser edition together (scripts/web.sh runs it):

    make_site.py TOP MODULE_DIR OUT_DIR

- OUT_DIR/site/: web/'s page, style, script and manifest, the module
  (rechtwinkliges-zuvazaz.js and .wasm), the display font cut to the
  characters its captions use, and the service worker with the list of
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
