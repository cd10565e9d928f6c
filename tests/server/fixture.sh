#!/usr/bin/env bash
# The class server the tests share: `fixture.sh start STATE` starts a server in a
# temporary folder (with the teacher "anna") and writes the folder into STATE;
# `fixture.sh stop STATE` stops it and removes the folder.
. "$(dirname "$0")/lib.sh"
state=$2
case "$1" in
    start)
        [ ! -s "$state" ] || drop_server "$(cat "$state")"
        dir=$(new_server anna 'Hasło Anny 2026')
        echo "$dir" >"$state"
        echo "server in $dir, port $(setting "$dir" port)"
        ;;
    stop)
        [ -s "$state" ] && drop_server "$(cat "$state")"
        rm -f "$state"
        ;;
esac
