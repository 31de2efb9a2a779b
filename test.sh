#!/usr/bin/env bash
# Sets ORVANDEL up as orvandel.sh does, builds the tests and the benchmarks
# as well, then runs the whole test suite headless and the benchmarks, each of
# which prints its figure.
set -euo pipefail
cd "$(dirname "$0")"

# The programs, those the build runs included, get a runtime folder of their
# own, which Qt otherwise warns about.
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

scripts/setup.sh --all
cd build

# The tests and the benchmarks get a temporary folder of their own: what they
# leave in it is a fault, told once they have run, and the folder goes.
scratch="$(mktemp -d)"
trap 'rm -rf "$XDG_RUNTIME_DIR" "$scratch"' EXIT
TMPDIR="$scratch"
export TMPDIR

quiet=../scripts/quiet.sh

"$quiet" env QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"

echo
echo "Benchmarks: their figures are measured on this machine and compared with"
echo "their targets; a target not met is reported, and never fails the run."
for bench in bench_study_list bench_placetable bench_documents bench_print; do
  echo "== $bench"
  "$quiet" env QT_QPA_PLATFORM=offscreen "bench/$bench"
done
# The typing target of the study lists is set for 10^5 studies.
echo "== bench_study_list 100000"
"$quiet" env QT_QPA_PLATFORM=offscreen bench/bench_study_list 100000

left="$(ls -A "$TMPDIR")"
if [[ -n "$left" ]]; then
  echo "The tests and benchmarks left in the temporary folder:"
  echo "$left"
  exit 1
fi
