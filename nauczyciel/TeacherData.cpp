/*
 * Implements TeacherData against PostgreSQL through Qt's SQL module, under one named connection
 * per object. logIn opens that connection, and every query afterwards goes through run(), which
 * prepares the statement, binds the values in order and hands each row to a lambda that fills the
 * result list. A failed statement leaves its trimmed error text in error_, and the query returns
 * std::nullopt. logIn has to succeed before the queries can use the connection. The destructor
 * removes the connection.
 */
#include "TeacherData.h"
#include "common/records/connection.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>

namespace kalkulin::teacher {

namespace {

std::string text(const QVariant& value) {
    return value.toString().toStdString();
}

// A time of the server as the local records write it.
std::string stamp(const QVariant& value) {
    return value.toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString();
}

// The series' columns, in the order of SeriesSummary.
const char* const kSeries = "s.uuid::text, s.rozpoczeta, s.trener, s.rodzaj, s.temat, s.odpowiedzi, s.dobre,"
                            " coalesce(s.ocena, '')";

// Reads columns 0 to 7 in the order kSeries selects them; answers() reuses it because its own
// SELECT also starts with kSeries, and it reads the answer's columns from 8 on.
SeriesSummary seriesOf(const QSqlQuery& q) {
    return {text(q.value(0)), stamp(q.value(1)),  text(q.value(2)),   text(q.value(3)),
            text(q.value(4)), q.value(5).toInt(), q.value(6).toInt(), text(q.value(7))};
}

} // namespace

// The object's address goes into the connection name, so two live objects never share one Qt
// connection name.
PgTeacherData::PgTeacherData(records::ClassConfig config)
    : config_(std::move(config)),
      connection_(QStringLiteral("kalkulin-teacher-%1").arg(reinterpret_cast<quintptr>(this))) {}

PgTeacherData::~PgTeacherData() {
    records::removeConnection(connection_);
}

bool PgTeacherData::logIn(const QString& login, const QString& password) {
    // Drops any earlier connection of this name first, so a second logIn starts from a fresh
    // connection rather than adding a duplicate name.
    records::removeConnection(connection_);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_);
    if (!db.isValid()) {
        error_ = QStringLiteral("brak sterownika PostgreSQL (pakiet libqt6sql6-psql)");
        return false;
    }
    db.setHostName(config_.host);
    db.setPort(config_.port);
    db.setDatabaseName(config_.database);
    db.setUserName(login);
    db.setPassword(password);
    db.setConnectOptions(records::connectOptions(config_));
    const bool open = db.open();
    db.setPassword(QString()); // not kept past the login
    if (!open) {
        error_ = db.lastError().text().trimmed();
        return false;
    }
    // Cleared on success so that lastError() does not report an earlier failed attempt.
    error_.clear();
    return true;
}

namespace {

// Runs one statement with its values; each row goes to `row`.
template <class Row>
bool run(const QString& connection, QString& error, const char* sql, std::initializer_list<QVariant> values,
         Row row) {
    // The false asks Qt for the named connection without opening it; it stays as logIn opened it.
    QSqlQuery q(QSqlDatabase::database(connection, false));
    bool ok = q.prepare(QString::fromLatin1(sql));
    // Values bind positionally, in the order of the ? marks in the statement.
    for (const QVariant& value : values) q.addBindValue(value);
    // When prepare fails, exec is skipped and the prepare error is the one reported.
    ok = ok && q.exec();
    if (!ok) {
        error = q.lastError().text().trimmed();
        return false;
    }
    while (q.next()) row(q);
    return true;
}

} // namespace

std::optional<QList<Named>> PgTeacherData::classes() {
    QList<Named> list;
    if (!run(connection_, error_, "SELECT id, nazwa FROM kalkulin.klasa ORDER BY nazwa, id", {},
             [&](const QSqlQuery& q) {
                 list.push_back({q.value(0).toInt(), q.value(1).toString()});
             }))
        return std::nullopt;
    return list;
}

