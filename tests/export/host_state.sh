#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The machine's accounts and kernel settings, before and after the tests that
# need root, users, mounts or the kernel's link setting: they must change
# neither (they run in namespaces of their own).
#   host_state.sh record FILE    writes the state into FILE
#   host_state.sh compare FILE   exit 1, showing the difference, where the
#                                state is no longer what FILE holds
set -euo pipefail

state() {
  # The account files, by their content.
  for f in /etc/passwd /etc/group /etc/shadow /etc/gshadow /etc/subuid /etc/subgid; do
    if [[ -r "$f" ]]; then
      echo "$f $(sha256sum <"$f" | cut -d' ' -f1)"
    elif [[ -e "$f" ]]; then
      echo "$f (not readable)"
    else
      echo "$f (none)"
    fi
  done
  # Every kernel setting that can be set and read; what the kernel changes by
  # itself is left out: the last process id given out, and the profiling
  # sample rate, which it lowers when a sample takes too long.
  find /proc/sys -type f -perm -u+w -perm -u+r 2>/dev/null | LC_ALL=C sort | while read -r f; do
    case "$f" in
      /proc/sys/kernel/ns_last_pid | /proc/sys/kernel/perf_event_max_sample_rate) continue ;;
    esac
    value=$(tr '\n\t' '  ' <"$f" 2>/dev/null) || continue
    echo "${f#/proc/sys/} = $value"
  done
}

case "${1:-}" in
  record) state >"$2" ;;
  compare)
    if ! diff -u "$2" <(state); then
      echo "the tests changed the machine's accounts or kernel settings (above: - before, + after)" >&2
      exit 1
    fi
    ;;
  *) echo "usage: $0 record|compare FILE" >&2; exit 2 ;;
esac
