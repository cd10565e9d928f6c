#!/usr/bin/env bash
# The lab login, whose password every lab machine holds, reaches no table: every
# read and write is refused (42501), and so are the teachers' functions; the
# teachers never get a PIN's hash. Every table forces row-level security, the owner
# cannot log in, every security-definer function fixes its search_path. Only TLS
# with the server's certificate checked gets a connection.
. "$(dirname "$0")/lib.sh"
dir=$(cat "$1")

expect_sqlstate() { # state, description, psql-args...
    local state=$1 what=$2 out
    shift 2
    if out=$("$@" 2>&1); then fail "$what succeeded: $out"; fi
    [[ "$out" == *"ERROR:  $state:"* ]] || fail "$what: expected SQLSTATE $state, got: $out"
    echo "ok: $what refused with $state"
}

tables=$(admin_sql "$dir" -c "SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
                               WHERE n.nspname = 'kalkulin' AND c.relkind IN ('r', 'v', 'S') ORDER BY 1")
[ "$(wc -l <<<"$tables")" -ge 8 ] || fail "too few relations: $tables"
for t in $tables; do
    expect_sqlstate 42501 "pracownia: SELECT from $t" lab_sql "$dir" -c "SELECT * FROM kalkulin.$t LIMIT 1"
done
expect_sqlstate 42501 "pracownia: INSERT into seria" lab_sql "$dir" \
    -c "INSERT INTO kalkulin.seria VALUES (gen_random_uuid(), 1, 'a', 'b', 'c', now(), 1, 1, NULL)"
expect_sqlstate 42501 "pracownia: UPDATE uczen" lab_sql "$dir" -c "UPDATE kalkulin.uczen SET zablokowany = false"
expect_sqlstate 42501 "pracownia: DELETE from kwarantanna" lab_sql "$dir" -c "DELETE FROM kalkulin.kwarantanna"
expect_sqlstate 42501 "pracownia: ustaw_pin()" lab_sql "$dir" -c "SELECT kalkulin.ustaw_pin(1, '1234')"
expect_sqlstate 42501 "pracownia: dodaj_klase()" lab_sql "$dir" -c "SELECT kalkulin.dodaj_klase('x')"
expect_sqlstate 42501 "pracownia: pgcrypto" lab_sql "$dir" -c "SELECT kalkulin_ext.gen_salt('bf')"
expect_sqlstate 42501 "pracownia: a table of its own in public" lab_sql "$dir" -c "CREATE TABLE public.t (x int)"
expect_sqlstate 42501 "teacher: pin_hash" sql_as "$dir" anna 'Hasło Anny 2026' -c "SELECT pin_hash FROM kalkulin.uczen"
# The three functions it may call work.
check_eq "pracownia: klasy() runs" 0 "$(lab_sql "$dir" -c "SELECT count(*) FROM kalkulin.klasy() WHERE false")"

unforced=$(admin_sql "$dir" -c "SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
                            WHERE n.nspname = 'kalkulin' AND c.relkind = 'r'
                              AND NOT (c.relrowsecurity AND c.relforcerowsecurity)")
check_eq "tables without forced row-level security" "" "$unforced"
check_eq "the owner can log in" f "$(admin_sql "$dir" -c "SELECT rolcanlogin FROM pg_roles WHERE rolname = 'kalkulin_owner'")"
unfixed=$(admin_sql "$dir" -c "SELECT p.proname FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                            WHERE n.nspname = 'kalkulin' AND p.prosecdef
                              AND NOT coalesce(p.proconfig::text LIKE '%search_path=%', false)")
check_eq "security definers without a fixed search_path" "" "$unfixed"
check_eq "functions pracownia may run" "klasy,uczniowie,zapisz" \
    "$(admin_sql "$dir" -c "SELECT string_agg(p.proname, ',' ORDER BY p.proname) FROM pg_proc p
                            JOIN pg_namespace n ON n.oid = p.pronamespace
                            WHERE n.nspname IN ('kalkulin', 'kalkulin_ext')
                              AND has_function_privilege('pracownia', p.oid, 'EXECUTE')")"

# Connections: only TLS, only with the server's certificate, only with the password.
expect_refused() { # what, expected text, psql command...
    local what=$1 text=$2 out
    shift 2
    if out=$("$@" 2>&1); then fail "$what: connected"; fi
    [[ "$out" == *"$text"* ]] || fail "$what: expected '$text', got: $out"
    echo "ok: $what refused"
}
pass=$(password_file "$dir" pracownia "")
trap 'rm -f "$pass"' EXIT
expect_refused "a connection without TLS" "no encryption" \
    env PGPASSFILE="$pass" psql -X -At "$(conninfo "$dir" pracownia disable)" -c "SELECT 1"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj "/CN=obcy" \
    -keyout "$dir.obcy.key" -out "$dir.obcy.crt" 2>/dev/null
expect_refused "a server certificate from another authority" "certificate verify failed" \
    env PGPASSFILE="$pass" psql -X -At "$(conninfo "$dir" pracownia) sslrootcert=$dir.obcy.crt" -c "SELECT 1"
rm -f "$dir.obcy.key" "$dir.obcy.crt"
expect_refused "a host name the certificate is not for" "does not match host name" \
    env PGPASSFILE="$pass" psql -X -At "$(conninfo "$dir" pracownia) hostaddr=$(setting "$dir" host) host=kalkulin.invalid" -c "SELECT 1"
expect_refused "a wrong password" "password authentication failed" \
    env PGPASSWORD=zle psql -X -At "$(conninfo "$dir" pracownia)" -c "SELECT 1"
check_eq "TLS with verify-full and channel binding" "t" \
    "$(lab_sql "$dir" -c "SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()")"