std::optional<QList<PupilRow>> PgTeacherData::pupils(int klasa) {
    QList<PupilRow> list;
    if (!run(connection_, error_,
             "SELECT id, nazwisko, zle_proby, zablokowany FROM kalkulin.uczen_widok WHERE klasa_id = ?"
             " ORDER BY nazwisko, id",
             {klasa}, [&](const QSqlQuery& q) {
                 list.push_back(
                     {q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toBool()});
             }))
        return std::nullopt;
    return list;
}

std::optional<std::vector<SeriesSummary>> PgTeacherData::series(int klasa, int pupil) {
    std::vector<SeriesSummary> list;
    const QString sql =
        QStringLiteral("SELECT ") + QLatin1String(kSeries) +
        QStringLiteral(" FROM kalkulin.seria s JOIN kalkulin.uczen_widok u ON u.id = s.uczen_id"
                       " WHERE u.klasa_id = ? AND (? = 0 OR s.uczen_id = ?)"
                       " ORDER BY s.rozpoczeta DESC, s.uuid DESC");
    // The pupil is bound twice, once for "? = 0" and once for "s.uczen_id = ?": pupil 0 gives
    // every series of the class, and pupil 7 gives only pupil 7's series.
    if (!run(connection_, error_, qPrintable(sql), {klasa, pupil, pupil},
             [&](const QSqlQuery& q) { list.push_back(seriesOf(q)); }))
        return std::nullopt;
    return list;
}

std::optional<std::vector<AnswerLine>> PgTeacherData::answers(int klasa, int pupil) {
    std::vector<AnswerLine> list;
    const QString sql =
        QStringLiteral("SELECT ") + QLatin1String(kSeries) +
        QStringLiteral(", o.czas, o.zadanie, o.oczekiwana, o.podana, o.dobra, o.ms"
                       " FROM kalkulin.odpowiedz o JOIN kalkulin.seria s ON s.uuid = o.seria_uuid"
                       " JOIN kalkulin.uczen_widok u ON u.id = s.uczen_id"
                       " WHERE u.klasa_id = ? AND (? = 0 OR s.uczen_id = ?)"
                       " ORDER BY o.czas, s.rozpoczeta, o.seria_uuid, o.pozycja");
    // Rows come oldest answer first; within the same time they are ordered by series start, series
    // uuid and then position in the series.
    if (!run(connection_, error_, qPrintable(sql), {klasa, pupil, pupil}, [&](const QSqlQuery& q) {
            list.push_back({seriesOf(q),
                            {stamp(q.value(8)), text(q.value(9)), text(q.value(10)), text(q.value(11)),
                             q.value(12).toBool(), q.value(13).toInt()}});
        }))
        return std::nullopt;
    return list;
}

std::optional<QList<HeldBatch>> PgTeacherData::held(int klasa) {
    QList<HeldBatch> list;
    // The batch count is the array's length when dane is a JSON array, and 1 for any other JSON
    // value.
    if (!run(connection_, error_,
             "SELECT k.id, u.nazwisko, k.otrzymana,"
             " CASE jsonb_typeof(k.dane) WHEN 'array' THEN jsonb_array_length(k.dane) ELSE 1 END"
             " FROM kalkulin.kwarantanna k JOIN kalkulin.uczen_widok u ON u.id = k.uczen_id"
             " WHERE u.klasa_id = ? ORDER BY k.otrzymana DESC, k.id DESC",
             {klasa}, [&](const QSqlQuery& q) {
                 // Cutting the "yyyy-MM-dd HH:mm:ss.zzz" stamp to 19 characters keeps it through
                 // the seconds and drops the milliseconds.
                 list.push_back({q.value(0).toLongLong(), q.value(1).toString(),
                                 QString::fromStdString(stamp(q.value(2)).substr(0, 19)),
                                 q.value(3).toInt()});
             }))
        return std::nullopt;
    return list;
}

bool PgTeacherData::setPin(int pupil, const QString& pin) {
    // The function's result row is ignored; success only means the statement ran.
    return run(connection_, error_, "SELECT kalkulin.ustaw_pin(?, ?)", {pupil, pin}, [](const QSqlQuery&) {});
}

} // namespace kalkulin::teacher
