#!/usr/bin/env bash
# The pupils' programs against a real class server of their own (it is stopped and
# started again on the way): a class "7c" with two pupils, the lab machine's
# kalkulin.ini copied where the programs look for it, then the sync's test program.
#   client.sh <test program>
. "$(dirname "$0")/lib.sh"
anna='Hasło Anny 2026'
dir=$(new_server anna "$anna")
work=$(mktemp -d)
trap 'drop_server "$dir"; rm -rf "$work"' EXIT
printf 'Nazwisko;PIN\nAla Nowak;1111\nOlek Lis;2222\n' >"$work/7c.csv"
printf '%s\n' "$anna" | "$serwer" klasa import "$work/7c.csv" --klasa 7c --dir "$dir" >/dev/null 2>&1
mkdir -p "$work/xdg/kalkulin"
cp "$dir/kalkulin.ini" "$dir/ca.crt" "$work/xdg/kalkulin/"
chmod -R a+rX "$work"
XDG_CONFIG_DIRS=$work/xdg KALKULIN_SERWER_DIR=$dir KALKULIN_TEACHER=anna KALKULIN_TEACHER_PASSWORD=$anna "$1"
