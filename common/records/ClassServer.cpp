/*
 * Reads where the server is from kalkulin.ini and talks to it through Qt's PostgreSQL driver. Each
 * PgClassServer request calls open(), runs one prepared statement on its named connection and then
 * calls drop(), so no connection outlives a request. error_ keeps the text of the last failure.
 * batchJson turns unsent series into the JSON array that send() passes to kalkulin.zapisz(), with
 * every stamp rewritten by iso().
 */
#include "ClassServer.h"
#include "connection.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace kalkulin::records {

// Searches the folders in order and stops at the first one holding the ini. If that file's
// [serwer] group has an empty host, the result is nothing and the later folders are never read.
std::optional<ClassConfig> classConfig() {
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty()) dirs = QStringLiteral("/etc/xdg");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString file = QDir(dir).filePath(QStringLiteral("kalkulin/kalkulin.ini"));
        if (!QFileInfo(file).isFile()) continue;
        QSettings ini(file, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("serwer"));
        ClassConfig config;
        config.file = file;
        config.host = ini.value(QStringLiteral("host")).toString().trimmed();
        // A missing port gives 5432; a value that is not a number gives 0.
        config.port = ini.value(QStringLiteral("port"), 5432).toInt();
        config.database = ini.value(QStringLiteral("baza"), QStringLiteral("kalkulin")).toString();
        config.user = ini.value(QStringLiteral("uzytkownik"), QStringLiteral("pracownia")).toString();
        config.password = ini.value(QStringLiteral("haslo")).toString();
        const QString ca = ini.value(QStringLiteral("ca")).toString();
        // A relative ca is taken from the ini's own folder, so "ca.pem" beside
        // /etc/xdg/kalkulin/kalkulin.ini becomes /etc/xdg/kalkulin/ca.pem. An absolute ca stays as
        // written.
        config.ca =
            ca.isEmpty() ? QString() : QFileInfo(QFileInfo(file).absoluteDir(), ca).absoluteFilePath();
        if (config.host.isEmpty()) return std::nullopt;
        return config;
    }
    return std::nullopt;
}

