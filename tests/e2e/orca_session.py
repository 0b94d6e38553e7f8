#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the screen reader Orca in this process, as `orca` would, but without
its check for other Orca processes of the same user and without taking the
process name "orca": other sessions of the same user on this machine (each
with its own display and bus) keep theirs, and a `pgrep -x orca` elsewhere
never finds this one.

    orca_session.py <debug log>
"""
import faulthandler
import signal
import sys

debug_log = sys.argv[1]
sys.argv = sys.argv[:1]

from orca import debug  # noqa: E402
from orca import orca  # noqa: E402

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(debug_log, "w", encoding="utf-8")
# SIGUSR1 writes where every thread is to the log (for a hang).
faulthandler.register(signal.SIGUSR1, file=debug.debugFile, all_threads=True)
manager = orca.getSettingsManager()
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
