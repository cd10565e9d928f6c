#!/usr/bin/env bash
# A class list in UTF-8 with Polish names becomes a class: given PINs are kept,
# missing ones are made (four digits) and work; the list to hand out comes as CSV
# and PDF. A bad PIN in the list imports nothing; a second import adds nobody and
# changes no PIN. The class's series come out in the pupils' own export format.
. "$(dirname "$0")/lib.sh"
dir=$(cat "$1")
anna='Hasło Anny 2026'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '\xEF\xBB\xBFImię i nazwisko;PIN\r\nŁucja Ćwiek;1234\r\nJózef Gęślą\r\n"Mikołaj Żabiński";\r\n\r\nOla Nowak-Śliwa; 0042 \r\n' >"$work/7c.csv"
printf '%s\n' "$anna" | "$serwer" klasa import "$work/7c.csv" --pdf "$work/7c.pdf" --dir "$dir" >"$work/pins.csv"
cat "$work/pins.csv"
check_eq "the list's header" "Nazwisko;PIN" "$(head -n 1 "$work/pins.csv")"
check_eq "the names" "Łucja Ćwiek,Józef Gęślą,Mikołaj Żabiński,Ola Nowak-Śliwa" \
    "$(tail -n +2 "$work/pins.csv" | cut -d';' -f1 | paste -sd,)"
pin_of() { sed -n "s/^$1;//p" "$work/pins.csv"; }
check_eq "a given PIN" 1234 "$(pin_of 'Łucja Ćwiek')"
check_eq "a given PIN with blanks" 0042 "$(pin_of 'Ola Nowak-Śliwa')"
for name in 'Józef Gęślą' 'Mikołaj Żabiński'; do
    [[ "$(pin_of "$name")" =~ ^[0-9]{4}$ ]] || fail "no PIN made for $name"
    check_eq "the made PIN of $name works" ok \
        "$(send_batch "$dir" "$(pupil_id "$dir" 7c "$name")" "$(pin_of "$name")" '[]')"
done
# The PDF holds every name with its PIN.
pdftotext "$work/7c.pdf" "$work/7c.txt"
while IFS=';' read -r name pin; do
    grep -qF "$name" "$work/7c.txt" || fail "the PDF misses $name"
    grep -qF "PIN: $pin" "$work/7c.txt" || fail "the PDF misses the PIN of $name"
done < <(tail -n +2 "$work/pins.csv")
echo "ok: the PDF lists every pupil with the PIN"

# A bad PIN anywhere: nothing is imported.
printf 'Anna Kowalska;1234\nPiotr Zły;12a4\n' >"$work/7d.csv"
printf '%s\n' "$anna" | "$serwer" klasa import "$work/7d.csv" --dir "$dir" >/dev/null 2>&1 && fail "a bad PIN was taken"
check_eq "classes made from a bad list" 0 "$(admin_sql "$dir" -c "SELECT count(*) FROM kalkulin.klasa WHERE nazwa = '7d'")"
# Again: nobody new, no PIN changed.
printf '%s\n' "$anna" | "$serwer" klasa import "$work/7c.csv" --pdf "$work/again.pdf" --dir "$dir" >"$work/again.csv"
check_eq "lines handed out again" 5 "$(wc -l <"$work/again.csv")"
check_eq "PINs handed out again" "" "$(tail -n +2 "$work/again.csv" | cut -d';' -f2 | tr -d '\n')"
check_eq "pupils after the second import" 4 \
    "$(admin_sql "$dir" -c "SELECT count(*) FROM kalkulin.uczen u JOIN kalkulin.klasa k ON k.id = u.klasa_id WHERE k.nazwa = '7c'")"
check_eq "the given PIN after the second import" ok \
    "$(send_batch "$dir" "$(pupil_id "$dir" 7c 'Łucja Ćwiek')" 1234 '[]')"

