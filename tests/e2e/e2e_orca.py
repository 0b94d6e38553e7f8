#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program with the real screen reader: what Orca speaks, read from
the speech log of a speech-dispatcher that writes instead of sounding.

    e2e_orca.py <program> <order>

Run by e2e_orca.sh inside xvfb-run and dbus-run-session, with the speech log
named by RZ_ORCA_SPEECH_LOG and the output directory by RZ_ORCA_OUT.
order "orca-first" starts Orca, then the program, and goes through the
lesson in German and in Russian: Tab and Shift+Tab, the results after
Return, the scale's steps, the animation started and stopped by Space, the
error report. "program-first" starts the program, then Orca, and checks that
Orca finds the window and hears the results. Only the start-ups are retried.
Exit status 1 when a check failed.
"""
import os
import pathlib
import re
import signal
import subprocess
import sys
import time

PROGRAM, ORDER = sys.argv[1], sys.argv[2]
LOG = pathlib.Path(os.environ["RZ_ORCA_SPEECH_LOG"])
OUT = pathlib.Path(os.environ["RZ_ORCA_OUT"])
HERE = pathlib.Path(__file__).resolve().parent
TITLE = "Rechtwinkliges Zuvazaz"
# Deadlines are multiplied by it (the sanitizer build's is larger).
FACTOR = float(os.environ.get("RZ_TIME_FACTOR") or 1)

failures = 0


def fail(what):
    global failures
    failures += 1
    print(f"FAIL: {what}", flush=True)


class Speech:
    """The lines of the speech log: language, tab, text."""

    def __init__(self):
        self.mark = 0

    def lines(self):
        text = LOG.read_text(encoding="utf-8", errors="replace")
        return [line.split("\t", 1) + [""] if "\t" not in line else line.split("\t", 1)
                for line in text.splitlines()]

    def since_mark(self):
        return self.lines()[self.mark:]

    def set_mark(self):
        self.mark = len(self.lines())

    def wait(self, pattern, timeout=5.0):
        """The first line after the mark whose text matches `pattern`, as
        (language, text, seconds waited), or None."""
        start = time.monotonic()
        timeout *= FACTOR
        regex = re.compile(pattern)
        while True:
            for line in self.since_mark():
                if regex.search(line[1]):
                    return line[0], line[1], time.monotonic() - start
            if time.monotonic() - start > timeout:
                return None
            time.sleep(0.05)

    def quiet(self, seconds=0.6, timeout=8.0):
        """Waits until nothing new was spoken for `seconds`."""
        end = time.monotonic() + timeout * FACTOR
        count, since = len(self.lines()), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = len(self.lines())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= seconds:
                return


speech = Speech()
step_log = []


def step(title, keys, expect, timeout=5.0, then_quiet=True):
    """Presses `keys` (xdotool names) and waits for a spoken line matching
    `expect`; records what was spoken for the step."""
    speech.quiet()
    speech.set_mark()
    for i, key in enumerate(keys):
        if i:
            speech.quiet(0.3)
        subprocess.run(["xdotool", "key", key], check=True)
    found = speech.wait(expect, timeout)
    if then_quiet:
        speech.quiet()
    spoken = [f"{lang}: {text}" for lang, text in speech.since_mark()]
    step_log.append((title, spoken))
    print(f"--- {title}: {' '.join(keys)}", flush=True)
    for line in spoken:
        print(f"    {line}", flush=True)
    if found is None:
        fail(f"{title}: nothing matching {expect!r} spoken within {timeout:g} s")
    else:
        print(f"ok:   {title} ({found[2]:.2f} s)", flush=True)
    return found


def start_speech():
    """speech-dispatcher of this session (the C locale: it refuses to start
    in a locale the system lacks), its process id kept, once its socket is
    there."""
    env = dict(os.environ, LC_ALL="C.UTF-8")
    socket = pathlib.Path(os.environ["XDG_RUNTIME_DIR"]) / "speech-dispatcher" / "speechd.sock"
    for attempt in range(1, 3):
        server = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "600"],
                                  env=env, stdout=subprocess.DEVNULL,
                                  stderr=open(OUT / f"speechd-{ORDER}.stderr", "w"))
        end = time.monotonic() + 10 * FACTOR
        while time.monotonic() < end and server.poll() is None:
            if socket.exists():
                return server
            time.sleep(0.05)
        print(f"(speech-dispatcher did not open its socket within 10 s, attempt {attempt})")
        stop(server)
    fail(f"speech-dispatcher did not start (see {OUT}/speechd-{ORDER}.stderr)")
    return None


def start_orca(locale, voice, attempts=3):
    """Orca in this session, speaking the language of `locale` (its own
    words and its voice), its process id kept; retried when it does not say
    that it is on within 20 s."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
    env["LANG"] = locale
    for attempt in range(1, attempts + 1):
        speech.set_mark()
        orca = subprocess.Popen(
            ["/usr/bin/python3", str(HERE / "orca_session.py"), str(OUT / f"orca-{ORDER}.log"),
             voice],
            env=env, stdout=subprocess.DEVNULL, stderr=open(OUT / f"orca-{ORDER}.stderr", "w"))
        if speech.wait(r".", 20) is not None:
            return orca
        print(f"(Orca did not speak within 20 s, attempt {attempt})", flush=True)
        stop(orca)
    fail(f"Orca did not start speaking in {attempts} attempts (see {OUT}/orca-{ORDER}.log)")
    return None


