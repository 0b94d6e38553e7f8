#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: links_no_qt.sh READELF PROGRAM...
# Fails when one of the programs loads a Qt library, or when its list of the
# libraries it loads cannot be read.
set -eu
readelf=$1
shift
status=0
for program in "$@"; do
  needed=$("$readelf" -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  if [ -z "$needed" ]; then
    echo "$program: no NEEDED entries read" >&2
    status=1
  elif echo "$needed" | grep -q '^libQt'; then
    echo "$program loads Qt:" $(echo "$needed" | grep '^libQt') >&2
    status=1
  fi
done
exit $status
