#!/usr/bin/env bash
# Each teacher sees only their own classes: their pupils, series, answers and
# quarantine; a teacher cannot export, reset a PIN in, or add a pupil to another's
# class. Teachers are added by the server's owner, never with a name that could
# carry SQL.
. "$(dirname "$0")/lib.sh"
dir=$(cat "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pass_t='Tomasz ma kota: 1\2'
pass_b='Beata; "zażółć" gęślą'
printf '%s\n' "$pass_t" | "$serwer" nauczyciel dodaj tomasz --dir "$dir"
printf '%s\n' "$pass_b" | "$serwer" nauczyciel dodaj beata --dir "$dir"
for bad in "x'; DROP TABLE kalkulin.seria; --" 'Robert' pracownia kalkulin_owner; do
    if printf 'dlugiehaslo\n' | "$serwer" nauczyciel dodaj "$bad" --dir "$dir" 2>"$work/err"; then
        fail "teacher '$bad' was added"
    fi
    echo "ok: teacher '$bad' refused: $(cat "$work/err")"
done
printf 'krótkie\n' | "$serwer" nauczyciel dodaj krotki --dir "$dir" 2>/dev/null && fail "a short password was taken"

printf 'Adam Wójcik\nEwa Łącka\n' >"$work/6t.csv"
printf 'Bożena Źdźbło\nCezary Ślązak\nDorota Nowak\n' >"$work/6b.csv"
printf '%s\n' "$pass_t" | "$serwer" klasa import "$work/6t.csv" --nauczyciel tomasz --dir "$dir" >/dev/null
printf '%s\n' "$pass_b" | "$serwer" klasa import "$work/6b.csv" --nauczyciel beata --dir "$dir" >/dev/null
# Class names are shared: another teacher's name is refused, with a word why.
if printf '%s\n' "$pass_t" | "$serwer" klasa import "$work/6b.csv" --nauczyciel tomasz --dir "$dir" >/dev/null 2>"$work/err"; then
    fail "tomasz imported a class named as beata's"
fi
grep -q 'klasa 6b już jest' "$work/err" || fail "unexpected: $(cat "$work/err")"
echo "ok: a class name taken by another teacher is refused"
ewa=$(pupil_id "$dir" 6t 'Ewa Łącka')
bozena=$(pupil_id "$dir" 6b 'Bożena Źdźbło')
# A series and a quarantined batch in each class.
for pupil in "$ewa" "$bozena"; do
    check_eq "a wrong PIN for $pupil" zly_pin \
        "$(send_batch "$dir" "$pupil" 99999999 "[$(series_json "$(new_uuid)" dzielenie 2026-03-04T08:00:00 6 Dobry 3)]")"
done

# What a teacher sees, table by table: classes, pupils, series, answers, quarantine.
seen() { # login password
    sql_as "$dir" "$1" "$2" -F ' ' <<<"
        SELECT (SELECT string_agg(nazwa, ',' ORDER BY nazwa) FROM kalkulin.klasa),
               (SELECT string_agg(nazwisko, ',' ORDER BY nazwisko) FROM kalkulin.uczen_widok),
               (SELECT count(*) FROM kalkulin.uczen),
               (SELECT count(*) FROM kalkulin.kwarantanna),
               (SELECT string_agg(login, ',') FROM kalkulin.nauczyciel);"
}
check_eq "tomasz sees" "6t Adam Wójcik,Ewa Łącka 2 1 tomasz" "$(seen tomasz "$pass_t")"
check_eq "beata sees" "6b Bożena Źdźbło,Cezary Ślązak,Dorota Nowak 3 1 beata" "$(seen beata "$pass_b")"

# Across classes: refused.
if printf '%s\n' "$pass_t" | "$serwer" eksport 6b --nauczyciel tomasz --dir "$dir" >"$work/out" 2>&1; then
    fail "tomasz exported 6b: $(cat "$work/out")"
fi
echo "ok: tomasz cannot export 6b: $(cat "$work/out")"
if printf '%s\n' "$pass_t" | "$serwer" pin 'Bożena Źdźbło' --nauczyciel tomasz --dir "$dir" >"$work/out" 2>&1; then
    fail "tomasz reset a PIN in 6b"
fi
echo "ok: tomasz cannot reset a PIN in 6b"
class_b=$(admin_sql "$dir" -c "SELECT id FROM kalkulin.klasa WHERE nazwa = '6b'")
for call in "kalkulin.ustaw_pin($bozena, '1234')" "kalkulin.dodaj_ucznia($class_b, 'X', '1234')"; do
    out=$(sql_as "$dir" tomasz "$pass_t" -c "SELECT $call" 2>&1) && fail "tomasz ran $call"
    [[ "$out" == *"42501"* ]] || fail "$call: $out"
    echo "ok: tomasz cannot run $call"
done
# A wrong teacher password gets nothing.
printf 'zle haslo\n' | "$serwer" eksport 6t --nauczyciel tomasz --dir "$dir" >/dev/null 2>&1 &&
    fail "a wrong password exported"
# Beata's class is whole after all that.
check_eq "beata sees afterwards" "6b Bożena Źdźbło,Cezary Ślązak,Dorota Nowak 3 1 beata" "$(seen beata "$pass_b")"
