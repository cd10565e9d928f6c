#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test headless, then a short run of every fuzz target.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh

need_packages test
[ -f build/asan/CMakeCache.txt ] || cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"

# A short bounded run of every fuzz target (clang's libFuzzer).
[ -f build/fuzz/CMakeCache.txt ] || cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz -j "$(nproc)"
