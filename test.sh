#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test headless, then a short run of every fuzz target.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh

need_packages test
[ -f build/asan/CMakeCache.txt ] || cmake --preset asan

# The fuzz targets (clang's libFuzzer, the Qt-free logic only) are configured and built in the
# background at the lowest priority, so that they take only the processor time that the
# sanitizer build and its tests leave idle (configuring, linking, tests waiting for their X
# server). Their output is shown once they are done.
mkdir -p build/fuzz
fuzz_log=build/fuzz/background-build.log
# A process group of its own (job control, but the same session, so that nice 19 counts against
# the rest of this script), so that a failure here stops the whole build with it.
set -m
nice -n 19 bash -c 'set -e
                    [ -f build/fuzz/CMakeCache.txt ] || cmake --preset fuzz
                    cmake --build --preset fuzz' >"$fuzz_log" 2>&1 &
fuzz_build=$!
set +m
trap 'kill -TERM -- -"$fuzz_build" 2>/dev/null || true' EXIT

cmake --build --preset asan
ctest --preset asan -j "$(nproc)"

# A short bounded run of every fuzz target, once their build is done. Nothing else runs now:
# what is left of the build gets its normal priority back (where this user may raise it).
renice -n 0 -g "$fuzz_build" >/dev/null 2>&1 || true
fuzz_status=0
wait "$fuzz_build" || fuzz_status=$?
trap - EXIT
echo "--- the fuzz targets' build:"
cat "$fuzz_log"
[ "$fuzz_status" -eq 0 ] || exit "$fuzz_status"
ctest --preset fuzz -j "$(nproc)"