# The export: three series of two pupils.
lucja=$(pupil_id "$dir" 7c 'Łucja Ćwiek')
jozef=$(pupil_id "$dir" 7c 'Józef Gęślą')
series() { # started kind topic answers right grade
    printf '{"uuid":"%s","trener":"Zliczanki","rodzaj":"%s","temat":"%s","rozpoczeta":"%s","odpowiedzi":%s,"dobre":%s,"ocena":"%s","lista":[]}' \
        "$(new_uuid)" "$2" "$3" "$1" "$4" "$5" "$6"
}
check_eq "Łucja's series" ok "$(send_batch "$dir" "$lucja" 1234 "[$(series 2026-03-03T09:00:00 zawody 'do 100' 10 10 Celujący),$(series 2026-03-02T11:00:00 zawody 'do 20; z przekroczeniem' 10 7 Dobry)]")"
check_eq "Józef's series" ok "$(send_batch "$dir" "$jozef" "$(pin_of 'Józef Gęślą')" "[$(series 2026-03-02T10:15:30 trening dodawanie 3 2 '')]")"
printf '%s\n' "$anna" | "$serwer" eksport 7c --dir "$dir" >"$work/7c-export.csv"
printf '\xEF\xBB\xBFData;Uczeń;Ćwiczenie;Tryb;Temat;Odpowiedzi;Dobre;Procent dobrych;Ocena\r
2026-03-02 10:15:30;Józef Gęślą;Zliczanki;trening;dodawanie;3;2;67%%;\r
2026-03-02 11:00:00;Łucja Ćwiek;Zliczanki;zawody;"do 20; z przekroczeniem";10;7;70%%;Dobry\r
2026-03-03 09:00:00;Łucja Ćwiek;Zliczanki;zawody;do 100;10;10;100%%;Celujący\r
' >"$work/expected.csv"
diff "$work/expected.csv" "$work/7c-export.csv" || fail "the export differs"
echo "ok: the export"
cat "$work/7c-export.csv"

# Names are data, never SQL: a class and pupils named like statements.
odd_class="7e'; DROP TABLE kalkulin.seria; --"
printf '%s\n' "Jan O'Brien-Łęcki" "Robert') DELETE FROM kalkulin.uczen --" >"$work/odd.csv"
printf '%s\n' "$anna" | "$serwer" klasa import "$work/odd.csv" --klasa "$odd_class" --dir "$dir" >"$work/odd-pins.csv" 2>/dev/null
check_eq "pupils of the oddly named class" "Jan O'Brien-Łęcki|Robert') DELETE FROM kalkulin.uczen --" \
    "$(lab_sql "$dir" -v k="$odd_class" <<<"SELECT string_agg(u.nazwisko, '|' ORDER BY u.nazwisko) FROM kalkulin.klasy() c, kalkulin.uczniowie(c.id) u WHERE c.nazwa = :'k'")"
check_eq "the oddly named class exports" 1 \
    "$(printf '%s\n' "$anna" | "$serwer" eksport "$odd_class" --dir "$dir" | wc -l)"
new_pin=$(printf '%s\n' "$anna" | "$serwer" pin "Jan O'Brien-Łęcki" --klasa "$odd_class" --dir "$dir" | tail -n 1)
check_eq "a new PIN for an odd name works" ok \
    "$(send_batch "$dir" "$(pupil_id "$dir" "$odd_class" "Jan O'Brien-Łęcki")" "${new_pin##*;}" '[]')"
check_eq "series and pupils still there" "3 6" \
    "$(admin_sql "$dir" -F ' ' -v odd="$odd_class" <<<"SELECT (SELECT count(*) FROM kalkulin.seria s JOIN kalkulin.uczen u ON u.id = s.uczen_id JOIN kalkulin.klasa k ON k.id = u.klasa_id WHERE k.nazwa = '7c'), (SELECT count(*) FROM kalkulin.uczen u JOIN kalkulin.klasa k ON k.id = u.klasa_id WHERE k.nazwa IN ('7c', :'odd'))")"
