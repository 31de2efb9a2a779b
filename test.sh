#!/usr/bin/env bash
# Sets ORVANDEL up as orvandel.sh does, builds the tests and the benchmarks
# as well, then runs the whole test suite headless and the benchmarks, each of
# which prints its figure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --all
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
for bench in bench_study_list bench_placetable bench_documents bench_print; do
  echo "== $bench"
  QT_QPA_PLATFORM=offscreen "bench/$bench"
done
# The typing target of the study lists is set for 10^5 studies.
echo "== bench_study_list 100000"
QT_QPA_PLATFORM=offscreen bench/bench_study_list 100000
