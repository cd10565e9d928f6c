#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts Kalkulin 1
# (./run.sh 2 starts Kalkulin 2).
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
cmake --build --preset release
exec "build/release/$program/$program"
