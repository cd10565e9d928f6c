#!/usr/bin/env bash
# Passwords stay out of sight: while the server is set up, a teacher is added and a
# teacher works, no process shows a password in its command line or environment,
# and afterwards no file of the server (its log, its data, its configuration) holds
# one; a failing statement does not log even the password's verifier.
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
first='Pierwsze Hasło Żółwia 7'
second='Drugie hasło: ślimak 8'
printf '%s\n%s\n' "$first" "$second" >"$work/secrets"

# Looks at every process until $work/stop appears; names what showed a secret.
watch_processes() {
    until [ -e "$work/stop" ]; do
        grep -laF -f "$work/secrets" /proc/[0-9]*/cmdline /proc/[0-9]*/environ 2>/dev/null || true
    done >"$work/seen"
}
watch_processes &
watcher=$!
dir=""
trap 'touch "$work/stop"; [ -z "$dir" ] || drop_server "$dir"; rm -rf "$work"' EXIT

dir=$(new_server anna "$first")
printf '%s\n' "$second" | "$serwer" nauczyciel dodaj wiktor --dir "$dir"
# Adding the same teacher again fails on the server, with its statement.
if printf '%s\n' "$second" | "$serwer" nauczyciel dodaj wiktor --dir "$dir" 2>"$work/err"; then
    fail "a teacher was added twice"
fi
grep -q 'already exists' "$work/err" || fail "unexpected: $(cat "$work/err")"
printf 'Iga Świerczewska;5555\n' >"$work/2a.csv"
printf '%s\n' "$second" | "$serwer" klasa import "$work/2a.csv" --nauczyciel wiktor --dir "$dir" >/dev/null 2>&1
printf '%s\n' "$first" | "$serwer" eksport 2a --dir "$dir" >/dev/null 2>&1 && fail "anna exported wiktor's class"
printf '%s\n' "$second" | "$serwer" eksport 2a --nauczyciel wiktor --dir "$dir" >"$work/2a-export.csv"
grep -q '^.*Data;Uczeń' "$work/2a-export.csv" || fail "no export"
touch "$work/stop"
wait "$watcher"
check_eq "processes that showed a password" "" "$(cat "$work/seen")"
# Both passwords work, so they were set.
check_eq "anna logs in" anna "$(sql_as "$dir" anna "$first" -c 'SELECT current_user')"
check_eq "wiktor logs in" wiktor "$(sql_as "$dir" wiktor "$second" -c 'SELECT current_user')"
"$serwer" stop --dir "$dir"
files=$(grep -rlaF -f "$work/secrets" "$dir" || true)
check_eq "files of the server with a password" "" "$files"
check_eq "verifiers in the server's log" 0 "$(grep -c 'SCRAM-SHA-256\$' "$dir/serwer.log" || true)"
grep -q 'already exists' "$dir/serwer.log" || fail "the failing statement did not reach the log"
echo "ok: the log has the error without its statement"
# The watch itself sees a password on a command line.
rm -f "$work/stop"
watch_processes &
watcher=$!
bash -c 'sleep 1; true' "$first"
touch "$work/stop"
wait "$watcher"
[ -s "$work/seen" ] || fail "the watch missed a password on a command line"
echo "ok: the watch sees a password on a command line"
