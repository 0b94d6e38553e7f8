# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen reader Orca speaks, for the runs that drive it
(e2e_orca.py for the desktop program, tests/web/orca_page.py for the browser
edition): the speech log that orca_setup.sh's speech-dispatcher writes, and
speech-dispatcher and Orca started and ended in the run's session.

Deadlines are multiplied by RZ_TIME_FACTOR (the sanitizer build's is larger).
"""
import os
import pathlib
import re
import signal
import subprocess
import time

HERE = pathlib.Path(__file__).resolve().parent
FACTOR = float(os.environ.get("RZ_TIME_FACTOR") or 1)


class Speech:
    """The lines of the speech log: language, tab, text; `mark` is where the
    lines of the current step begin."""

    def __init__(self, log):
        self.log = pathlib.Path(log)
        self.mark = 0

    def lines(self):
        text = self.log.read_text(encoding="utf-8", errors="replace")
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


def _alive(pid):
    try:
        stat = pathlib.Path(f"/proc/{pid}/stat").read_bytes()
    except OSError:
        return False
    return stat.rsplit(b")", 1)[1].split()[0] != b"Z"


def stop_tree(process, below, grace=1.0):
    """`process` and the processes `below` it (their ids, read while it
    ran): SIGTERM to it first, which ends its own children in order; SIGKILL
    to whatever still runs `grace` seconds later; `process` waited for."""
    if process is None:
        return
    if process.poll() is None:
        process.terminate()
    end = time.monotonic() + grace * FACTOR
    while time.monotonic() < end and (process.poll() is None or any(_alive(p) for p in below)):
        time.sleep(0.05)
    for pid in below:
        if _alive(pid):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
    if process.poll() is None:
        process.kill()
    process.wait()


def start_speech(out, tag):
    """speech-dispatcher of this session (the C locale: it refuses to start
    in a locale the system lacks), once its socket is there; None when it
    did not start twice over (its errors in <out>/speechd-<tag>.stderr)."""
    env = dict(os.environ, LC_ALL="C.UTF-8")
    socket = pathlib.Path(os.environ["XDG_RUNTIME_DIR"]) / "speech-dispatcher" / "speechd.sock"
    for attempt in range(1, 3):
        server = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "600"],
                                  env=env, stdout=subprocess.DEVNULL,
                                  stderr=open(pathlib.Path(out) / f"speechd-{tag}.stderr", "w"))
        end = time.monotonic() + 10 * FACTOR
        while time.monotonic() < end and server.poll() is None:
            if socket.exists():
                return server
            time.sleep(0.05)
        print(f"(speech-dispatcher did not open its socket within 10 s, attempt {attempt})")
        stop(server)
    return None


def start_orca(speech, out, tag, locale, voice, attempts=3):
    """Orca in this session (orca_session.py), speaking the language of
    `locale` (its own words and its voice); retried when it does not say
    that it is on within 20 s. None when it never did (its log in
    <out>/orca-<tag>.log)."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
    env["LANG"] = locale
    out = pathlib.Path(out)
    for attempt in range(1, attempts + 1):
        speech.set_mark()
        orca = subprocess.Popen(
            ["/usr/bin/python3", str(HERE / "orca_session.py"), str(out / f"orca-{tag}.log"), voice],
            env=env, stdout=subprocess.DEVNULL, stderr=open(out / f"orca-{tag}.stderr", "w"))
        if speech.wait(r".", 20) is not None:
            return orca
        print(f"(Orca did not speak within 20 s, attempt {attempt})", flush=True)
        stop(orca)
    return None


def dump_orca_threads(orca):
    """Where each of Orca's threads is, into its log (for a hang)."""
    if orca is not None and orca.poll() is None:
        orca.send_signal(signal.SIGUSR1)
        time.sleep(0.5)


class Lesson:
    """The steps of a run: keys pressed, what was spoken after them, the
    checks that failed."""

    def __init__(self, speech):
        self.speech = speech
        self.failures = 0
        self.step_log = []

    def fail(self, what):
        self.failures += 1
        print(f"FAIL: {what}", flush=True)

    def step(self, title, keys, expect, timeout=5.0, then_quiet=True):
        """Presses `keys` (xdotool names) once the speech is quiet and waits
        for a spoken line matching `expect`; records what was spoken for the
        step. The line found as (language, text, seconds), or None."""
        speech = self.speech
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
        self.step_log.append((title, spoken))
        print(f"--- {title}: {' '.join(keys)}", flush=True)
        for line in spoken:
            print(f"    {line}", flush=True)
        if found is None:
            self.fail(f"{title}: nothing matching {expect!r} spoken within {timeout:g} s")
        else:
            print(f"ok:   {title} ({found[2]:.2f} s)", flush=True)
        return found

    def write_report(self, path):
        """What was spoken, step by step, into `path`."""
        with open(path, "w", encoding="utf-8") as out:
            for title, spoken in self.step_log:
                out.write(f"{title}\n")
                for line in spoken:
                    out.write(f"    {line}\n")
        print(f"(what was spoken, step by step: {path})")
