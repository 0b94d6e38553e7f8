#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's page with the real screen reader: Debian's Chromium
(not headless: only a browser with a window exports its accessibility tree
over AT-SPI) on the run's virtual display, Orca speaking through the
speech-dispatcher of orca_setup.sh, whose log says what was spoken.

    orca_page.py <site folder>

Run by orca_page.sh inside on-virtual-display and dbus-run-session, with the
speech log named by RZ_ORCA_SPEECH_LOG and the output folder by RZ_ORCA_OUT.
The keys go through the X server (xdotool) as a pupil's would: the legs
typed, Return (the results heard once, from the page's live region), the
error report and the field that has the focus after it, every control's
name when Tab reaches it, the animation (its values heard at most once a
second), and the same in Russian (real Cyrillic, never the display font's
codes). Only the start-ups are retried. Exit status 1 when a check failed.
"""
import functools
import http.server
import os
import pathlib
import re
import subprocess
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "e2e"))
import orca_speech  # noqa: E402
from orca_speech import FACTOR  # noqa: E402

SITE = pathlib.Path(sys.argv[1]).resolve()
LOG = pathlib.Path(os.environ["RZ_ORCA_SPEECH_LOG"])
OUT = pathlib.Path(os.environ["RZ_ORCA_OUT"])
TOP = pathlib.Path(__file__).resolve().parents[2]
TITLE = "Rechtwinkliges Zuvazaz"
TAG = "page"

speech = orca_speech.Speech(LOG)
run = orca_speech.Lesson(speech)
fail, step = run.fail, run.step

# The Russian captions as the text table holds them: the display font's
# codes, Latin letters that the font shows as Cyrillic. A voice given one of
# them would read the codes, not the words.
TABLE = (TOP / "resources/texttable/lines.txt").read_text(encoding="utf-8").split("\n")
RUSSIAN_CODES = [line for line in TABLE[4 * 24 + 3:4 * 24 + 24] if len(line) > 3]


class Site(http.server.SimpleHTTPRequestHandler):
    """The site's files on the loopback address, quietly."""

    def log_message(self, *args):
        pass


def serve():
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Site, directory=str(SITE)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def descendants(pid):
    """Every process below `pid` (from /proc), parents first."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                stat = pathlib.Path(f"/proc/{entry}/stat").read_bytes()
            except OSError:
                continue
            children.setdefault(int(stat.rsplit(b")", 1)[1].split()[1]), []).append(int(entry))
    out, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(0), []):
            out.append(child)
            todo.append(child)
    return out


def stop_browser(browser):
    """The browser and every process it started (zygotes, renderers, the GPU
    process): SIGTERM, SIGKILL to what still runs 5 s later, all waited for."""
    if browser is None:
        return
    below = descendants(browser.pid)
    orca_speech.stop_tree(browser, below, grace=5.0)


def window_id():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def start_browser(url, attempts=2):
    """Debian's Chromium with the page in an app window (no tabs, no address
    bar: Tab stays in the page), a fresh profile in the run's HOME, the
    renderer's accessibility on from the start, in German; its window shown
    and active. Retried when no window comes within 30 s."""
    profile = pathlib.Path(os.environ["HOME"]) / "chromium"
    # A German classroom's browser: German as the language of its pages, so
    # that the page reads and writes numbers with a decimal comma
    # (navigator.language), as the voice reads them; and no offer to
    # translate the page (an alert that Orca would read).
    (profile / "Default").mkdir(parents=True, exist_ok=True)
    (profile / "Default" / "Preferences").write_text(
        '{"intl": {"accept_languages": "de-DE,de", "selected_languages": "de-DE,de"},'
        ' "translate": {"enabled": false}}')
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
    env["LANG"] = "de_DE.UTF-8"
    args = ["chromium", f"--user-data-dir={profile}", "--no-first-run", "--no-default-browser-check",
            "--disable-gpu", "--disable-quic", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--password-store=basic",
            "--force-renderer-accessibility", "--lang=de-DE", "--window-position=0,0",
            "--window-size=1200,900", f"--app={url}"]
    if os.getuid() == 0:
        args.insert(1, "--no-sandbox")  # root may only run it without its sandbox
    for attempt in range(1, attempts + 1):
        browser = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL,
                                   stderr=open(OUT / "chromium.stderr", "w"))
        end = time.monotonic() + 30 * FACTOR
        while time.monotonic() < end and browser.poll() is None:
            window = window_id()
            if window:
                subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
                return browser
            time.sleep(0.1)
        print(f"(no browser window within 30 s, attempt {attempt})", flush=True)
        stop_browser(browser)
    fail(f"Chromium showed no window named {TITLE!r} (see {OUT}/chromium.stderr)")
    return None


def page_ready(timeout=60.0):
    """True once the page has drawn its first figure: its canvas, in the
    browser's tree over AT-SPI, is named with the legs 3 and 4 (it is named
    "Keine Abbildung" before). Imported here, inside the run's session bus."""
    import pyatspi
    end = time.monotonic() + timeout * FACTOR

    def find(node, depth=0):
        if node is None or depth > 40:
            return False
        try:
            if node.getRole() == pyatspi.ROLE_IMAGE and "Katheten 3 und 4" in (node.name or ""):
                return True
            return any(find(node.getChildAtIndex(i), depth + 1) for i in range(node.childCount))
        except Exception:  # a node that went while it was read
            return False

    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and "hromium" in (app.name or "") and find(app):
                return True
        time.sleep(0.2)
    return False