def stop(process):
    """SIGTERM, SIGKILL a second later, then waited for."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(1)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def window_id():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def start_program(attempts=2):
    """The program, its window shown and active; retried when no window
    comes within 10 s."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    for attempt in range(1, attempts + 1):
        program = subprocess.Popen([PROGRAM], env=env,
                                   stderr=open(OUT / f"program-{ORDER}.stderr", "w"))
        end = time.monotonic() + 10 * FACTOR
        while time.monotonic() < end and program.poll() is None:
            window = window_id()
            if window:
                subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
                return program, window
            time.sleep(0.1)
        print(f"(no window within 10 s, attempt {attempt})", flush=True)
        stop(program)
    fail("the program showed no window")
    return None, None


# What is heard in each language: the results after 5, Tab, 12, Return, the
# scale, the animation's button, the error report.
LESSONS = {
    "German": dict(
        edit_a=r"Seite a", edit_b=r"Seite b",
        summary=r"Hypotenuse 13, Flächeninhalt 30, Alpha 22\.62°, Beta 67\.38°, "
                r"Höhe auf c 4\.615, Abschnitt p 1\.923, Abschnitt q 11\.08",
        voice="de",
        group=r"\bSprache\b",
        figure=r"Rechtwinkliges Dreieck mit den Katheten 5 und 12 und der Hypotenuse 13",
        menu=r"Figur kopieren",
        summary_any=r"Hypotenuse [0-9.]+, Flächeninhalt [0-9.]+, ",
        stop=r"\bStop\b", animation=r"\bAnimation\b",
        error=r"'abc' ist kein gültiger Gleitkommawert"),
    "Russian": dict(
        edit_a=r"Катет а", edit_b=r"Катет б",
        summary=r"Гипотенуза 13, Площадь 30, Алфа 22\.62°, Бета 67\.38°, Высота 4\.615, "
                r"Отрезок п 1\.923, Отрезок q 11\.08",
        voice="ru",
        group=r"\bЯзык\b",
        figure=r"Прямоугольный треугольник с катетами 5 и 12 и гипотенузой 13",
        menu=r"Копировать фигуру",
        summary_any=r"Гипотенуза [0-9.]+, Площадь [0-9.]+, ",
        stop=r"Стоп", animation=r"Моделирование",
        error=r"abc"),
}


