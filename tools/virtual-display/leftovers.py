#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the processes that end-to-end tests of a build started and left
running, ends them, and fails when there were any.

    leftovers.py <build directory>

CTest gives every end-to-end test RZ_E2E_SUITE=<build directory> in its
environment (tests/e2e/CMakeLists.txt), and whatever a test starts inherits
it, so a process is the suite's when its environment holds that entry (and,
where it has one, the RZ_E2E_RUN of the CTest that runs this check). Run
after the last of them (CTest's fixture cleanup). Processes of other users,
whose environment cannot be read, are none of ours.
"""
import os
import signal
import sys
import time

mark = f"RZ_E2E_SUITE={sys.argv[1]}".encode()
# The scripts mark their processes with the CTest that runs them, this
# test's parent too (e2e_common.sh); another run's processes are not ours.
run = b"RZ_E2E_RUN="
this_run = f"RZ_E2E_RUN={os.getppid()}".encode()


def parent_of(pid):
    try:
        with open(f"/proc/{pid}/stat", "rb") as stat:
            return int(stat.read().rsplit(b")", 1)[1].split()[1])
    except (OSError, IndexError, ValueError):
        return 0


def running(pid):
    try:
        with open(f"/proc/{pid}/stat", "rb") as stat:
            return stat.read().rsplit(b")", 1)[1].split()[0] != b"Z"
    except OSError:
        return False


mine = set()
pid = os.getpid()
while pid > 1:
    mine.add(pid)
    pid = parent_of(pid)

left = []
for entry in os.listdir("/proc"):
    if not entry.isdigit() or int(entry) in mine:
        continue
    try:
        with open(f"/proc/{entry}/environ", "rb") as environ:
            variables = environ.read().split(b"\0")
            if mark not in variables:
                continue
            runs = [v for v in variables if v.startswith(run)]
            if runs and this_run not in runs:
                continue
        with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
            args = [a.decode(errors="replace") for a in cmdline.read().split(b"\0") if a]
    except OSError:
        continue
    if running(int(entry)):
        left.append((int(entry), " ".join(args)[:200]))

if not left:
    print(f"ok:   no process of the end-to-end tests of {sys.argv[1]} is running")
    sys.exit(0)
print(f"FAIL: {len(left)} process(es) that end-to-end tests started still run; ended now:")
for pid, args in left:
    print(f"  {pid} {args}")
for pid, _ in left:
    try:
        os.kill(pid, signal.SIGTERM)
    except OSError:
        pass
time.sleep(1)
for pid, _ in left:
    if running(pid):
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass
sys.exit(1)
