#!/bin/sh
# a11y_session.sh LAUNCHER TEST [ARGS...]: runs TEST inside a session bus (started by
# dbus-run-session) with the accessibility bus up, so Qt's AT-SPI bridge is active and
# every accessibility event a window sends really goes out, as under a screen reader.
launcher=$1
shift
"$launcher" --launch-immediately &
bus=$!
"$@"
status=$?
kill "$bus" 2>/dev/null
wait "$bus" 2>/dev/null
exit "$status"
