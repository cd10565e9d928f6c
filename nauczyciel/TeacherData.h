#pragma once
// What the teacher's program reads from the class's server and what it changes
// there, behind a small interface (a fake in the window's tests). The server
// shows a teacher only their own classes (row-level security); the PIN is set
// through kalkulin.ustaw_pin(), which checks the class is the teacher's.
#include "common/records/ClassServer.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace kalkulin::teacher {

using records::AnswerLine;
using records::Named;
using records::SeriesSummary;

struct PupilRow {
    int id = 0;
    QString name;
    int wrongTries = 0;
    bool locked = false;
};

// A batch the server held back (a wrong PIN, a locked pupil).
struct HeldBatch {
    qint64 id = 0;
    QString pupil;
    QString received; // "YYYY-MM-DD HH:MM:SS", local time
    int series = 0;
};

class TeacherData {
public:
    virtual ~TeacherData() = default;
    // Logs in as the teacher; false with lastError() when that fails.
    virtual bool logIn(const QString& login, const QString& password) = 0;
    virtual QString lastError() const = 0;
    // Nothing when the server cannot be asked.
    virtual std::optional<QList<Named>> classes() = 0;
    virtual std::optional<QList<PupilRow>> pupils(int klasa) = 0;
    // The series of one pupil of the class (newest first), or of the whole class
    // with `pupil` 0; their answers oldest first.
    virtual std::optional<std::vector<SeriesSummary>> series(int klasa, int pupil) = 0;
    virtual std::optional<std::vector<AnswerLine>> answers(int klasa, int pupil) = 0;
    virtual std::optional<QList<HeldBatch>> held(int klasa) = 0;
    // A new PIN: the pupil is unlocked and their wrong tries forgotten.
    virtual bool setPin(int pupil, const QString& pin) = 0;
};

// The server through Qt's PostgreSQL driver, with the connection settings of
// kalkulin.ini and the teacher's own login. The password is handed to the
// driver and kept nowhere else.
class PgTeacherData : public TeacherData {
public:
    explicit PgTeacherData(records::ClassConfig config);
    ~PgTeacherData() override;
    bool logIn(const QString& login, const QString& password) override;
    QString lastError() const override { return error_; }
    std::optional<QList<Named>> classes() override;
    std::optional<QList<PupilRow>> pupils(int klasa) override;
    std::optional<std::vector<SeriesSummary>> series(int klasa, int pupil) override;
    std::optional<std::vector<AnswerLine>> answers(int klasa, int pupil) override;
    std::optional<QList<HeldBatch>> held(int klasa) override;
    bool setPin(int pupil, const QString& pin) override;

private:
    records::ClassConfig config_;
    QString connection_;
    QString error_;
};

} // namespace kalkulin::teacher
