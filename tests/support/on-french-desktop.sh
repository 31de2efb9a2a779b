#!/bin/sh
# Runs a test program as on a French desktop: LANG and LC_ALL fr_FR.UTF-8,
# the C library's French locale taken from FOLDER (made there by
# make-french-locale.sh), so that the C library writes and reads numbers with
# a decimal comma as Qt does. Where that locale cannot be taken, fails and
# says why, rather than run under the C locale.
#   on-french-desktop.sh FOLDER PROGRAM [ARGUMENTS...]
set -eu
LOCPATH=$1
shift
LANG=fr_FR.UTF-8
LC_ALL=fr_FR.UTF-8
export LOCPATH LANG LC_ALL
point=$(locale decimal_point 2>&1)
if [ "$point" != "," ]; then
  echo "not on a French desktop: the locale fr_FR.UTF-8 is not usable from $LOCPATH (its decimal point reads \"$point\")" >&2
  exit 1
fi
exec "$@"
