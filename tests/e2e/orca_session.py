#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the screen reader Orca in this process, as `orca` would, but without
its check for other Orca processes of the same user and without taking the
process name "orca": other sessions of the same user on this machine (each
with its own display and bus) keep theirs, and a `pgrep -x orca` elsewhere
never finds this one.

    orca_session.py <debug log> [<voice language>]

A voice language ("ru") is what a user sets in Orca's preferences as the
voice's language; without it Orca leaves the language to speech-dispatcher.
"""
import faulthandler
import signal
import sys

debug_log = sys.argv[1]
voice_language = sys.argv[2] if len(sys.argv) > 2 else None
sys.argv = sys.argv[:1]

from orca import debug  # noqa: E402
from orca import acss  # noqa: E402
from orca import orca  # noqa: E402
from orca import settings  # noqa: E402

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(debug_log, "w", encoding="utf-8")
# SIGUSR1 writes where every thread is to the log (for a hang).
faulthandler.register(signal.SIGUSR1, file=debug.debugFile, all_threads=True)
manager = orca.getSettingsManager()
custom = {}
if voice_language:
    voices = {name: acss.ACSS(voice) for name, voice in settings.voices.items()}
    for voice in voices.values():
        voice[acss.ACSS.FAMILY] = {"name": voice_language, "lang": voice_language,
                                   "dialect": "", "variant": None}
    custom["voices"] = voices
manager.activate(None, custom)
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
