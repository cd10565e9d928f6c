#!/usr/bin/env bash
# Runs a window test on a virtual X server of its own under a real window manager,
# as a pupil's desktop has one: the window manager puts a frame round the main
# window (and may report it late), places windows and keeps tool windows on top.
#   tests/x11/with_wm.sh <openbox|mutter> <runs> <test program> [arguments...]
# The test program runs <runs> times, each on a freshly started desktop, so that
# what happens at a window's first showing is tried more than once. Picks a free
# display number, so it runs beside other X servers and other tests.
set -euo pipefail
wm=$1 runs=$2
shift 2

work=$(mktemp -d)
xvfb_pid='' wm_pid=''
stop() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    wm_pid='' xvfb_pid=''
}
trap 'stop; rm -rf "$work"' EXIT

start_desktop() {
    # The X server picks a free display itself and tells it: two of these started
    # at once never share one (a lock file checked first could be taken between).
    : >"$work/display"
    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "no free X display" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(head -1 "$work/display")"
    case $wm in
    openbox) HOME=$work openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    mutter) HOME=$work XDG_RUNTIME_DIR=$work dbus-run-session -- mutter --x11 --replace --sm-disable \
                >"$work/wm.log" 2>&1 & ;;
    *) echo "unknown window manager $wm" >&2; exit 1 ;;
    esac
    wm_pid=$!
    # The window manager is up when it has claimed the root window.
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "$wm did not start:" >&2
    cat "$work/wm.log" >&2
    exit 1
}

for run in $(seq "$runs"); do
    start_desktop
    echo "== run $run of $runs on $DISPLAY under $wm"
    QT_QPA_PLATFORM=xcb "$@"
    stop
done
