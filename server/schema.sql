-- The class database: a teacher's classes, their pupils and the series the lab
-- machines send. Loaded by `kalkulin-serwer init` as the cluster's superuser into
-- the database `kalkulin`:
--     psql -v ON_ERROR_STOP=1 -d kalkulin -f schema.sql
--
-- Roles:
--   kalkulin_owner       owns every object; cannot log in.
--   kalkulin_nauczyciel  the group of the teachers' logins; each teacher reads only
--                        the rows of their own classes (policies on current_user).
--   pracownia            the one login of every lab machine. Its password is written
--                        into every machine's kalkulin.ini, so it is treated as
--                        public: it holds no right on any table, only EXECUTE on
--                        klasy(), uczniowie() and zapisz().
-- Every table has row-level security enabled and forced, so even the owner sees
-- rows only through a policy. PINs are kept only as bcrypt hashes.

\set ON_ERROR_STOP 1
BEGIN;

DO $roles$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'kalkulin_owner') THEN
        CREATE ROLE kalkulin_owner NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'kalkulin_nauczyciel') THEN
        CREATE ROLE kalkulin_nauczyciel NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'pracownia') THEN
        CREATE ROLE pracownia LOGIN;
    END IF;
END
$roles$;
ALTER ROLE kalkulin_owner NOLOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOBYPASSRLS;
ALTER ROLE kalkulin_nauczyciel NOLOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOBYPASSRLS;
ALTER ROLE pracownia LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOBYPASSRLS NOINHERIT CONNECTION LIMIT 80;

-- Nobody but the groups below reaches this database, and nobody creates anything
-- in the public schema.
DO $db$
BEGIN
    EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO pracownia, kalkulin_nauczyciel', current_database());
END
$db$;
REVOKE ALL ON SCHEMA public FROM PUBLIC;

-- pgcrypto (crypt, gen_salt) in a schema of its own that only the owner uses.
CREATE SCHEMA kalkulin_ext AUTHORIZATION kalkulin_owner;
REVOKE ALL ON SCHEMA kalkulin_ext FROM PUBLIC;
CREATE EXTENSION pgcrypto SCHEMA kalkulin_ext;
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA kalkulin_ext FROM PUBLIC;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kalkulin_ext TO kalkulin_owner;

CREATE SCHEMA kalkulin AUTHORIZATION kalkulin_owner;
REVOKE ALL ON SCHEMA kalkulin FROM PUBLIC;
GRANT USAGE ON SCHEMA kalkulin TO pracownia, kalkulin_nauczyciel;

SET ROLE kalkulin_owner;
ALTER DEFAULT PRIVILEGES IN SCHEMA kalkulin REVOKE EXECUTE ON FUNCTIONS FROM PUBLIC;

CREATE TABLE kalkulin.nauczyciel (
    login text PRIMARY KEY
);

CREATE TABLE kalkulin.klasa (
    id serial PRIMARY KEY,
    nazwa text NOT NULL UNIQUE CHECK (nazwa <> ''),
    nauczyciel text NOT NULL REFERENCES kalkulin.nauczyciel
);

CREATE TABLE kalkulin.uczen (
    id serial PRIMARY KEY,
    klasa_id int NOT NULL REFERENCES kalkulin.klasa,
    nazwisko text NOT NULL CHECK (nazwisko <> ''),
    pin_hash text NOT NULL,
    zle_proby int NOT NULL DEFAULT 0,
    zablokowany boolean NOT NULL DEFAULT false,
    UNIQUE (klasa_id, nazwisko)
);

