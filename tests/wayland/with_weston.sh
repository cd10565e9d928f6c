#!/usr/bin/env bash
# Runs a window test on Wayland itself, as on a desktop with no XWayland at all:
# a headless weston of its own, Qt's wayland platform, and no X display, so the
# program cannot place its own windows.
#   tests/wayland/with_weston.sh <test program> [arguments...]
set -euo pipefail

runtime=$(mktemp -d) # the compositor's socket lives here; mktemp makes it private (0700)
socket=kalkulin-test
weston_pid=''
stop() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null || true
    rm -rf "$runtime"
}
trap stop EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --width=1024 --height=768 --no-config >"$runtime/weston.log" 2>&1 &
weston_pid=$!
# The compositor is up when its socket is there; the shell's panel is up a moment later.
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

status=0
# A headless weston has no seat (no keyboard, no pointer): the keys come from the
# test through Qt, and Qt's Wayland text input, which needs a seat, stays out of it.
env -u DISPLAY QT_IM_MODULE=compose XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@" || status=$?
[ "$status" -eq 0 ] || { echo "== weston's log:" >&2; tail -n 30 "$runtime/weston.log" >&2; }
exit "$status"
