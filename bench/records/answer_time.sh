#!/usr/bin/env bash
# The time recording one checked answer adds to "Sprawdź", from a Release build:
# on a folder in memory, on the build's own disk, and on a slow disk — the same
# disk with every fsync and fdatasync delayed by 20 ms (strace's fault injection),
# which is what a cheap SD card or a network home can cost per flush.
#   bench/records/answer_time.sh [count]     (default 500)
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/deps.sh
kalkulin_packages_run+=(strace)
need_packages run
count=${1:-500}
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release --target records_answer_time >/dev/null
bench=build/release/bench/records/records_answer_time
memory=$(mktemp -d /dev/shm/kalkulin-bench.XXXXXX)
disk=$(mktemp -d "$PWD/build/release/bench-records.XXXXXX")
trap 'rm -rf "$memory" "$disk"' EXIT
echo "in memory:  $("$bench" "$memory/wyniki.sqlite" "$count")"
echo "on disk:    $("$bench" "$disk/wyniki.sqlite" "$count")"
echo "slow disk:  $(strace -f -qq -o /dev/null -e trace=fsync,fdatasync -e inject=fsync,fdatasync:delay_enter=20000 \
                   "$bench" "$disk/slow.sqlite" "$count")"