namespace {

// A value of libpq's connection string, quoted so that spaces, quotes and
// backslashes in it stay inside it.
QString quoted(QString value) {
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

// Accepts stamps with a space or a "T" between date and time. A stamp Qt cannot read is passed on
// unchanged. A readable one is written back in ISO form with an explicit offset from UTC.
QString iso(const std::string& stamp) {
    QDateTime at = QDateTime::fromString(
        QString::fromStdString(stamp).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODateWithMs);
    if (!at.isValid()) return QString::fromStdString(stamp);
    return at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QString connectOptions(const ClassConfig& config) {
    // Qt's driver turns the semicolons into the spaces of libpq's connection string.
    return QStringLiteral("sslmode=verify-full;sslrootcert=%1;channel_binding=require;connect_timeout=3")
        .arg(quoted(config.ca));
}

// The connection's name carries this object's address, so two servers in one process never share a
// named Qt connection.
PgClassServer::PgClassServer(ClassConfig config)
    : config_(std::move(config)),
      connection_(QStringLiteral("kalkulin-class-%1").arg(reinterpret_cast<quintptr>(this))) {}

PgClassServer::~PgClassServer() {
    removeConnection(connection_);
}

// Removing the named connection closes it, so the next open() adds and configures it again. why
// becomes lastError(), so an empty why clears an earlier error.
void PgClassServer::drop(const QString& why) {
    error_ = why;
    removeConnection(connection_);
}

bool PgClassServer::open() {
    if (QSqlDatabase::contains(connection_) && QSqlDatabase::database(connection_, false).isOpen())
        return true;
    {
        QSqlDatabase db = QSqlDatabase::contains(connection_)
                              ? QSqlDatabase::database(connection_, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_);
        // An invalid handle means the QPSQL driver could not be loaded; the message names the
        // package that provides it.
        if (!db.isValid()) {
            error_ = QStringLiteral("brak sterownika PostgreSQL (pakiet libqt6sql6-psql)");
            return false;
        }
        db.setHostName(config_.host);
        db.setPort(config_.port);
        db.setDatabaseName(config_.database);
        db.setUserName(config_.user);
        db.setPassword(config_.password);
        db.setConnectOptions(connectOptions(config_));
        if (db.open()) {
            error_.clear();
            return true;
        }
        error_ = db.lastError().text();
    }
    // A failed attempt leaves no configured connection behind, and error_ keeps the driver's text
    // through drop().
    drop(error_);
    return false;
}

// Runs a query whose rows are an int id and a name, binding at most one value. It returns nothing
// when opening, preparing or running fails.
std::optional<QList<Named>> PgClassServer::list(const char* sql, const QVariant& argument) {
    if (!open()) return std::nullopt;
    QList<Named> names;
    bool ok = false;
    {
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        ok = q.prepare(QString::fromLatin1(sql));
        // An invalid QVariant, as classes() passes, binds nothing for a statement without a
        // placeholder.
        if (argument.isValid()) q.addBindValue(argument);
        ok = ok && q.exec();
        if (ok)
            while (q.next()) names.push_back({q.value(0).toInt(), q.value(1).toString()});
        else
            error_ = q.lastError().text();
    }
    // The lab login has few connections for a whole lab: none is kept between requests.
    drop(ok ? QString() : error_);
    if (!ok) return std::nullopt;
    return names;
}

std::optional<QList<Named>> PgClassServer::classes() {
    return list("SELECT id, nazwa FROM kalkulin.klasy()", QVariant());
}

std::optional<QList<Named>> PgClassServer::pupils(int klasa) {
    return list("SELECT id, nazwisko FROM kalkulin.uczniowie(?)", klasa);
}

// Maps the one text the server function returns onto Delivery. A failed statement or any unknown
// answer gives NotReached, so the caller keeps the batch for a later try.
Delivery PgClassServer::send(int pupil, const QString& pin, const QByteArray& batch) {
    if (!open()) return Delivery::NotReached;
    QString answer;
    {
        // One statement: the function saves the whole batch in one transaction.
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        // The comma expression binds the three values only after prepare() succeeded. next() must
        // reach the single result row before value(0) can be read.
        const bool ok = q.prepare(QStringLiteral("SELECT kalkulin.zapisz(?, ?, CAST(? AS jsonb))")) &&
                        (q.addBindValue(pupil), q.addBindValue(pin), q.addBindValue(QString::fromUtf8(batch)),
                         q.exec()) &&
                        q.next();
        if (ok)
            answer = q.value(0).toString();
        else
            error_ = q.lastError().text();
    }
    // Closed after every batch, whatever came of it: the next one connects and
    // prepares its statement again.
    if (answer == QLatin1String("ok") || answer == QLatin1String("zly_pin") ||
        answer == QLatin1String("zablokowany")) {
        // A known answer means the request itself worked, so lastError() is cleared.
        drop(QString());
        return answer == QLatin1String("ok")        ? Delivery::Saved
               : answer == QLatin1String("zly_pin") ? Delivery::WrongPin
                                                    : Delivery::Locked;
    }
    // An empty answer means the statement failed, and the driver's error is kept. Any other text
    // is reported after a prefix as the server's own answer.
    drop(answer.isEmpty() ? error_ : QStringLiteral("serwer odpowiedział: ") + answer);
    return Delivery::NotReached;
}

// Series keep the order given. Inside each series, answers are numbered from 1 in the order kept,
// so three answers get pozycja 1, 2 and 3.
QByteArray batchJson(const std::vector<UnsentSeries>& series) {
    QJsonArray batch;
    for (const UnsentSeries& one : series) {
        QJsonArray answers;
        int position = 0;
        for (const Answer& a : one.answers)
            answers.append(QJsonObject{{QStringLiteral("pozycja"), ++position},
                                       {QStringLiteral("czas"), iso(a.at)},
                                       {QStringLiteral("zadanie"), qt(a.task)},
                                       {QStringLiteral("oczekiwana"), qt(a.expected)},
                                       {QStringLiteral("podana"), qt(a.given)},
                                       {QStringLiteral("dobra"), a.right},
                                       {QStringLiteral("ms"), a.millis}});
        const SeriesSummary& s = one.series;
        // An empty grade becomes JSON null rather than an empty string. The answer and right
        // counts come from the summary and are not recounted from the list.
        batch.append(QJsonObject{{QStringLiteral("uuid"), qt(s.id)},
                                 {QStringLiteral("trener"), qt(s.trainer)},
                                 {QStringLiteral("rodzaj"), qt(s.kind)},
                                 {QStringLiteral("temat"), qt(s.topic)},
                                 {QStringLiteral("rozpoczeta"), iso(s.started)},
                                 {QStringLiteral("odpowiedzi"), s.answers},
                                 {QStringLiteral("dobre"), s.right},
                                 {QStringLiteral("ocena"),
                                  s.grade.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(qt(s.grade))},
                                 {QStringLiteral("lista"), answers}});
    }
    return QJsonDocument(batch).toJson(QJsonDocument::Compact);
}

std::string pupilInClass(const QString& pupil, const QString& klasa) {
    return (pupil + QStringLiteral(" (") + klasa + QLatin1Char(')')).toStdString();
}

} // namespace kalkulin::records
