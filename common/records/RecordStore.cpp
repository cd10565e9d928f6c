/*
 * Keeps the pupil's records in an SQLite file through a Qt SQL connection of its own, which each
 * public request opens on first use through open(). open() makes the folder, then openFile() opens
 * the file in write-ahead-log mode, runs a quick check and sets a damaged file aside once, and
 * migrate() runs the kMigrations steps the file still lacks. Each failure is stored by fail() as a
 * reason for the pupil in problem_, and gaveUp_ marks faults that retrying cannot cure, so later
 * open() calls return false at once. record() writes one answer with its series and notebook entry
 * in one transaction and retries briefly while the file is busy. The class requests read closed,
 * unsent series and mark them sent.
 */
#include "RecordStore.h"
#include "common/ui/qtext.h"
#include "connection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <initializer_list>
#include <pwd.h>
#include <unistd.h>

namespace kalkulin::records {

using ui::toQt;

namespace {

// The schema, one step a version. A step runs in one transaction with the record of
// its version, so a file is always at one version or the next. Types and statements
// are those SQLite and PostgreSQL share.
const std::initializer_list<std::initializer_list<const char*>> kMigrations = {
    {
        "CREATE TABLE series ("
        " id TEXT PRIMARY KEY,"
        " pupil TEXT NOT NULL,"
        " trainer TEXT NOT NULL,"
        " kind TEXT NOT NULL,"
        " topic TEXT NOT NULL,"
        " started_at TEXT NOT NULL,"
        " answers INTEGER NOT NULL DEFAULT 0,"
        " right_answers INTEGER NOT NULL DEFAULT 0,"
        " grade TEXT)",
        "CREATE INDEX series_by_pupil ON series (pupil, started_at)",
        "CREATE TABLE answer ("
        " series_id TEXT NOT NULL REFERENCES series (id),"
        " position INTEGER NOT NULL,"
        " answered_at TEXT NOT NULL,"
        " task TEXT NOT NULL,"
        " expected TEXT NOT NULL,"
        " given TEXT NOT NULL,"
        " is_right INTEGER NOT NULL,"
        " millis INTEGER NOT NULL,"
        " PRIMARY KEY (series_id, position))",
        "CREATE TABLE mistake ("
        " pupil TEXT NOT NULL,"
        " trainer TEXT NOT NULL,"
        " task TEXT NOT NULL,"
        " expected TEXT NOT NULL,"
        " since TEXT NOT NULL,"
        " right_on TEXT,"
        " PRIMARY KEY (pupil, trainer, task))",
    },
    {
        // The class: a series is sent once it is closed (ten answers, a grade, or
        // the trainer left it), and remembered as sent, so that it is sent once.
        "ALTER TABLE series ADD COLUMN closed INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE series ADD COLUMN sent_at TEXT",
        "CREATE INDEX series_unsent ON series (pupil, sent_at)",
    },
};

// SQLite's result codes the records tell apart.
enum : int {
    // These are the primary SQLite result codes; codeOf() reduces extended codes to them.
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADatabase = 26
};

// open() and record() compare problem_ with this text to decide whether another try may help, so
// every busy or locked failure has to come through here.
QString busyReason() {
    return QStringLiteral("plik wyników jest zajęty przez inny program");
}

int codeOf(const QSqlError& error) {
    // The native code may be an extended SQLite code, whose low byte is the primary code: 261
    // (busy while recovering) gives 261 & 0xff = 5, kBusy. An empty or non-numeric code gives 0,
    // which falls to the default reason.
    return error.nativeErrorCode().toInt() & 0xff;
}

// Only these two codes let openFile() treat the file as damaged and move it aside; other faults
// leave the file where it is.
bool damaged(const QSqlError& error) {
    const int code = codeOf(error);
    return code == kCorrupt || code == kNotADatabase;
}

// Maps an error to the reason fail() stores for the pupil; codes not listed carry the driver's own
// text after a fixed prefix.
QString reasonOf(const QSqlError& error) {
    switch (codeOf(error)) {
    case kFull: return QStringLiteral("na dysku brakuje miejsca");
    case kBusy:
    case kLocked: return busyReason();
    case kReadOnly:
    case kCantOpen: return QStringLiteral("do folderu wyników nie można pisać");
    case kCorrupt:
    case kNotADatabase: return QStringLiteral("plik wyników jest uszkodzony");
    default: return QStringLiteral("baza wyników zgłosiła błąd: ") + error.text();
    }
}

// A NULL column, such as a series with no grade, becomes an empty string.
std::string text(const QVariant& value) {
    return value.toString().toStdString();
}

// A statement with its values bound in order; `ok` tells whether it ran.
struct Statement {
    QSqlQuery query;
    bool ok;
    // Prepares, binds by position and runs in the constructor, and a failed prepare skips exec().
    // The query stays usable afterwards for next(), value() and lastError().
    Statement(const QSqlDatabase& db, const char* sql, std::initializer_list<QVariant> values) : query(db) {
        ok = query.prepare(QString::fromLatin1(sql));
        for (const QVariant& value : values) query.addBindValue(value);
        ok = ok && query.exec();
    }
};

} // namespace

// Tries the GECOS field up to its first comma, then the login from the password database, then
// $USER, and finally a fixed fallback name.
std::string desktopUser() {
    if (const passwd* user = getpwuid(getuid())) {
        const std::string gecos = user->pw_gecos ? user->pw_gecos : "";
        // With no comma, find() gives npos and substr() keeps the whole field; "Full
        // Name,Room,Phone" gives "Full Name".
        const std::string fullName = gecos.substr(0, gecos.find(','));
        if (!fullName.empty()) return fullName;
        if (user->pw_name && *user->pw_name) return user->pw_name;
    }
    const QString login = qEnvironmentVariable("USER");
    return login.isEmpty() ? "uczeń" : login.toStdString();
}

// The connection name includes this object's address, so two stores in one process use separate Qt
// SQL connections. Nothing is opened here.
RecordStore::RecordStore(QString file, std::string pupil, const Calendar& calendar)
    : file_(std::move(file)), pupil_(std::move(pupil)), calendar_(&calendar),
      connection_(QStringLiteral("kalkulin-records-%1").arg(reinterpret_cast<quintptr>(this))) {}

RecordStore::~RecordStore() {
    close();
}

// There is one version per step, so with the two steps above, a file this code finishes is at
// version 2.
int RecordStore::schemaVersion() {
    return static_cast<int>(kMigrations.size());
}

// Only stores the reason. It neither closes the store nor sets gaveUp_; the callers decide that.
void RecordStore::fail(const QString& why) {
    problem_ = why;
}

// Passes the connection name to removeConnection and clears open_, so the next request goes
// through open() again. gaveUp_ is kept.
void RecordStore::close() {
    removeConnection(connection_);
    open_ = false;
}

// Returns at once when the store is already open, or when an earlier fault was final.
bool RecordStore::open() {
    if (open_) return true;
    if (gaveUp_) return false;
    if (!QDir().mkpath(QFileInfo(file_).absolutePath())) {
        fail(QStringLiteral("nie można utworzyć folderu wyników"));
        gaveUp_ = true;
        return false;
    }
    // Two programs meeting a new file at once may find it busy while the other one
    // switches it to the log or makes the schema: a few short tries, then give up
    // for this answer.
    for (int attempt = 0;; ++attempt) {
        // Cleared so the busy test below judges only this attempt's reason.
        problem_.clear();
        const bool opened = openFile();
        // A file that opened but could not be migrated is closed, so the next try starts from a
        // fresh connection.
        open_ = opened && migrate();
        if (open_) return true;
        if (opened) close();
        // Only the busy reason is retried: at most five tries with four 20 ms pauses, plus each
        // try's own busy timeout.
        if (gaveUp_ || attempt == 4 || problem_ != busyReason()) return false;
        QThread::msleep(20);
    }
}

// Opens the file as a database in write-ahead-log mode and checks it; a damaged file
// is set aside and a new one started in its place.
bool RecordStore::openFile() {
    // There are at most two passes. The second runs only after a damaged file was moved away, and
    // it opens the new, empty file.
    for (int attempt = 0; attempt < 2; ++attempt) {
        enum class Outcome { Sound, Failed, Damaged } outcome = Outcome::Failed;
        {
            // db lives only inside this block, so no handle to the connection is left when close()
            // removes it below.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
            db.setDatabaseName(file_);
            // Another writer holds the file for a millisecond or two; one that holds it
            // longer costs this answer, not a frozen window.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=250"));
            if (db.open()) {
                // Every commit goes to the log at once, so a program killed keeps every
                // answer committed; the log reaches the disk at checkpoints, which keeps
                // the check of an answer quick on a slow disk.
                Statement(db, "PRAGMA synchronous=NORMAL", {});
                Statement wal(db, "PRAGMA journal_mode=WAL", {});
                const bool walOn =
                    wal.ok && wal.query.next() && wal.query.value(0).toString() == QLatin1String("wal");
                // The error kept is that of the last check that ran, so the outcome below is
                // judged on the step where opening stopped.
                QSqlError error = wal.query.lastError();
                bool sound = walOn;
                if (sound) {
                    Statement check(db, "PRAGMA quick_check", {});
                    sound = check.ok && check.query.next() &&
                            check.query.value(0).toString() == QLatin1String("ok");
                    error = check.query.lastError();
                }
                // SQLite enforces foreign keys per connection, so each opening turns them on. From
                // then on an answer row needs its series row.
                if (sound) sound = Statement(db, "PRAGMA foreign_keys=ON", {}).ok;
                if (sound) {
                    outcome = Outcome::Sound;
                } else {
                    // A check that ran and found faults, or a file SQLite does not know.
                    outcome = (walOn && error.type() == QSqlError::NoError) || damaged(error)
                                  ? Outcome::Damaged
                                  : Outcome::Failed;
                    // The file is Damaged when WAL came on and the check ran without error but did
                    // not answer "ok", or when SQLite calls it corrupt or not a database. Any
                    // other fault is Failed and reported by its code.
                    fail(outcome == Outcome::Damaged ? QStringLiteral("plik wyników jest uszkodzony")
                                                     : reasonOf(error));
                }
            } else {
                fail(reasonOf(db.lastError()));
                // A file that cannot be opened or written is a final fault: gaveUp_ stops later
                // requests from trying again.
                if (codeOf(db.lastError()) == kCantOpen || codeOf(db.lastError()) == kReadOnly)
                    gaveUp_ = true;
            }
        }
        if (outcome == Outcome::Sound) return true;
        close();
        // A second pass happens only after a Damaged result on the first pass and a successful
        // move. A file found damaged on the second pass is reported and left in place.
        if (outcome != Outcome::Damaged || attempt > 0 || !moveDamagedFile()) return false;
    }
    return false;
}

// The damaged file and its log are renamed, never overwritten: "wyniki.sqlite" becomes
// "wyniki.sqlite.uszkodzony-20260302-081500".
bool RecordStore::moveDamagedFile() {
    // The stamp is local time to the second. If the name is already taken, -2, -3 and so on are
    // added, so a second damaged file in the same second gets "...-081500-2".
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = file_ + QStringLiteral(".uszkodzony-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = file_ + QStringLiteral(".uszkodzony-") + stamp + QLatin1Char('-') + QString::number(n);
    // If the main file cannot be renamed, nothing else is moved, and the store gives up for good.
    if (!QFile::rename(file_, target)) {
        fail(QStringLiteral("plik wyników jest uszkodzony i nie można go odłożyć"));
        gaveUp_ = true;
        return false;
    }
    // The log and shared-memory files take the same new name, so they stay next to the file they
    // belong to.
    for (const char* part : {"-wal", "-shm"})
        if (QFileInfo::exists(file_ + QLatin1String(part)))
            QFile::rename(file_ + QLatin1String(part), target + QLatin1String(part));
    // setAside() reports this name from now on; the new file at file_ starts empty.
    setAside_ = target;
    return true;
}

bool RecordStore::migrate() {
    // false: openFile() has already opened the connection, and this call only fetches it.
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (Statement made(db, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)", {});
        !made.ok) {
        fail(reasonOf(made.query.lastError()));
        return false;
    }
    int version = 0;
    {
        // MAX over an empty table is NULL, which toInt() turns into 0, so a new file starts at
        // version 0 and runs every step.
        Statement current(db, "SELECT MAX(version) FROM schema_version", {});
        if (!current.ok || !current.query.next()) {
            fail(reasonOf(current.query.lastError()));
            return false;
        }
        version = current.query.value(0).toInt();
    }
    // A file from a newer schema is left untouched, and gaveUp_ stops any further tries.
    if (version > schemaVersion()) {
        fail(QStringLiteral("plik wyników pochodzi z nowszej wersji programu"));
        gaveUp_ = true;
        return false;
    }
    if (version == schemaVersion()) return true;
    // Two programs may meet a new file at once: the steps run in one transaction
    // that first takes the write lock, then reads the version again, so only one
    // of them makes the schema and the other finds it made.
    QSqlError error;
    // A failed begin is kept in error, so run() below does nothing and the rollback branch reports
    // it.
    if (!db.transaction()) error = db.lastError();
    // Once error is set, every later statement is skipped, so the first failure is the one
    // reported.
    const auto run = [&](const char* sql, std::initializer_list<QVariant> values) {
        if (error.isValid()) return;
        if (Statement s(db, sql, values); !s.ok) error = s.query.lastError();
    };
    // This statement changes no row but makes the transaction a writer. A second program therefore
    // waits here, up to its busy timeout, until the first one commits.
    run("UPDATE schema_version SET version = version WHERE version < 0", {});
    if (!error.isValid()) {
        // The version is read again under the lock. If the other program raised it meanwhile, the
        // loop skips the steps it already ran.
        Statement again(db, "SELECT MAX(version) FROM schema_version", {});
        if (again.ok && again.query.next())
            version = again.query.value(0).toInt();
        else
            error = again.query.lastError();
    }
    // Steps count from 1, and those at or below the file's version are skipped. From version 1,
    // only the second step and the row with version 2 are written.
    int step = 0;
    for (const auto& statements : kMigrations) {
        if (++step <= version) continue;
        for (const char* sql : statements) run(sql, {});
        run("INSERT INTO schema_version (version) VALUES (?)", {step});
    }
    // The commit runs only if every statement succeeded. Otherwise everything since the begin is
    // rolled back, tables and version rows alike.
    if (!error.isValid() && !db.commit()) error = db.lastError();
    if (error.isValid()) {
        db.rollback();
        fail(reasonOf(error));
        return false;
    }
    return true;
}

// There are up to three tries, 5 ms apart, and only while the store is open and the reason is the
// busy one. Any other reason returns false at once.
bool RecordStore::record(const SeriesHead& series, const Answer& answer,
                         const std::optional<std::string>& grade) {
    // In write-ahead-log mode a transaction that meets another writer's commit may be
    // told "busy" at once rather than wait; it is tried again, briefly.
    for (int attempt = 0;; ++attempt) {
        if (recordOnce(series, answer, grade)) return true;
        if (!open_ || attempt == 2 || problem_ != busyReason()) return false;
        QThread::msleep(5);
    }
}

bool RecordStore::recordOnce(const SeriesHead& series, const Answer& answer,
                             const std::optional<std::string>& grade) {
    // open() may retry and give up on its own, and the reason it stored stays in problem_.
    if (!open()) return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        fail(reasonOf(db.lastError()));
        return false;
    }
    QSqlError error;
    // Unlike migrate()'s run(), this one reports whether the statement ran, though the calls below
    // use only error.
    const auto run = [&](const char* sql, std::initializer_list<QVariant> values) {
        if (error.isValid()) return false;
        Statement s(db, sql, values);
        if (!s.ok) error = s.query.lastError();
        return s.ok;
    };
    const QString id = toQt(series.id);
    // The write comes first, so the transaction waits for another writer's lock
    // rather than failing at once when it would have to upgrade a read.
    run("INSERT INTO series (id, pupil, trainer, kind, topic, started_at, answers, right_answers)"
        " VALUES (?, ?, ?, ?, ?, ?, 0, 0) ON CONFLICT (id) DO NOTHING",
        {id, toQt(pupil_), toQt(series.trainer), toQt(series.kind), toQt(series.topic),
         toQt(series.started)});
    // The insert before this line does nothing when the series row already exists. The count is
    // raised before the answer row is written, so the new count is the answer's position: the
    // first answer of a series gets position 1.
    run("UPDATE series SET answers = answers + 1, right_answers = right_answers + ? WHERE id = ?",
        {answer.right ? 1 : 0, id});
    // A given grade overwrites any grade the series already had.
    if (grade) run("UPDATE series SET grade = ? WHERE id = ?", {toQt(*grade), id});
    int position = 0;
    if (!error.isValid()) {
        // The count is read back inside the same transaction, so no other writer can change it in
        // between.
        Statement count(db, "SELECT answers FROM series WHERE id = ?", {id});
        if (count.ok && count.query.next())
            position = count.query.value(0).toInt();
        else
            error = count.query.lastError();
    }
    // The primary key (series_id, position) rejects a second row at the same position, and that
    // error rolls back the whole answer.
    run("INSERT INTO answer (series_id, position, answered_at, task, expected, given, is_right, millis)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {id, position, toQt(answer.at), toQt(answer.task), toQt(answer.expected), toQt(answer.given),
         answer.right ? 1 : 0, answer.millis});

