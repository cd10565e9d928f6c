#!/usr/bin/env bash
# A server killed in the middle of a sync (pg_ctl stop -m immediate) and started
# again: a client that sends its batches in a loop and sends a batch again until it
# gets its answer finds every series on the server exactly once, with its answers.
# A server of its own, since it is killed.
. "$(dirname "$0")/lib.sh"
anna='Hasło Anny 2026'
dir=$(new_server anna "$anna")
work=$(mktemp -d)
trap 'drop_server "$dir"; rm -rf "$work"' EXIT
printf 'Kamil Śmiały;2468\n' >"$work/8a.csv"
printf '%s\n' "$anna" | "$serwer" klasa import "$work/8a.csv" --dir "$dir" >/dev/null 2>&1
pupil=$(pupil_id "$dir" 8a 'Kamil Śmiały')

batches=40
for ((i = 1; i <= batches; i++)); do new_uuid; done >"$work/uuids"
: >"$work/sent"
# The client: one connection per batch, as a lab machine after a pupil's series; an
# error (the server gone, a connection cut, no answer) means "send it again".
client() {
    local uuid answer retries=0
    while read -r uuid; do
        local batch="[$(series_json "$uuid" dodawanie 2026-03-05T12:00:00 8 Dobry 10)]"
        until answer=$(send_batch "$dir" "$pupil" 2468 "$batch" 2>/dev/null) && [ "$answer" = ok ]; do
            retries=$((retries + 1))
            [ "$retries" -lt 600 ] || { echo "gave up" >"$work/client.status"; return 1; }
            sleep 0.1
        done
        echo "$uuid" >>"$work/sent"
    done <"$work/uuids"
    echo "$retries" >"$work/client.status"
}
client &
client_pid=$!

# Kill the server once a quarter of the batches is in, then twice more on the way.
for target in $((batches / 4)) $((batches / 2)) $((3 * batches / 4)); do
    until [ "$(wc -l <"$work/sent")" -ge "$target" ]; do sleep 0.05; done
    "$serwer" stop --dir "$dir" --natychmiast
    echo "killed after $(wc -l <"$work/sent") batches"
    sleep 1
    "$serwer" start --dir "$dir"
done
wait "$client_pid" || fail "the client: $(cat "$work/client.status")"
retries=$(cat "$work/client.status")
echo "the client sent again $retries times"
[ "$retries" -gt 0 ] || fail "the server was never down while the client sent"
check_eq "batches acknowledged" "$batches" "$(wc -l <"$work/sent")"
check_eq "series on the server" "$batches $batches" \
    "$(admin_sql "$dir" -F ' ' -c "SELECT count(*), count(DISTINCT uuid) FROM kalkulin.seria WHERE uczen_id = $pupil")"
check_eq "answers on the server" $((batches * 10)) \
    "$(admin_sql "$dir" -c "SELECT count(*) FROM kalkulin.odpowiedz o JOIN kalkulin.seria s ON s.uuid = o.seria_uuid WHERE s.uczen_id = $pupil")"
missing=$(admin_sql "$dir" -v list="$(paste -sd, "$work/uuids")" <<<"SELECT count(*) FROM unnest(string_to_array(:'list', ',')) u
    WHERE NOT EXISTS (SELECT FROM kalkulin.seria s WHERE s.uuid = u::uuid)")
check_eq "series the client sent that are missing" 0 "$missing"
check_eq "series with a wrong number of answers" 0 \
    "$(admin_sql "$dir" -c "SELECT count(*) FROM kalkulin.seria s WHERE (SELECT count(*) FROM kalkulin.odpowiedz o WHERE o.seria_uuid = s.uuid) <> 10")"
