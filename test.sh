#!/usr/bin/env bash
# Sets ORVANDEL up as orvandel.sh does, then runs the whole test suite headless
# and the print benchmark.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
# The print benchmark writes both study sheets as PDF files and prints its figure.
QT_QPA_PLATFORM=offscreen bench/bench_print
