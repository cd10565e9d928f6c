# Shared by the class server's tests: a real PostgreSQL started by kalkulin-serwer
# itself in a temporary folder, and clients that talk to it as the lab machines and
# the teachers do (psql over TLS, verify-full, channel binding).
#   KALKULIN_SERWER  the tool under test (the build tree's copy)
set -euo pipefail
umask 077
: "${KALKULIN_SERWER:?the path of kalkulin-serwer}"
serwer=$KALKULIN_SERWER

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}
check_eq() { # what, expected, actual
    [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
    printf 'ok: %s = %s\n' "$1" "$3"
}

# A TCP port nobody listens on now.
free_port() {
    local port
    for _ in $(seq 200); do
        port=$((20000 + RANDOM % 40000))
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            echo "$port"
            return
        fi
    done
    fail "no free port"
}

# A new server in a new temporary folder, with the teacher "$1" (password "$2").
# Prints the folder.
new_server() {
    local dir port base=${TMPDIR:-/tmp}
    # As root, the server runs as postgres, which must reach the folder.
    [ "$(id -u)" -ne 0 ] || base=/tmp
    dir=$(mktemp -d "$base/kalkulin-serwer-test.XXXXXXXX")
    for attempt in 1 2 3; do
        port=$(free_port)
        if printf '%s\n' "$2" | "$serwer" init --dir "$dir" --port "$port" --nauczyciel "$1" >"$dir.init.log" 2>&1; then
            rm -f "$dir.init.log"
            echo "$dir"
            return
        fi
        # Another process took the port in the meantime: try another.
        "$serwer" stop --dir "$dir" >/dev/null 2>&1 || true
        cat "$dir.init.log" >&2
        rm -rf "$dir" && mkdir -m 700 "$dir"
    done
    rm -rf "$dir" "$dir.init.log"
    fail "the server did not start"
}

drop_server() {
    "$serwer" stop --dir "$1" --natychmiast >/dev/null 2>&1 || true
    rm -rf "$1" "$1.init.log"
}

setting() { # dir key
    sed -n "s/^$2=//p" "$1/serwer.ini" | head -n 1
}

# psql as the cluster's superuser (through the folder's socket, as its owner).
admin_sql() { # dir, psql arguments...
    local dir=$1 owner
    shift
    owner=$(setting "$dir" wlasciciel)
    local command=(psql -X -q -At -v ON_ERROR_STOP=1 -h "$(setting "$dir" gniazdo)" -p "$(setting "$dir" port)"
                   -U "$owner" -d kalkulin "$@")
    if [ "$(id -un)" = "$owner" ]; then "${command[@]}"; else (cd / && runuser -u "$owner" -- "${command[@]}"); fi
}

# A connection string and password file for a login; the lab login's password
# comes from the folder's kalkulin.ini, as on a lab machine.
conninfo() { # dir user [sslmode]
    printf 'host=%s port=%s dbname=kalkulin user=%s sslmode=%s sslrootcert=%s channel_binding=require connect_timeout=5' \
        "$(setting "$1" host)" "$(setting "$1" port)" "$2" "${3:-verify-full}" "$1/ca.crt"
}
password_file() { # dir user password|"" -> path
    local file password=$3
    file=$(mktemp "${TMPDIR:-/tmp}/kalkulin-serwer-test-pass.XXXXXXXX")
    [ -n "$password" ] || password=$(sed -n 's/^haslo=//p' "$1/kalkulin.ini")
    password=${password//\\/\\\\}
    password=${password//:/\\:}
    printf '*:*:*:*:%s\n' "$password" >"$file"
    echo "$file"
}

# Runs SQL as a login; prints the result unaligned. SQLSTATEs appear in errors.
sql_as() { # dir user password|"" psql-arguments...
    local dir=$1 user=$2 pass status=0
    pass=$(password_file "$dir" "$user" "$3")
    shift 3
    PGPASSFILE=$pass psql -X -q -At -v ON_ERROR_STOP=1 -v VERBOSITY=verbose "$(conninfo "$dir" "$user")" "$@" || status=$?
    rm -f "$pass"
    return "$status"
}
lab_sql() { # dir psql-arguments...
    local dir=$1
    shift
    sql_as "$dir" pracownia "" "$@"
}

# A series as a lab machine sends it: uuid, trainer "Zliczanki", kind, topic, start
# (as the pupil's clock wrote it), right answers of ten, grade; its answers follow.
series_json() { # uuid topic started right grade answers
    local uuid=$1 topic=$2 started=$3 right=$4 grade=$5 answers=$6 list="" i
    for ((i = 1; i <= answers; i++)); do
        [ "$i" -gt 1 ] && list+=","
        list+="{\"pozycja\":$i,\"czas\":\"$started\",\"zadanie\":\"$i+7\",\"oczekiwana\":\"$((i + 7))\",\"podana\":\"$((i + 7))\",\"dobra\":true,\"ms\":$((1000 + i))}"
    done
    printf '{"uuid":"%s","trener":"Zliczanki","rodzaj":"zawody","temat":"%s","rozpoczeta":"%s","odpowiedzi":10,"dobre":%s,"ocena":"%s","lista":[%s]}' \
        "$uuid" "$topic" "$started" "$right" "$grade" "$list"
}
new_uuid() { cat /proc/sys/kernel/random/uuid; }

# zapisz() as the lab login: prints its answer.
send_batch() { # dir pupil pin batch-json
    lab_sql "$1" -v uczen="$2" -v serie="$4" <<<"\\set pin '$3'
SELECT kalkulin.zapisz(:'uczen'::int, :'pin', :'serie'::jsonb);"
}

pupil_id() { # dir class name
    lab_sql "$1" -v klasa="$2" -v nazwisko="$3" <<<"SELECT u.id FROM kalkulin.klasy() k, kalkulin.uczniowie(k.id) u WHERE k.nazwa = :'klasa' AND u.nazwisko = :'nazwisko';"
}