CREATE TABLE kalkulin.seria (
    uuid uuid PRIMARY KEY,
    uczen_id int NOT NULL REFERENCES kalkulin.uczen,
    trener text NOT NULL,
    rodzaj text NOT NULL,
    temat text NOT NULL,
    rozpoczeta timestamptz NOT NULL,
    odpowiedzi int NOT NULL,
    dobre int NOT NULL,
    ocena text,
    otrzymana timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX seria_ucznia ON kalkulin.seria (uczen_id, rozpoczeta);

CREATE TABLE kalkulin.odpowiedz (
    seria_uuid uuid REFERENCES kalkulin.seria ON DELETE CASCADE,
    pozycja int,
    czas timestamptz NOT NULL,
    zadanie text NOT NULL,
    oczekiwana text NOT NULL,
    podana text NOT NULL,
    dobra boolean NOT NULL,
    ms int NOT NULL,
    PRIMARY KEY (seria_uuid, pozycja)
);

-- Batches sent with a wrong PIN or for a locked pupil, kept as they came.
CREATE TABLE kalkulin.kwarantanna (
    id bigserial PRIMARY KEY,
    uczen_id int REFERENCES kalkulin.uczen,
    otrzymana timestamptz DEFAULT now(),
    dane jsonb NOT NULL
);

-- A pupil as the teacher sees them: everything but the PIN's hash.
CREATE VIEW kalkulin.uczen_widok WITH (security_invoker = true) AS
    SELECT id, klasa_id, nazwisko, zle_proby, zablokowany FROM kalkulin.uczen;

-- Row-level security, forced also on the owner. The owner (that is, the functions
-- below) sees every row; a teacher sees the rows of their own classes.
ALTER TABLE kalkulin.nauczyciel ENABLE ROW LEVEL SECURITY;
ALTER TABLE kalkulin.nauczyciel FORCE ROW LEVEL SECURITY;
ALTER TABLE kalkulin.klasa ENABLE ROW LEVEL SECURITY;
ALTER TABLE kalkulin.klasa FORCE ROW LEVEL SECURITY;
ALTER TABLE kalkulin.uczen ENABLE ROW LEVEL SECURITY;
ALTER TABLE kalkulin.uczen FORCE ROW LEVEL SECURITY;
ALTER TABLE kalkulin.seria ENABLE ROW LEVEL SECURITY;
ALTER TABLE kalkulin.seria FORCE ROW LEVEL SECURITY;
ALTER TABLE kalkulin.odpowiedz ENABLE ROW LEVEL SECURITY;
ALTER TABLE kalkulin.odpowiedz FORCE ROW LEVEL SECURITY;
ALTER TABLE kalkulin.kwarantanna ENABLE ROW LEVEL SECURITY;
ALTER TABLE kalkulin.kwarantanna FORCE ROW LEVEL SECURITY;

CREATE POLICY wlasciciel ON kalkulin.nauczyciel TO kalkulin_owner USING (true) WITH CHECK (true);
CREATE POLICY wlasciciel ON kalkulin.klasa TO kalkulin_owner USING (true) WITH CHECK (true);
CREATE POLICY wlasciciel ON kalkulin.uczen TO kalkulin_owner USING (true) WITH CHECK (true);
CREATE POLICY wlasciciel ON kalkulin.seria TO kalkulin_owner USING (true) WITH CHECK (true);
CREATE POLICY wlasciciel ON kalkulin.odpowiedz TO kalkulin_owner USING (true) WITH CHECK (true);
CREATE POLICY wlasciciel ON kalkulin.kwarantanna TO kalkulin_owner USING (true) WITH CHECK (true);

CREATE POLICY nauczyciel ON kalkulin.nauczyciel FOR SELECT TO kalkulin_nauczyciel
    USING (login = current_user);
CREATE POLICY nauczyciel ON kalkulin.klasa FOR SELECT TO kalkulin_nauczyciel
    USING (nauczyciel = current_user);
CREATE POLICY nauczyciel ON kalkulin.uczen FOR SELECT TO kalkulin_nauczyciel
    USING (EXISTS (SELECT FROM kalkulin.klasa k WHERE k.id = klasa_id AND k.nauczyciel = current_user));
CREATE POLICY nauczyciel ON kalkulin.seria FOR SELECT TO kalkulin_nauczyciel
    USING (EXISTS (SELECT FROM kalkulin.uczen u JOIN kalkulin.klasa k ON k.id = u.klasa_id
                   WHERE u.id = uczen_id AND k.nauczyciel = current_user));
CREATE POLICY nauczyciel ON kalkulin.odpowiedz FOR SELECT TO kalkulin_nauczyciel
    USING (EXISTS (SELECT FROM kalkulin.seria s JOIN kalkulin.uczen u ON u.id = s.uczen_id
                   JOIN kalkulin.klasa k ON k.id = u.klasa_id
                   WHERE s.uuid = seria_uuid AND k.nauczyciel = current_user));
CREATE POLICY nauczyciel ON kalkulin.kwarantanna FOR SELECT TO kalkulin_nauczyciel
    USING (EXISTS (SELECT FROM kalkulin.uczen u JOIN kalkulin.klasa k ON k.id = u.klasa_id
                   WHERE u.id = uczen_id AND k.nauczyciel = current_user));

GRANT SELECT ON kalkulin.nauczyciel, kalkulin.klasa, kalkulin.seria, kalkulin.odpowiedz, kalkulin.kwarantanna
    TO kalkulin_nauczyciel;
GRANT SELECT (id, klasa_id, nazwisko, zle_proby, zablokowany) ON kalkulin.uczen TO kalkulin_nauczyciel;
GRANT SELECT ON kalkulin.uczen_widok TO kalkulin_nauczyciel;

-- --- the lab machines --------------------------------------------------------------

-- Every class, by name.
CREATE FUNCTION kalkulin.klasy() RETURNS TABLE (id int, nazwa text)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = kalkulin, pg_temp
AS $$ SELECT k.id, k.nazwa FROM kalkulin.klasa k ORDER BY k.nazwa, k.id $$;

-- A class's pupils, by name: their ids and names only.
CREATE FUNCTION kalkulin.uczniowie(p_klasa int) RETURNS TABLE (id int, nazwisko text)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = kalkulin, pg_temp
AS $$ SELECT u.id, u.nazwisko FROM kalkulin.uczen u WHERE u.klasa_id = p_klasa ORDER BY u.nazwisko, u.id $$;

-- Saves a batch of finished series of one pupil, in one transaction. A series whose
-- uuid is already here is skipped with its answers, so a batch sent again (after a
-- lost reply, a broken connection, a restarted server) adds nothing. A wrong PIN
-- puts the batch into quarantine and counts the try; the fifth wrong try in a row
-- locks the pupil until their teacher sets a new PIN; a locked pupil's batches go
-- to quarantine too. Returns 'ok', 'zly_pin' or 'zablokowany'.
CREATE FUNCTION kalkulin.zapisz(p_uczen int, p_pin text, p_serie jsonb) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = kalkulin, kalkulin_ext, pg_temp
AS $$
DECLARE
    pupil kalkulin.uczen%ROWTYPE;
BEGIN
    IF p_serie IS NULL OR jsonb_typeof(p_serie) <> 'array' THEN
        RAISE EXCEPTION 'p_serie musi być tablicą JSON' USING ERRCODE = '22023';
    END IF;
    -- The row lock orders concurrent batches of one pupil, so that wrong tries are
    -- counted one by one.
    SELECT * INTO pupil FROM kalkulin.uczen WHERE id = p_uczen FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'nie ma ucznia %', p_uczen USING ERRCODE = 'P0002';
    END IF;
    IF pupil.zablokowany THEN
        INSERT INTO kalkulin.kwarantanna (uczen_id, dane) VALUES (p_uczen, p_serie);
        RETURN 'zablokowany';
    END IF;
    IF p_pin IS NULL OR kalkulin_ext.crypt(p_pin, pupil.pin_hash) IS DISTINCT FROM pupil.pin_hash THEN
        UPDATE kalkulin.uczen SET zle_proby = zle_proby + 1, zablokowany = zle_proby + 1 >= 5
            WHERE id = p_uczen;
        INSERT INTO kalkulin.kwarantanna (uczen_id, dane) VALUES (p_uczen, p_serie);
        RETURN 'zly_pin';
    END IF;
    IF pupil.zle_proby <> 0 THEN
        UPDATE kalkulin.uczen SET zle_proby = 0 WHERE id = p_uczen;
    END IF;

    INSERT INTO kalkulin.seria (uuid, uczen_id, trener, rodzaj, temat, rozpoczeta, odpowiedzi, dobre, ocena)
        SELECT (s ->> 'uuid')::uuid, p_uczen, s ->> 'trener', s ->> 'rodzaj', s ->> 'temat',
               (s ->> 'rozpoczeta')::timestamptz, (s ->> 'odpowiedzi')::int, (s ->> 'dobre')::int,
               NULLIF(s ->> 'ocena', '')
        FROM jsonb_array_elements(p_serie) AS s
        ON CONFLICT (uuid) DO NOTHING;
    -- Answers only ever join a series of this pupil.
    INSERT INTO kalkulin.odpowiedz (seria_uuid, pozycja, czas, zadanie, oczekiwana, podana, dobra, ms)
        SELECT se.uuid, (a ->> 'pozycja')::int, (a ->> 'czas')::timestamptz, a ->> 'zadanie',
               a ->> 'oczekiwana', a ->> 'podana', (a ->> 'dobra')::boolean, (a ->> 'ms')::int
        FROM jsonb_array_elements(p_serie) AS s
        JOIN kalkulin.seria se ON se.uuid = (s ->> 'uuid')::uuid AND se.uczen_id = p_uczen
        CROSS JOIN LATERAL jsonb_array_elements(COALESCE(s -> 'lista', '[]'::jsonb)) AS a
        ON CONFLICT DO NOTHING;
    RETURN 'ok';
END
$$;

-- --- the teachers ----------------------------------------------------------------
-- These run as the owner; the teacher is the login of the session.

-- A new class of the calling teacher; returns its id.
CREATE FUNCTION kalkulin.dodaj_klase(p_nazwa text) RETURNS int
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = kalkulin, pg_temp
AS $$
DECLARE
    new_id int;
BEGIN
    IF NOT EXISTS (SELECT FROM kalkulin.nauczyciel WHERE login = session_user) THEN
        RAISE EXCEPTION 'brak nauczyciela %', session_user USING ERRCODE = '42501';
    END IF;
    IF EXISTS (SELECT FROM kalkulin.klasa WHERE nazwa = p_nazwa) THEN
        RAISE EXCEPTION 'klasa % już jest (nazwy klas są wspólne dla wszystkich nauczycieli)', p_nazwa
            USING ERRCODE = '23505';
    END IF;
    INSERT INTO kalkulin.klasa (nazwa, nauczyciel) VALUES (p_nazwa, session_user) RETURNING id INTO new_id;
    RETURN new_id;
END
$$;

-- Checks that the pupil is in a class of the calling teacher.
CREATE FUNCTION kalkulin.sprawdz_ucznia(p_uczen int) RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = kalkulin, pg_temp
AS $$
BEGIN
    IF NOT EXISTS (SELECT FROM kalkulin.uczen u JOIN kalkulin.klasa k ON k.id = u.klasa_id
                   WHERE u.id = p_uczen AND k.nauczyciel = session_user) THEN
        RAISE EXCEPTION 'uczeń % nie jest w klasie nauczyciela %', p_uczen, session_user USING ERRCODE = '42501';
    END IF;
END
$$;

-- A new pupil in a class of the calling teacher with the PIN given (4 to 8 digits);
-- returns the pupil's id, or NULL when the class already has a pupil of that name.
CREATE FUNCTION kalkulin.dodaj_ucznia(p_klasa int, p_nazwisko text, p_pin text) RETURNS int
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = kalkulin, kalkulin_ext, pg_temp
AS $$
DECLARE
    new_id int;
BEGIN
    IF NOT EXISTS (SELECT FROM kalkulin.klasa WHERE id = p_klasa AND nauczyciel = session_user) THEN
        RAISE EXCEPTION 'klasa % nie należy do nauczyciela %', p_klasa, session_user USING ERRCODE = '42501';
    END IF;
    IF p_pin IS NULL OR p_pin !~ '^[0-9]{4,8}$' THEN
        RAISE EXCEPTION 'PIN to od 4 do 8 cyfr' USING ERRCODE = '22023';
    END IF;
    INSERT INTO kalkulin.uczen (klasa_id, nazwisko, pin_hash)
        VALUES (p_klasa, btrim(p_nazwisko), crypt(p_pin, gen_salt('bf', 8)))
        ON CONFLICT (klasa_id, nazwisko) DO NOTHING
        RETURNING id INTO new_id;
    RETURN new_id;
END
$$;

-- A new PIN for a pupil of the calling teacher: unlocks them and clears the count
-- of wrong tries.
CREATE FUNCTION kalkulin.ustaw_pin(p_uczen int, p_pin text) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = kalkulin, kalkulin_ext, pg_temp
AS $$
BEGIN
    PERFORM kalkulin.sprawdz_ucznia(p_uczen);
    IF p_pin IS NULL OR p_pin !~ '^[0-9]{4,8}$' THEN
        RAISE EXCEPTION 'PIN to od 4 do 8 cyfr' USING ERRCODE = '22023';
    END IF;
    UPDATE kalkulin.uczen SET pin_hash = crypt(p_pin, gen_salt('bf', 8)), zle_proby = 0, zablokowany = false
        WHERE id = p_uczen;
END
$$;

REVOKE ALL ON ALL FUNCTIONS IN SCHEMA kalkulin FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kalkulin.klasy(), kalkulin.uczniowie(int), kalkulin.zapisz(int, text, jsonb)
    TO pracownia;
GRANT EXECUTE ON FUNCTION kalkulin.dodaj_klase(text), kalkulin.dodaj_ucznia(int, text, text),
    kalkulin.ustaw_pin(int, text), kalkulin.sprawdz_ucznia(int) TO kalkulin_nauczyciel;

RESET ROLE;
COMMIT;
