#!/usr/bin/env bash
# Start-up cost of Kalkulin 1 and Kalkulin 2 against the smallest Qt Widgets program
# (one window, one label), all three from the same Release build, started in turn
# on one virtual X server in one run. Prints the medians and the four ratios: for
# each program, the time to its main window shown and its peak resident memory
# after start, each over the minimal program's. The X server is not reset when its
# last client leaves, so the next probe never finds it gone.
#   bench/startup/startup.sh [runs]     (default 21)
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/deps.sh
kalkulin_packages_run+=(xvfb xauth libxcb1-dev)
need_packages run
runs=${1:-21}
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release --target kalkulin1 kalkulin2 startup_minimal startup_probe >/dev/null

# One run of each, in turn, on the same display.
measure='probe=build/release/bench/startup/startup_probe
for ((i = 0; i < runs; i++)); do
    echo "kalkulin1 $("$probe" 400 build/release/kalkulin1/kalkulin1 2>/dev/null)"
    echo "minimal $("$probe" 400 build/release/bench/startup/startup_minimal 2>/dev/null)"
    echo "kalkulin2 $("$probe" 400 build/release/kalkulin2/kalkulin2 2>/dev/null)"
done'
export runs
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c "$measure" | python3 -c '
import sys, statistics
rows = {}
for line in sys.stdin:
    name, ms, kib = line.split()
    rows.setdefault(name, ([], []))
    rows[name][0].append(float(ms)); rows[name][1].append(int(kib))
time = {name: statistics.median(r[0]) for name, r in rows.items()}
memory = {name: statistics.median(r[1]) for name, r in rows.items()}
base = "minimal"
names = ("kalkulin1", "kalkulin2", base)
print(f"runs each:            {len(rows[base][0])}")
print("time to window shown: " + ", ".join(f"{n} {time[n]:.1f} ms" for n in names) + " (medians)")
print("peak resident memory: " + ", ".join(f"{n} {memory[n] / 1024:.1f} MiB" for n in names) + " (medians)")
for n in names[:2]:
    print(f"{n} time ratio:   {time[n] / time[base]:.2f}")
    print(f"{n} memory ratio: {memory[n] / memory[base]:.2f}")
'