def check_once(title, pattern):
    """The last step spoke `pattern` exactly once."""
    said = [line for line in run.step_log[-1][1] if re.search(pattern, line)]
    if len(said) != 1:
        fail(f"{title}: {pattern!r} was spoken {len(said)} times: {said}")


# A decimal that reaches the voice as a whole number followed by a group of
# three digits ("4 615" for 4.615 in an English browser): the voice reads it
# as thousands ("viertausendsechshundertfünfzehn").
AS_THOUSANDS = re.compile(r"\b\d+ \d{3}\b")


def check_numbers(title):
    for line in run.step_log[-1][1]:
        m = AS_THOUSANDS.search(line)
        if m:
            fail(f"{title}: a decimal the voice reads as thousands ({m.group(0)!r}) in {line!r}")


def check_cyrillic(title):
    """The last step spoke Cyrillic and none of the display font's codes."""
    spoken = "\n".join(run.step_log[-1][1])
    if not re.search(r"[А-Яа-яЁё]{3}", spoken):
        fail(f"{title}: no Cyrillic word spoken")
    for codes in RUSSIAN_CODES:
        if codes in spoken:
            fail(f"{title}: the display font's codes {codes!r} were spoken")


# The results of legs 5 and 12 as the page's live region words them: every
# decimal in words, as the desktop's window speaks them (a voice's symbol
# tables would make the separator sign a blank or a pause: "4 615"), the
# same lines whatever separator the browser's locale shows.
SUMMARY = (r"Hypotenuse 13, Flächeninhalt 30, Alpha 22 Komma 6 2 Grad, Beta 67 Komma 3 8 Grad, "
           r"Höhe auf c 4 Komma 6 1 5, Abschnitt p 1 Komma 9 2 3, Abschnitt q 11 Komma 0 8")
SUMMARY_ANY = r"Hypotenuse \d.*, Flächeninhalt \d"
RUSSIAN_SUMMARY = r"Гипотенуза 13, Площадь 30, Алфа 22 запятая 62 градуса, Бета 67 запятая 38 градуса"


