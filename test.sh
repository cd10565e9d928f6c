#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test headless. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh

need_packages test
[ -f build/asan/CMakeCache.txt ] || cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
