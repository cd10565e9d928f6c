#!/usr/bin/env bash
# A batch with a wrong PIN goes to quarantine (which the teacher sees) and saves
# nothing; the fifth wrong try in a row locks the pupil, whose batches then go to
# quarantine even with the right PIN, until the teacher sets a new PIN. A batch
# sent again adds nothing, even when its content differs.
. "$(dirname "$0")/lib.sh"
dir=$(cat "$1")
anna='Hasło Anny 2026'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'Nazwisko;PIN\nGrzegorz Brzęczyszczykiewicz;4711\nŻaneta Ąckowska;0815\n' >"$work/pin-5b.csv"
printf '%s\n' "$anna" | "$serwer" klasa import "$work/pin-5b.csv" --klasa 5b-piny --dir "$dir" >/dev/null
id=$(pupil_id "$dir" 5b-piny 'Grzegorz Brzęczyszczykiewicz')
other=$(pupil_id "$dir" 5b-piny 'Żaneta Ąckowska')
[ -n "$id" ] && [ -n "$other" ] || fail "pupils not found"

counts() { # series, answers, quarantined batches of the pupil; wrong tries; locked
    sql_as "$dir" anna "$anna" -F ' ' -v id="$id" <<<"
        SELECT (SELECT count(*) FROM kalkulin.seria WHERE uczen_id = :id),
               (SELECT count(*) FROM kalkulin.odpowiedz o JOIN kalkulin.seria s ON s.uuid = o.seria_uuid
                 WHERE s.uczen_id = :id),
               (SELECT count(*) FROM kalkulin.kwarantanna WHERE uczen_id = :id),
               zle_proby, zablokowany
        FROM kalkulin.uczen_widok WHERE id = :id;"
}
batch() { printf '[%s]' "$(series_json "$(new_uuid)" dodawanie 2026-03-02T10:15:30 7 Dostateczny 10)"; }

# A table of tries: PIN sent, the answer expected, then series, answers, quarantine,
# wrong tries and the lock as the teacher sees them afterwards.
while read -r pin expected state; do
    check_eq "zapisz with PIN $pin" "$expected" "$(send_batch "$dir" "$id" "$pin" "$(batch)")"
    check_eq "after PIN $pin" "${state//_/ }" "$(counts)"
done <<'TRIES'
0000 zly_pin 0_0_1_1_f
1234 zly_pin 0_0_2_2_f
4710 zly_pin 0_0_3_3_f
0001 zly_pin 0_0_4_4_f
4711 ok 1_10_4_0_f
0000 zly_pin 1_10_5_1_f
0000 zly_pin 1_10_6_2_f
0000 zly_pin 1_10_7_3_f
0000 zly_pin 1_10_8_4_f
9999 zly_pin 1_10_9_5_t
4711 zablokowany 1_10_10_5_t
TRIES
# The quarantine keeps the batch as it came.
check_eq "a quarantined batch's topic" dodawanie \
    "$(sql_as "$dir" anna "$anna" -v id="$id" <<<"SELECT dane -> 0 ->> 'temat' FROM kalkulin.kwarantanna WHERE uczen_id = :id ORDER BY id DESC LIMIT 1")"
# The other pupil of the class was not touched.
check_eq "the other pupil" "ok" "$(send_batch "$dir" "$other" 0815 "$(batch)")"

# The teacher sets a new PIN: the old one no longer works, the new one does.
new_pin=$(printf '%s\n' "$anna" | "$serwer" pin 'Grzegorz Brzęczyszczykiewicz' --klasa 5b-piny --dir "$dir" | tail -n 1)
new_pin=${new_pin##*;}
[[ "$new_pin" =~ ^[0-9]{4}$ ]] || fail "no new PIN: $new_pin"
echo "ok: new PIN $new_pin"
if [ "$new_pin" != 4711 ]; then
    check_eq "the old PIN after the reset" zly_pin "$(send_batch "$dir" "$id" 4711 "$(batch)")"
fi
check_eq "the new PIN" ok "$(send_batch "$dir" "$id" "$new_pin" "$(batch)")"
check_eq "unlocked, tries cleared" "0 f" "$(counts | awk '{print $4, $5}')"

# Replays: the same batch twice, and once more with other figures, saves it once.
u1=$(new_uuid) u2=$(new_uuid)
replay="[$(series_json "$u1" odejmowanie 2026-03-03T09:00:00 5 Mierny 10),$(series_json "$u2" mnożenie 2026-03-03T09:05:00 9 'Bardzo dobry' 4)]"
before=$(counts)
check_eq "a batch" ok "$(send_batch "$dir" "$id" "$new_pin" "$replay")"
after=$(counts)
read -r s0 a0 _ <<<"$before"
read -r s1 a1 _ <<<"$after"
check_eq "series added by the batch" 2 $((s1 - s0))
check_eq "answers added by the batch" 14 $((a1 - a0))
check_eq "the batch again" ok "$(send_batch "$dir" "$id" "$new_pin" "$replay")"
check_eq "after the replay" "$after" "$(counts)"
check_eq "the batch changed" ok "$(send_batch "$dir" "$id" "$new_pin" "${replay//\"dobre\":5/\"dobre\":10}")"
check_eq "after the changed replay" "$after" "$(counts)"
check_eq "the series kept as first sent" 5 \
    "$(sql_as "$dir" anna "$anna" -v u="$u1" <<<"SELECT dobre FROM kalkulin.seria WHERE uuid = :'u'")"
# Another pupil sending this pupil's series adds neither series nor answers.
check_eq "another pupil sends this one's series" ok "$(send_batch "$dir" "$other" 0815 "$replay")"
check_eq "after another pupil's replay" "$after" "$(counts)"