def lesson(language, full=True):
    t = LESSONS[language]
    # The focus is on leg a; Tab to leg b and back.
    step(f"{language}: Tab to leg b", ["Tab"], t["edit_b"])
    step(f"{language}: Shift+Tab to leg a", ["shift+Tab"], t["edit_a"])
    # 5, Tab, 12, Return: the results.
    found = step(f"{language}: 5, Tab, 12, Return",
                 ["ctrl+a", "5", "Tab", "ctrl+a", "1", "2", "Return"], t["summary"])
    if found is not None and found[0] != t["voice"]:
        fail(f"{language}: the results were spoken in the voice for {found[0]!r}, "
             f"not {t['voice']!r}")
    if not full:
        return
    # The scale: Tab along to its field, then up and down.
    step(f"{language}: Tab to the scale", ["Tab"] * 5, r"\b40\b")
    # Passing the language group: its name once, not as a panel and a label.
    said = [line for line in step_log[-1][1] if re.search(t["group"], line)]
    if len(said) != 1:
        fail(f"{language}: the language group's name was said {len(said)} times: {said}")
    step(f"{language}: scale up", ["Up"], r"\b41\b")
    step(f"{language}: scale down", ["Down"], r"\b40\b")
    # The figure, last in the Tab order, read with what it shows; its menu
    # from the keyboard.
    step(f"{language}: Tab to the figure", ["Tab"], t["figure"])
    step(f"{language}: Shift+F10 opens the figure's menu, Down to its first item",
         ["shift+F10", "Down"], t["menu"])
    step(f"{language}: Escape closes it", ["Escape"], t["figure"])
    step(f"{language}: Shift+Tab back to the scale", ["shift+Tab"], r"\b40\b")
    # The animation: Shift+Tab back to its button, Space starts and stops it.
    step(f"{language}: Shift+Tab to the animation button", ["shift+Tab", "shift+Tab"],
         t["animation"])
    step(f"{language}: Space starts the animation", ["space"], t["stop"], then_quiet=False)
    time.sleep(3)
    found = step(f"{language}: Space stops the animation", ["space"],
                 t["animation"] + r"\. " + t["summary_any"], timeout=5.0)
    if found is not None and found[2] > 1.0:
        fail(f"{language}: the animation's stop was heard after {found[2]:.2f} s (1 s at most)")
    # The error report: "abc" in leg a, Return; Return closes the report.
    step(f"{language}: Shift+Tab to leg a", ["shift+Tab"] * 4, t["edit_a"])
    step(f"{language}: abc, Return: the error report", ["ctrl+a", "a", "b", "c", "Return"],
         t["error"])
    step(f"{language}: Return closes the report", ["Return"], t["edit_a"])
    step(f"{language}: 5, Return mends it", ["ctrl+a", "5", "Return"], t["summary"])


def choose_russian():
    """Leg a has the focus: Tab to the language group, Down to Russian, back
    to leg a. Keys only: nothing listens yet."""
    for key in ["Tab"] * 3 + ["Down"] * 4 + ["shift+Tab"] * 3:
        subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(0.3)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    orca = program = None
    server = start_speech()
    if server is None:
        return 1
    try:
        if ORDER == "orca-first":
            orca = start_orca("de_DE.UTF-8", "de")
            if orca is None:
                return 1
            program, window = start_program()
            if program is None:
                return 1
            if speech.wait(TITLE, 10) is None:
                fail("Orca did not speak the window's title when it came up")
            lesson("German")
        else:
            program, window = start_program()
            if program is None:
                return 1
            choose_russian()
            orca = start_orca("ru_RU.UTF-8", "ru")
            if orca is None:
                return 1
            speech.quiet()
            lesson("Russian")
    finally:
        if failures and orca is not None and orca.poll() is None:
            orca.send_signal(signal.SIGUSR1)
            time.sleep(0.5)
        stop(program)
        stop(orca)
        stop(server)
    report = OUT / f"spoken-{ORDER}.txt"
    with report.open("w", encoding="utf-8") as out:
        for title, spoken in step_log:
            out.write(f"{title}\n")
            for line in spoken:
                out.write(f"    {line}\n")
    print(f"(what was spoken, step by step: {report})")
    print(f"{failures} failed checks" if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
