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
import subprocess
import sys
import time

import orca_speech
from orca_speech import FACTOR, stop

PROGRAM, ORDER = sys.argv[1], sys.argv[2]
LOG = pathlib.Path(os.environ["RZ_ORCA_SPEECH_LOG"])
OUT = pathlib.Path(os.environ["RZ_ORCA_OUT"])
TITLE = "Rechtwinkliges Zuvazaz"

speech = orca_speech.Speech(LOG)
run = orca_speech.Lesson(speech)
fail, step, step_log = run.fail, run.step, run.step_log


def start_speech():
    server = orca_speech.start_speech(OUT, ORDER)
    if server is None:
        fail(f"speech-dispatcher did not start (see {OUT}/speechd-{ORDER}.stderr)")
    return server


def start_orca(locale, voice, attempts=3):
    orca = orca_speech.start_orca(speech, OUT, ORDER, locale, voice, attempts)
    if orca is None:
        fail(f"Orca did not start speaking in {attempts} attempts (see {OUT}/orca-{ORDER}.log)")
    return orca


def window_id():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def start_program(locale, attempts=2):
    """The program in `locale` (its decimal separator), its window shown and
    active; retried when no window comes within 10 s."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
    env.update(QT_QPA_PLATFORM="xcb", LANG=locale)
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
# scale, the animation's button, the error report. Numbers are heard as the
# language reads a decimal, whatever separator the window shows: German
# "4 Komma 6 1 5", Russian "4 запятая 615", French "4 virgule 615".
LESSONS = {
    "German": dict(
        edit_a=r"Seite a", edit_b=r"Seite b",
        summary=r"Hypotenuse 13, Flächeninhalt 30, Alpha 22 Komma 6 2 Grad, Beta 67 Komma 3 8 Grad, "
                r"Höhe auf c 4 Komma 6 1 5, Abschnitt p 1 Komma 9 2 3, Abschnitt q 11 Komma 0 8",
        voice="de", program_locale="de_DE.UTF-8", orca_locale="de_DE.UTF-8",
        group=r"\bSprache\b",
        figure=r"Rechtwinkliges Dreieck mit den Katheten 5 und 12 und der Hypotenuse 13",
        figure_any=r"Rechtwinkliges Dreieck mit den Katheten \d",
        menu=r"Figur kopieren", copied=r"Figur kopiert",
        summary_any=r"Hypotenuse \d[^,]*, Flächeninhalt \d",
        stop=r"\bStop\b", animation=r"\bAnimation\b",
        error=r"'?abc'? ist kein gültiger Gleitkommawert",
        explained=r"Seite a\. +'?abc'? ist keine Zahl",
        foreign_error=None),
    "Russian": dict(
        edit_a=r"Катет а", edit_b=r"Катет б",
        summary=r"Гипотенуза 13, Площадь 30, Алфа 22 запятая 62 градуса, Бета 67 запятая 38 градуса, "
                r"Высота 4 запятая 615, Отрезок п 1 запятая 923, Отрезок q 11 запятая 0 8",
        voice="ru", program_locale="ru_RU.UTF-8", orca_locale="ru_RU.UTF-8", item=4,
        group=r"\bЯзык\b",
        figure=r"Прямоугольный треугольник с катетами 5 и 12 и гипотенузой 13",
        figure_any=r"Прямоугольный треугольник с катетами \d",
        menu=r"Копировать фигуру", copied=r"Фигура скопирована",
        summary_any=r"Гипотенуза \d[^,]*, Площадь \d",
        stop=r"Стоп", animation=r"Моделирование",
        error=r"abc",
        explained=r"Катет а\. +'?abc'? не число",
        foreign_error=r"ist keine Zahl"),
    "French": dict(
        edit_a=r"Cathète a", edit_b=r"Cathète b",
        summary=r"Hypoténuse 13, Aire 30, Alpha 22 virgule 62 degrés, Beta 67 virgule 38 degrés, "
                r"Hauteur 4 virgule 615, Fragment p 1 virgule 923, Fragment q 11 virgule 0 8",
        voice="fr", program_locale="C.UTF-8", orca_locale="fr_FR.UTF-8", item=1,
        group=r"\bLangage\b",
        figure=r"Triangle rectangle de cathètes 5 et 12 et d.hypoténuse 13",
        figure_any=r"Triangle rectangle de cathètes \d",
        menu=r"Copier la figure", copied=r"Figure copiée",
        summary_any=r"Hypoténuse \d[^,]*, Aire \d",
        stop=r"Stop|Arrêt", animation=r"\bAnimation\b",
        error=r"abc",
        explained=r"Cathète a\. +'?abc'? n'est pas un nombre",
        foreign_error=r"ist keine Zahl"),
}

# A decimal as a voice misreads it: digits on both sides of a separator
# symbol ("4.615", "4 ,615": read as thousands, or the symbol tables drop the
# separator), or a whole number followed by a group of digits ("4 615"). A
# lone zero before a group is a decimal's leading zero as French, Russian and
# Spanish are given it ("5 virgule 0 37": "cinq virgule zéro trente-sept").
MISREAD_DECIMAL = re.compile(r"\d\s*[.,]\s*\d|\b(?!0 )\d+ \d{2,}\b")


def check_numbers(title):
    """Every line of the last step has its decimals in words."""
    for line in step_log[-1][1]:
        m = MISREAD_DECIMAL.search(line)
        if m:
            fail(f"{title}: a decimal a voice misreads ({m.group(0)!r}) in {line!r}")


# Punctuation a voice speaks as words at Orca's level ("most"): none of the
# program's texts is to make it (the role words are Orca's own).
SPOKEN_PUNCTUATION = re.compile(
    r"Doppelpunkt|Semikolon|Gedankenstrich|Mittelpunkt|двоеточие|точка с запятой|длинное тире|"
    r"короткое тире|средняя точка|deux points|point virgule|tiret cadratin|point médian")


def check_punctuation():
    for title, spoken in step_log:
        for line in spoken:
            m = SPOKEN_PUNCTUATION.search(line)
            if m:
                fail(f"{title}: punctuation spoken as {m.group(0)!r} in {line!r}")


def check_name_first(title, name):
    """The field's name is the first thing said after the keys' own echo
    (Orca's key echo: the key's name and a blank), no selection before it."""
    for line in step_log[-1][1]:
        text = line.split(": ", 1)[1]
        if re.search(name, text):
            return
        if not text.endswith(" "):
            fail(f"{title}: {text!r} was said before the field's name")
            return


def lesson(language, full=True):
    t = LESSONS[language]
    # The focus is on leg a; Tab to leg b and back: the name first.
    step(f"{language}: Tab to leg b", ["Tab"], t["edit_b"])
    check_name_first(f"{language}: Tab to leg b", t["edit_b"])
    step(f"{language}: Shift+Tab to leg a", ["shift+Tab"], t["edit_a"])
    check_name_first(f"{language}: Shift+Tab to leg a", t["edit_a"])
    # 5, Tab, 12, Return: the results.
    found = step(f"{language}: 5, Tab, 12, Return",
                 ["ctrl+a", "5", "Tab", "ctrl+a", "1", "2", "Return"], t["summary"])
    check_numbers(f"{language}: the results")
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
    # from the keyboard: the first item heard on opening, Return on it copies.
    step(f"{language}: Tab to the figure", ["Tab"], t["figure"])
    check_numbers(f"{language}: the figure")
    step(f"{language}: Shift+F10 opens the figure's menu at its first item",
         ["shift+F10"], t["menu"])
    if step(f"{language}: Return copies the figure", ["Return"], t["copied"]) is None:
        # A menu still open (or a submenu) would take the keys that follow.
        for key in ["Escape", "Escape"]:
            subprocess.run(["xdotool", "key", key], check=True)
            speech.quiet(0.3)
    step(f"{language}: Shift+Tab back to the scale", ["shift+Tab"], r"\b40\b")
    # The animation: Shift+Tab back to its button, Space starts it; Tab to
    # the figure and on to leg a is heard at once, with their current values.
    step(f"{language}: Shift+Tab to the animation button", ["shift+Tab", "shift+Tab"],
         t["animation"])
    step(f"{language}: Space starts the animation", ["space"], t["stop"], then_quiet=False)
    found = step(f"{language}: Tab to the figure during the animation", ["Tab"] * 3,
                 t["figure_any"], timeout=3.0, then_quiet=False)
    check_numbers(f"{language}: the figure during the animation")
    found = step(f"{language}: Tab to leg a during the animation", ["Tab"],
                 t["edit_a"], timeout=3.0, then_quiet=False)
    if found is not None and found[2] > 1.5:
        fail(f"{language}: leg a was heard {found[2]:.2f} s after Tab during the animation")
    # Its current value follows its name (the field's own text, which the
    # voice reads as the symbol tables leave it).
    if speech.wait(r"^\s*\d", 2.0) is None:
        fail(f"{language}: leg a's value was not heard after Tab during the animation")
    step(f"{language}: Shift+Tab back to the animation button", ["shift+Tab"] * 4,
         t["animation"] + "|" + t["stop"], timeout=3.0, then_quiet=False)
    found = step(f"{language}: Space stops the animation", ["space"],
                 t["animation"] + r"\. " + t["summary_any"], timeout=5.0)
    if found is not None and found[2] > 1.0:
        fail(f"{language}: the animation's stop was heard after {found[2]:.2f} s (1 s at most)")
    check_numbers(f"{language}: the animation's stop")
    # The error report: "abc" in leg a, Return; the German message, then its
    # explanation in the window's language. Return closes the report.
    step(f"{language}: Shift+Tab to leg a", ["shift+Tab"] * 4, t["edit_a"])
    step(f"{language}: abc, Return: the error report", ["ctrl+a", "a", "b", "c", "Return"],
         t["explained"])
    said = "\n".join(step_log[-1][1])
    if not re.search(t["error"], said):
        fail(f"{language}: the error report's own text was not heard")
    if t["foreign_error"] and re.search(t["foreign_error"], said):
        fail(f"{language}: the error was explained in German")
    step(f"{language}: Return closes the report", ["Return"], t["edit_a"])
    step(f"{language}: 5, Return mends it", ["ctrl+a", "5", "Return"], t["summary"])
    check_punctuation()


def choose_language(item):
    """Leg a has the focus: Tab to the language group, Down to item `item`,
    back to leg a. Keys only: nothing listens yet."""
    for key in ["Tab"] * 3 + ["Down"] * item + ["shift+Tab"] * 3:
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
            t = LESSONS["German"]
            orca = start_orca(t["orca_locale"], t["voice"])
            if orca is None:
                return 1
            program, window = start_program(t["program_locale"])
            if program is None:
                return 1
            if speech.wait(TITLE, 10) is None:
                fail("Orca did not speak the window's title when it came up")
            lesson("German")
        else:
            language = "Russian" if ORDER == "program-first" else "French"
            t = LESSONS[language]
            program, window = start_program(t["program_locale"])
            if program is None:
                return 1
            choose_language(t["item"])
            orca = start_orca(t["orca_locale"], t["voice"])
            if orca is None:
                return 1
            speech.quiet()
            lesson(language)
    finally:
        if run.failures:
            orca_speech.dump_orca_threads(orca)
        stop(program)
        stop(orca)
        stop(server)
    run.write_report(OUT / f"spoken-{ORDER}.txt")
    print(f"{run.failures} failed checks" if run.failures else "all checks passed")
    return 1 if run.failures else 0


if __name__ == "__main__":
    sys.exit(main())