    // The notebook entry for this pupil, trainer and task as it stood before the answer; if there
    // is no row, before stays empty.
    std::optional<Mistake> before;
    if (!error.isValid()) {
        Statement entry(
            db, "SELECT expected, since, right_on FROM mistake WHERE pupil = ? AND trainer = ? AND task = ?",
            {toQt(pupil_), toQt(series.trainer), toQt(answer.task)});
        if (!entry.ok)
            error = entry.query.lastError();
        else if (entry.query.next())
            before = Mistake{answer.task, text(entry.query.value(0)), text(entry.query.value(1)),
                             text(entry.query.value(2))};
    }
    // afterAnswer gives the entry as it should stand after this answer. The branches below turn
    // the difference into a delete, an insert, an update, or nothing when the entry is unchanged.
    const std::optional<Mistake> after = afterAnswer(before, answer);
    // An empty rightOn is bound as a typed NULL string, so right_on is stored as NULL, not as an
    // empty string.
    const QVariant rightOn = after && !after->rightOn.empty() ? QVariant(toQt(after->rightOn))
                                                              : QVariant(QMetaType(QMetaType::QString));
    // In the update branch only right_on is written; the stored expected and since values of an
    // existing entry are kept.
    if (before && !after)
        run("DELETE FROM mistake WHERE pupil = ? AND trainer = ? AND task = ?",
            {toQt(pupil_), toQt(series.trainer), toQt(answer.task)});
    else if (!before && after)
        run("INSERT INTO mistake (pupil, trainer, task, expected, since, right_on) VALUES (?, ?, ?, ?, ?, ?)",
            {toQt(pupil_), toQt(series.trainer), toQt(answer.task), toQt(after->expected), toQt(after->since),
             rightOn});
    else if (before && after && *before != *after)
        run("UPDATE mistake SET right_on = ? WHERE pupil = ? AND trainer = ? AND task = ?",
            {rightOn, toQt(pupil_), toQt(series.trainer), toQt(answer.task)});

