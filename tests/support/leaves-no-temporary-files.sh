#!/bin/sh
# Runs a test program with a temporary folder of its own (TMPDIR), empty at
# the start, and fails, listing them, when anything is left in it at the end.
#   leaves-no-temporary-files.sh PROGRAM [ARGUMENTS...]
set -u
folder=$(mktemp -d) || exit 1
# Qt makes the runtime folder it lacks in the temporary folder.
runtime=
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime=$(mktemp -d) || exit 1
  XDG_RUNTIME_DIR=$runtime
  export XDG_RUNTIME_DIR
fi
TMPDIR=$folder "$@"
status=$?
left=$(ls -A "$folder")
if [ -n "$left" ]; then
  echo "left in the temporary folder:" >&2
  echo "$left" >&2
  status=1
fi
rm -rf "$folder" ${runtime:+"$runtime"}
exit $status
