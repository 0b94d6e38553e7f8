#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs every GoogleTest program of a build once as a whole: all its cases in
one process, in random order, three times over (--gtest_shuffle
--gtest_repeat=3), with the environment and working folder CTest gives its
cases. A case that leans on what an earlier one left behind, or on state that
only a fresh process has, fails here though it passes alone.

    run_shuffled.py BUILD_DIR [--seed N] [--jobs N]

The programs are the ones CTest runs case by case (gtest_discover_tests);
the seed (random unless given) is printed, so that a failing order can be
run again. --jobs runs that many programs at once (default 1), as CTest runs
their cases side by side; a program whose cases CTest runs alone (RUN_SERIAL)
runs alone here too, and two that share a RESOURCE_LOCK never run together."""
import argparse
import json
import os
import random
import subprocess
import sys
import threading


def programs(build):
    listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"],
                             check=True, capture_output=True, text=True).stdout
    found = {}
    for test in json.loads(listing)["tests"]:
        command = test.get("command") or []
        if not any(a.startswith("--gtest_filter=") for a in command):
            continue
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        if properties.get("DISABLED"):
            continue
        # The command without the one case's filter: a cross build's
        # emulator stays in front of the program.
        program = tuple(a for a in command if not a.startswith("--gtest_filter=")
                        and a != "--gtest_also_run_disabled_tests")
        found.setdefault(program, properties)
    return found


def run_one(program, properties, seed):
    env = dict(os.environ)
    for entry in properties.get("ENVIRONMENT", []):
        name, _, value = entry.partition("=")
        env[name] = value
    command = list(program) + ["--gtest_shuffle", "--gtest_repeat=3",
                               f"--gtest_random_seed={seed}", "--gtest_brief=1"]
    return subprocess.run(command, env=env, cwd=properties.get("WORKING_DIRECTORY"),
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--seed", type=int, default=random.randrange(1, 99999))
    parser.add_argument("--jobs", type=int, default=1)
    args = parser.parse_args()
    found = programs(args.build)
    if not found:
        sys.exit(f"{args.build}: no GoogleTest programs in CTest's list")
    print(f"{len(found)} programs, --gtest_random_seed={args.seed}", flush=True)
    failed = []
    waiting = sorted(found.items())
    running = []  # the properties of the programs running now
    state = threading.Condition()

    def may_start(properties):
        if not running:
            return True
        if len(running) >= args.jobs or properties.get("RUN_SERIAL"):
            return False
        locks = set(properties.get("RESOURCE_LOCK", []))
        return not any(r.get("RUN_SERIAL") or locks & set(r.get("RESOURCE_LOCK", []))
                       for r in running)

    def worker():
        while True:
            with state:
                while True:
                    if not waiting:
                        return
                    index = next((i for i, (_, p) in enumerate(waiting) if may_start(p)), None)
                    if index is not None:
                        break
                    state.wait()
                program, properties = waiting.pop(index)
                running.append(properties)
            result = run_one(program, properties, args.seed)
            name = os.path.basename(program[-1])
            with state:
                running.remove(properties)
                if result.returncode != 0:
                    failed.append(name)
                    print(f"FAILED {name} (exit {result.returncode}):\n{result.stdout[-4000:]}",
                          flush=True)
                else:
                    print(f"passed {name}", flush=True)
                state.notify_all()

    threads = [threading.Thread(target=worker) for _ in range(max(1, args.jobs))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if failed:
        sys.exit(f"{len(failed)} of {len(found)} programs failed shuffled and repeated: {' '.join(failed)}")


if __name__ == "__main__":
    main()
