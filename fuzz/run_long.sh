#!/usr/bin/env bash
# Runs every fuzz target for longer (default 600 seconds each, two at a time),
# adding what it finds to the working corpus in build/fuzz. A crash leaves its
# input as crash-* in build/fuzz/findings; copy it into fuzz/corpus/<target>/ once
# it is fixed, so it stays a regression case.
#   fuzz/run_long.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p build/fuzz/findings
targets=$(cd build/fuzz/fuzz && ls fuzz_* | grep -v '\.' )
printf '%s\n' $targets | xargs -P 2 -I{} sh -c \
    "build/fuzz/fuzz/{} -max_total_time=$seconds -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
     -artifact_prefix=build/fuzz/findings/{}- build/fuzz/fuzz/corpus/{} fuzz/corpus/{} > build/fuzz/findings/{}.log 2>&1 \
     && echo '{}: no finding' || echo '{}: FINDING, see build/fuzz/findings/{}.log'"
for log in build/fuzz/findings/*.log; do
    printf '%s: %s executions\n' "$(basename "$log" .log)" \
        "$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
done
