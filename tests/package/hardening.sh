#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: hardening.sh READELF PROGRAM
# The program is linked with read-only relocations and immediate binding: a
# GNU_RELRO segment, and BIND_NOW (or the NOW flag) in its dynamic section.
set -eu
readelf=$1
program=$2
status=0
if ! "$readelf" -lW "$program" | grep -q 'GNU_RELRO'; then
  echo "$program: no GNU_RELRO segment (not linked with -z relro)" >&2
  status=1
fi
if ! "$readelf" -dW "$program" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*\bNOW\b'; then
  echo "$program: no BIND_NOW (not linked with -z now)" >&2
  status=1
fi
exit $status