    // problem_ is cleared only on success, so problem() is empty again after a kept answer.
    if (!error.isValid() && db.commit()) {
        problem_.clear();
        return true;
    }
    // A failed commit takes its error from the connection. Either way the transaction is rolled
    // back and the reason stored.
    if (!error.isValid()) error = db.lastError();
    db.rollback();
    fail(reasonOf(error));
    return false;
}

std::vector<SeriesSummary> RecordStore::history() {
    std::vector<SeriesSummary> series;
    if (!open()) return series;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    Statement s(db,
                "SELECT id, started_at, trainer, kind, topic, answers, right_answers, grade FROM series"
                " WHERE pupil = ? ORDER BY started_at DESC, id DESC",
                {toQt(pupil_)});
    // If the query failed, next() finds no rows, so the reason is stored and an empty list is
    // returned.
    if (!s.ok) fail(reasonOf(s.query.lastError()));
    while (s.query.next())
        series.push_back({text(s.query.value(0)), text(s.query.value(1)), text(s.query.value(2)),
                          text(s.query.value(3)), text(s.query.value(4)), s.query.value(5).toInt(),
                          s.query.value(6).toInt(), text(s.query.value(7))});
    return series;
}

std::vector<AnswerLine> RecordStore::answers() {
    std::vector<AnswerLine> lines;
    if (!open()) return lines;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    // Rows are ordered by answer time, then by series start, series id and position, so answers
    // with equal timestamps keep a fixed order.
    Statement s(db,
                "SELECT s.id, s.started_at, s.trainer, s.kind, s.topic, s.answers, s.right_answers, s.grade,"
                " a.answered_at, a.task, a.expected, a.given, a.is_right, a.millis"
                " FROM answer a JOIN series s ON s.id = a.series_id"
                " WHERE s.pupil = ? ORDER BY a.answered_at, s.started_at, a.series_id, a.position",
                {toQt(pupil_)});
    if (!s.ok) fail(reasonOf(s.query.lastError()));
    while (s.query.next()) {
        const QSqlQuery& q = s.query;
        lines.push_back({{text(q.value(0)), text(q.value(1)), text(q.value(2)), text(q.value(3)),
                          text(q.value(4)), q.value(5).toInt(), q.value(6).toInt(), text(q.value(7))},
                         {text(q.value(8)), text(q.value(9)), text(q.value(10)), text(q.value(11)),
                          q.value(12).toInt() != 0, q.value(13).toInt()}});
    }
    return lines;
}

