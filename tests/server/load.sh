#!/usr/bin/env bash
# Thirty lab machines send at the same moment, each on its own connection ten
# series of ten answers: all 300 series arrive exactly once with their answers.
# Prints the time it took and the server's connections (its max_connections and
# the peak seen in pg_stat_activity). A server of its own, so that the count is
# only these clients'.
. "$(dirname "$0")/lib.sh"
clients=30 per_client=10
anna='Hasło Anny 2026'
dir=$(new_server anna "$anna")
work=$(mktemp -d)
trap 'drop_server "$dir"; rm -rf "$work"' EXIT

for ((c = 1; c <= clients; c++)); do printf 'Uczeń Pracowni %02d;%04d\n' "$c" $((1000 + c)); done >"$work/9z.csv"
printf '%s\n' "$anna" | "$serwer" klasa import "$work/9z.csv" --dir "$dir" >/dev/null 2>&1
lab_sql "$dir" <<<"SELECT u.nazwisko, u.id FROM kalkulin.klasy() k, kalkulin.uczniowie(k.id) u WHERE k.nazwa = '9z'" \
    | tr '|' ';' >"$work/ids"
check_eq "pupils" "$clients" "$(wc -l <"$work/ids")"

# Each client's session: its PIN, then ten calls of zapisz, each with one series.
c=0
while IFS=';' read -r name id; do
    c=$((c + 1))
    {
        printf '\\set pin %04d\n' $((1000 + c))
        for ((s = 1; s <= per_client; s++)); do
            uuid=$(new_uuid)
            echo "$uuid" >>"$work/uuids"
            printf "SELECT kalkulin.zapisz(%d, :'pin', '[%s]'::jsonb);\n" "$id" \
                "$(series_json "$uuid" "dodawanie $s" 2026-03-06T08:00:00 $((s % 11)) Dobry 10)"
        done
    } >"$work/client$c.sql"
done <"$work/ids"

pass=$(password_file "$dir" pracownia "")
for ((c = 1; c <= clients; c++)); do
    (
        until [ -e "$work/go" ]; do sleep 0.01; done
        PGPASSFILE=$pass psql -X -q -At -v ON_ERROR_STOP=1 "$(conninfo "$dir" pracownia)" \
            -f "$work/client$c.sql" >"$work/client$c.out" 2>&1
        echo $? >"$work/client$c.status"
    ) &
done
pids=$(jobs -p)

# The connection count, sampled every 10 ms by one session on the server until all
# series are in (or three minutes have passed).
admin_sql "$dir" >"$work/samples" 2>&1 <<SQL &
DO \$\$
DECLARE
    now_seen int;
    peak int := 0;
    samples int := 0;
BEGIN
    FOR i IN 1 .. 18000 LOOP
        PERFORM pg_stat_clear_snapshot();
        SELECT count(*) INTO now_seen FROM pg_stat_activity WHERE datname = 'kalkulin' AND usename = 'pracownia';
        peak := greatest(peak, now_seen);
        samples := samples + 1;
        EXIT WHEN (SELECT count(*) FROM kalkulin.seria) >= $((clients * per_client));
        PERFORM pg_sleep(0.01);
    END LOOP;
    RAISE NOTICE 'peak % samples %', peak, samples;
END
\$\$;
SQL
sampler=$!
sleep 0.5
start=$(date +%s%N)
touch "$work/go"
for pid in $pids; do wait "$pid"; done
end=$(date +%s%N)
wait "$sampler" || fail "the sampler: $(cat "$work/samples")"
rm -f "$pass"

for ((c = 1; c <= clients; c++)); do
    [ "$(cat "$work/client$c.status")" = 0 ] || fail "client $c: $(cat "$work/client$c.out")"
    [ "$(grep -cx ok "$work/client$c.out")" = "$per_client" ] || fail "client $c: $(cat "$work/client$c.out")"
done
total=$((clients * per_client))
check_eq "series on the server" "$total $total" \
    "$(admin_sql "$dir" -F ' ' <<<"SELECT count(*), count(DISTINCT uuid) FROM kalkulin.seria")"
check_eq "answers on the server" $((total * 10)) "$(admin_sql "$dir" <<<"SELECT count(*) FROM kalkulin.odpowiedz")"
missing=$(admin_sql "$dir" -v list="$(paste -sd, "$work/uuids")" <<<"SELECT count(*) FROM unnest(string_to_array(:'list', ',')) u
    WHERE NOT EXISTS (SELECT FROM kalkulin.seria s WHERE s.uuid = u::uuid)")
check_eq "series sent that are missing" 0 "$missing"
check_eq "series under the wrong pupil" 0 "$(admin_sql "$dir" <<<"SELECT count(*) FROM kalkulin.seria s JOIN kalkulin.uczen u ON u.id = s.uczen_id WHERE s.temat NOT LIKE 'dodawanie %'")"
max_connections=$(admin_sql "$dir" <<<"SHOW max_connections")
read -r peak samples < <(sed -n 's/.*NOTICE:  peak \([0-9]*\) samples \([0-9]*\).*/\1 \2/p' "$work/samples")
[ -n "$peak" ] && [ "$peak" -ge 1 ] || fail "no connection was seen: $(cat "$work/samples")"
[ "$peak" -le "$max_connections" ] || fail "more connections than max_connections"
ms=$(((end - start) / 1000000))
printf 'LOAD: %d clients x %d series (10 answers each): %d series in %d.%03d s; peak connections of pracownia %d (max_connections %d, %d samples)\n' \
    "$clients" "$per_client" "$total" $((ms / 1000)) $((ms % 1000)) "$peak" "$max_connections" "$samples"
