#!/usr/bin/env bash
# Sets ORVANDEL up on this machine (packages, build, run folder) and starts it
# from its run folder, as an installed copy runs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cd build/run
exec ./orvandel