// A series is closed when it has a grade, when a series other than a competition
// holds its ten answers, or when its trainer has left it (a competition of more
// questions goes on past ten).
namespace {
// unsent() pastes this into its SQL as text, so it must stay a complete condition in parentheses
// over series columns.
const char* const kClosed = "(closed = 1 OR grade IS NOT NULL OR (kind <> 'zawody' AND answers >= 10))";
}

// One statement closes every still-open series of this pupil and trainer. When none is open, no
// row changes and the call still succeeds.
bool RecordStore::closeOpenSeries(const std::string& trainer) {
    if (!open()) return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    Statement s(db, "UPDATE series SET closed = 1 WHERE pupil = ? AND trainer = ? AND closed = 0",
                {toQt(pupil_), toQt(trainer)});
    if (!s.ok) fail(reasonOf(s.query.lastError()));
    return s.ok;
}

std::vector<UnsentSeries> RecordStore::unsent() {
    std::vector<UnsentSeries> batch;
    if (!open()) return batch;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    const QString closed = QString::fromLatin1(kClosed);
    QSqlQuery series(db);
    // The closed condition is joined into the text because it is SQL; only the pupil is bound as a
    // value.
    bool ok = series.prepare(
        QStringLiteral("SELECT id, started_at, trainer, kind, topic, answers, right_answers, grade"
                       " FROM series WHERE pupil = ? AND sent_at IS NULL AND ") +
        closed + QStringLiteral(" ORDER BY started_at, id"));
    series.addBindValue(toQt(pupil_));
    ok = ok && series.exec();
    if (!ok) {
        fail(reasonOf(series.lastError()));
        return {};
    }
    // Each series starts with no answers; the loop below fills them.
    while (series.next())
        batch.push_back(
            {{text(series.value(0)), text(series.value(1)), text(series.value(2)), text(series.value(3)),
              text(series.value(4)), series.value(5).toInt(), series.value(6).toInt(), text(series.value(7))},
             {}});
    // Answers are read series by series in position order. Any failure stores the reason and drops
    // the whole batch, so part of a batch is never returned.
    for (UnsentSeries& one : batch) {
        Statement a(db,
                    "SELECT position, answered_at, task, expected, given, is_right, millis FROM answer"
                    " WHERE series_id = ? ORDER BY position",
                    {toQt(one.series.id)});
        if (!a.ok) {
            fail(reasonOf(a.query.lastError()));
            return {};
        }
        // Column 0, the position, only orders the rows and is not stored in the Answer.
        while (a.query.next())
            one.answers.push_back({text(a.query.value(1)), text(a.query.value(2)), text(a.query.value(3)),
                                   text(a.query.value(4)), a.query.value(5).toInt() != 0,
                                   a.query.value(6).toInt()});
    }
    return batch;
}

