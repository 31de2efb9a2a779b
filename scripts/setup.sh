#!/usr/bin/env bash
# Installs the Debian packages that are missing, builds ORVANDEL and prepares
# its run folder (build/run): the program, the font installer, the fonts, the
# pictures, the help files and the databases (never overwriting one that exists).
#
#   scripts/setup.sh          builds what the program needs to run
#   scripts/setup.sh --all    builds everything, the tests and benchmarks too
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < scripts/packages.txt
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ "$(id -u)" -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

target=(--target run_folder)
[[ "${1:-}" == "--all" ]] && target=()

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" "${target[@]}"
if [[ -x build/run/orvandel-setup ]]; then
  (cd build/run && ./orvandel-setup)
fi