def lesson():
    # The page has the focus, nothing in it yet: Tab reaches leg a.
    step("Tab to leg a", ["Tab"], r"Seite a")
    step("5, Tab to leg b", ["ctrl+a", "5", "Tab"], r"Seite b")
    step("12, Return: the results", ["ctrl+a", "1", "2", "Return"], SUMMARY)
    check_once("12, Return: the results", SUMMARY_ANY)
    check_numbers("12, Return: the results")
    # The error report, and the field that has the focus after it.
    step("Shift+Tab to leg a", ["shift+Tab"], r"Seite a")
    step("abc, Return: the error report", ["ctrl+a", "a", "b", "c", "Return"],
         r"abc'? ist kein gültiger Gleitkommawert")
    step("Return closes the report: back on leg a", ["Return"], r"Seite a")
    if any(re.search(SUMMARY_ANY, line) for line in run.step_log[-1][1]):
        fail("the last results were read again when the report closed")
    step("5, Return mends it", ["ctrl+a", "5", "Return"], SUMMARY)
    check_once("5, Return mends it", SUMMARY_ANY)
    # Every control's name as Tab reaches it.
    step("Tab to leg b", ["Tab"], r"Seite b")
    step("Tab to Berechnung", ["Tab"], r"Berechnung")
    step("Tab to the scale", ["Tab"], r"Maßstab 1 zu 40")
    step("Tab to Animation", ["Tab"], r"\bAnimation\b")
    # The animation: its values at most once a second while it runs.
    step("Space starts the animation", ["space"], r"\bStop\b|" + SUMMARY_ANY, then_quiet=False)
    watched, seconds = animation_announcements(5.0)
    print(f"    (the results were spoken {len(watched)} times in {seconds:.1f} s of the animation: "
          f"{[round(t, 2) for t in watched]})", flush=True)
    if not watched:
        fail("the animation's values were never spoken while it ran")
    if len(watched) > seconds / 1.0 + 1:
        fail(f"the animation's values were spoken {len(watched)} times in {seconds:.1f} s")
    # Stopped: the results where it stopped, at once.
    step("Space stops the animation", ["space"], SUMMARY_ANY)
    step("Tab to Kathetensatz", ["Tab"], r"Kathetensatz")
    step("Tab to the language", ["Tab"], r"Deutsch")
    said = [line for line in run.step_log[-1][1] if re.search(r"\bSprache\b", line)]
    if len(said) > 1:
        fail(f"the language group's name was said {len(said)} times: {said}")
    step("Tab to Figur speichern unter", ["Tab"], r"Figur speichern unter")
    for said in run.step_log[-1][1]:
        if "Klammer" in said or "Stern" in said:
            fail(f"a file type's pattern was spelled out: {said!r}")
    step("Tab to the SVG drawing", ["Tab"], r"SVG-Zeichnung")
    for said in run.step_log[-1][1]:
        if "Klammer" in said or "Stern" in said:
            fail(f"a file type's pattern was spelled out: {said!r}")
    step("Tab to Figur kopieren", ["Tab"], r"Figur kopieren")
    step("Tab to Figur drucken", ["Tab"], r"Figur drucken")
    # Russian: Down to "Russisch" in the language group. Every caption is
    # heard in Cyrillic, never as the display font's codes.
    step("Shift+Tab to the language", ["shift+Tab"] * 4, r"Deutsch")
    # Orca's browse mode: Down moves its cursor to "Russisch", Space
    # selects it.
    step("Down to Russisch", ["Down"] * 4, r"Russisch")
    step("Space selects it", ["space"], r"ausgewählt")
    for title, keys, expect in [
        ("Russian: Tab to Сохранить", ["Tab"], r"[Сс]охранить"),
        ("Russian: Shift+Tab to the language", ["shift+Tab"], r"Русский"),
        ("Russian: Shift+Tab to the check box", ["shift+Tab"], r"Теорема Евклида"),
        ("Russian: Shift+Tab to Моделирование", ["shift+Tab"], r"Моделирование"),
        ("Russian: Shift+Tab to the scale", ["shift+Tab"], r"Масштаб"),
        ("Russian: Shift+Tab to Вычисление", ["shift+Tab"], r"Вычисление"),
        ("Russian: Shift+Tab to leg b", ["shift+Tab"], r"Катет б"),
        ("Russian: Shift+Tab to leg a", ["shift+Tab"], r"Катет а"),
    ]:
        step(title, keys, expect)
        check_cyrillic(title)
    step("Russian: 5, Return: the results", ["ctrl+a", "5", "Return"], RUSSIAN_SUMMARY)
    check_cyrillic("Russian: 5, Return: the results")
    check_once("Russian: 5, Return: the results", r"Гипотенуза \d.*, Площадь \d")
    check_numbers("Russian: 5, Return: the results")


def animation_announcements(seconds):
    """Watches the speech log for `seconds` while the animation runs (a
    time for something that must not happen too often, so it takes its
    whole length); the times at which a line with the results came."""
    start = time.monotonic()
    seen, times = len(speech.lines()), []
    first = seen
    while time.monotonic() - start < seconds:
        time.sleep(0.05)
        lines = speech.lines()
        for line in lines[seen:]:
            if re.search(SUMMARY_ANY, line[1]):
                times.append(time.monotonic() - start)
        seen = len(lines)
    run.step_log.append(("the animation running", [f"{a}: {b}" for a, b in lines[first:]]))
    return times, time.monotonic() - start


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    orca = browser = server = None
    speechd = orca_speech.start_speech(OUT, TAG)
    if speechd is None:
        fail(f"speech-dispatcher did not start (see {OUT}/speechd-{TAG}.stderr)")
        return 1
    try:
        orca = orca_speech.start_orca(speech, OUT, TAG, "de_DE.UTF-8", "de")
        if orca is None:
            fail(f"Orca did not start speaking (see {OUT}/orca-{TAG}.log)")
            return 1
        server = serve()
        speech.set_mark()
        browser = start_browser(f"http://127.0.0.1:{server.server_address[1]}/")
        if browser is None:
            return 1
        if not page_ready():
            fail("the page drew no figure for the legs 3 and 4 within 60 s")
            return 1
        if speech.wait(TITLE, 20) is None:
            fail("Orca did not speak the page's title when it came up")
        lesson()
    finally:
        if run.failures:
            orca_speech.dump_orca_threads(orca)
        if browser is not None:
            subprocess.run(["import", "-window", "root", str(OUT / "orca-page.png")], check=False)
        stop_browser(browser)
        orca_speech.stop(orca)
        orca_speech.stop(speechd)
        if server is not None:
            server.shutdown()
            server.server_close()
        run.write_report(OUT / "spoken-page.txt")
    print(f"{run.failures} failed checks" if run.failures else "all checks passed")
    return 1 if run.failures else 0


if __name__ == "__main__":
    sys.exit(main())