int RecordStore::unsentCount() {
    // -1 covers both a file that cannot be opened and a failed query.
    if (!open()) return -1;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    // The comma operator binds the pupil first and keeps only exec()'s result; the && chain stops
    // at the first false.
    const bool ok =
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM series WHERE pupil = ? AND sent_at IS NULL")) &&
        (q.addBindValue(toQt(pupil_)), q.exec()) && q.next();
    if (!ok) {
        fail(reasonOf(q.lastError()));
        return -1;
    }
    return q.value(0).toInt();
}

bool RecordStore::markSent(const std::vector<std::string>& ids) {
    // An empty list changes nothing and does not open the file.
    if (ids.empty()) return true;
    if (!open()) return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        fail(reasonOf(db.lastError()));
        return false;
    }
    // Every series in one call gets the same sent time from the calendar.
    const QString now = toQt(calendar_->now());
    for (const std::string& id : ids) {
        // sent_at IS NULL keeps the time a series was first sent. Ids already sent, or not found,
        // change no row and are not a failure.
        Statement s(db, "UPDATE series SET sent_at = ? WHERE id = ? AND sent_at IS NULL", {now, toQt(id)});
        if (!s.ok) {
            fail(reasonOf(s.query.lastError()));
            db.rollback();
            return false;
        }
    }
    // A failed commit is rolled back, so either every series in the list is marked or none is.
    if (db.commit()) return true;
    fail(reasonOf(db.lastError()));
    db.rollback();
    return false;
}

std::vector<Mistake> RecordStore::notebook(const std::string& trainer) {
    std::vector<Mistake> mistakes;
    if (!open()) return mistakes;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    Statement s(db,
                "SELECT task, expected, since, right_on FROM mistake WHERE pupil = ? AND trainer = ?"
                " ORDER BY since, task",
                {toQt(pupil_), toQt(trainer)});
    // As in history(), a failed query stores its reason and returns an empty list.
    if (!s.ok) fail(reasonOf(s.query.lastError()));
    while (s.query.next())
        mistakes.push_back(
            {text(s.query.value(0)), text(s.query.value(1)), text(s.query.value(2)), text(s.query.value(3))});
    return mistakes;
}

} // namespace kalkulin::records
