#!/usr/bin/env bash
# Runs every fuzz target for longer (default 600 seconds each, two at a time),
# adding what it finds to the working corpus in build/fuzz. A crash leaves its
# input as crash-* in build/fuzz/findings; copy it into fuzz/corpus/<target>/ once
# it is fixed, so it stays a regression case.
#   fuzz/run_long.sh [seconds [target...]]     (every target when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift $(($# > 0 ? 1 : 0))
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p build/fuzz/findings
if [ $# -gt 0 ]; then targets="$*"; else targets=$(cd build/fuzz/fuzz && ls fuzz_* | grep -v '\.'); fi
printf '%s\n' $targets | xargs -P 2 -I{} sh -c \
    "build/fuzz/fuzz/{} -max_total_time=$seconds -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
     -artifact_prefix=build/fuzz/findings/{}- build/fuzz/fuzz/corpus/{} fuzz/corpus/{} > build/fuzz/findings/{}.log 2>&1 \
     && echo '{}: no finding' || echo '{}: FINDING, see build/fuzz/findings/{}.log'"
for target in $targets; do log=build/fuzz/findings/$target.log
    printf '%s: %s executions\n' "$(basename "$log" .log)" \
        "$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
done
