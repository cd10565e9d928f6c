#pragma once
// The school's server, as the pupils' programs see it: where it is (kalkulin.ini in
// the system's configuration folders), the lists of classes and pupils, and the
// function that takes a batch of finished series. The pupils' programs talk to it
// only from the sync's worker thread; the teacher's program from its own.
#include "RecordStore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace kalkulin::records {

// [serwer] of kalkulin.ini.
struct ClassConfig {
    QString host;
    int port = 5432;
    QString database;
    QString ca; // absolute
    QString user;
    QString password;
    QString file; // the ini it was read from
};

// The first kalkulin/kalkulin.ini found in the system's configuration folders
// ($XDG_CONFIG_DIRS, else /etc/xdg), read as QSettings reads an INI file; nothing
// when there is none or it names no host, and then results stay on this computer.
std::optional<ClassConfig> classConfig();

// The connect options of QPSQL for a server: the certificate checked against the
// school's own authority and the host's name, channel binding, a short timeout.
QString connectOptions(const ClassConfig& config);

// A class or a pupil: the server's id and the name people know.
struct Named {
    int id = 0;
    QString name;
    bool operator==(const Named&) const = default;
};

// What the server did with a batch.
enum class Delivery {
    Saved,     // "ok": every series is on the server (the known ones were skipped)
    WrongPin,  // "zly_pin": the batch is held for the teacher
    Locked,    // "zablokowany": the pupil is locked; the batch is held for the teacher
    NotReached // no answer, or an error: nothing changed, send it again later
};

class ClassServer {
public:
    virtual ~ClassServer() = default;
    // Nothing when the server cannot be asked; lastError() says why.
    virtual std::optional<QList<Named>> classes() = 0;
    virtual std::optional<QList<Named>> pupils(int klasa) = 0;
    virtual Delivery send(int pupil, const QString& pin, const QByteArray& batch) = 0;
    virtual QString lastError() const = 0;
};

// The server through Qt's PostgreSQL driver. Each request opens its connection,
// prepares its statement and closes the connection again, also after an error:
// the lab login has few connections for a whole lab of machines.
class PgClassServer : public ClassServer {
public:
    explicit PgClassServer(ClassConfig config);
    ~PgClassServer() override;
    std::optional<QList<Named>> classes() override;
    std::optional<QList<Named>> pupils(int klasa) override;
    Delivery send(int pupil, const QString& pin, const QByteArray& batch) override;
    QString lastError() const override { return error_; }

private:
    bool open();
    void drop(const QString& why);
    std::optional<QList<Named>> list(const char* sql, const QVariant& argument);

    ClassConfig config_;
    QString connection_;
    QString error_;
};

// The batch kalkulin.zapisz() takes: a JSON array of the series with their answers,
// times in ISO 8601 with the local offset.
QByteArray batchJson(const std::vector<UnsentSeries>& series);

// The name the local records keep a class's pupil under: "Ala Nowak (3a)".
std::string pupilInClass(const QString& pupil, const QString& klasa);

} // namespace kalkulin::records
