#!/usr/bin/env bash
# Start-up cost of Kalkulin 1 against the smallest Qt Widgets program (one window,
# one label), both from the same Release build, started alternately on one virtual
# X server. Prints the medians and the two ratios: time to the main window shown,
# and peak resident memory after start.
#   bench/startup/startup.sh [runs]     (default 21)
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/deps.sh
kalkulin_packages_run+=(xvfb xauth libxcb1-dev)
need_packages run
runs=${1:-21}
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release --target kalkulin1 startup_minimal startup_probe >/dev/null

# One run of each, alternately, on the same display.
measure='probe=build/release/bench/startup/startup_probe
for ((i = 0; i < runs; i++)); do
    echo "kalkulin1 $("$probe" 400 build/release/kalkulin1/kalkulin1 2>/dev/null)"
    echo "minimal $("$probe" 400 build/release/bench/startup/startup_minimal 2>/dev/null)"
done'
export runs
xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$measure" | python3 -c '
import sys, statistics
rows = {}
for line in sys.stdin:
    name, ms, kib = line.split()
    rows.setdefault(name, ([], []))
    rows[name][0].append(float(ms)); rows[name][1].append(int(kib))
k, m = rows["kalkulin1"], rows["minimal"]
tk, tm = statistics.median(k[0]), statistics.median(m[0])
rk, rm = statistics.median(k[1]), statistics.median(m[1])
print(f"runs each:            {len(k[0])}")
print(f"time to window shown: kalkulin1 {tk:.1f} ms, minimal {tm:.1f} ms (medians)")
print(f"peak resident memory: kalkulin1 {rk/1024:.1f} MiB, minimal {rm/1024:.1f} MiB (medians)")
print(f"time ratio:   {tk/tm:.2f}")
print(f"memory ratio: {rk/rm:.2f}")
'
