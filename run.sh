#!/usr/bin/env bash
# Installs what is missing, builds a Release build of Kalkulin 1 (only it and what
# it links) and starts it; ./run.sh 2 does the same for Kalkulin 2.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh

program=kalkulin${1:-1}
case "$program" in
    kalkulin1 | kalkulin2) ;;
    *) echo "usage: ./run.sh [1|2]"; exit 2 ;;
esac

need_packages run
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release --target "$program"
exec "build/release/$program/$program"
