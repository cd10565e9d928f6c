#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang) and runs every test headless, with a short bounded run of every fuzz target
# among them. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh

need_packages test
# A build folder made before the fuzz targets joined the sanitizer build is made again.
grep -qs '^KALKULIN_FUZZ:BOOL=ON' build/asan/CMakeCache.txt || cmake --preset asan --fresh
cmake --build --preset asan
# Many window tests wait on their X server, window manager or PostgreSQL more than they
# compute: one more test than there are processors keeps the processors busy.
ctest --preset asan -j "$(($(nproc) + 1))"
