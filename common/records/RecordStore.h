#pragma once
// The pupil's records in a database: every checked answer with its series, and the
// notebook of mistakes. SQLite through Qt SQL by default, one file shared by both
// programs; the SQL is the kind PostgreSQL runs too. The file is opened on the first
// request, not before; a file that is not a sound database is set aside under a new
// name and a new one started. When the records cannot be kept, every request fails
// quietly and `problem()` says why, in Polish, for the pupil.
#include "common/logic/records.h"

#include <QString>
#include <optional>
#include <vector>

namespace kalkulin::records {

// A closed series not yet sent to the class's server, with its answers in order.
struct UnsentSeries {
    SeriesSummary series;
    std::vector<Answer> answers;
};

class RecordStore {
public:
    // `file` is the database file; `pupil` whose records are read and written.
    RecordStore(QString file, std::string pupil, const Calendar& calendar);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // One checked answer, in one transaction: the series (made with its first
    // answer), its counts, its grade when the answer finished it, the answer, and
    // the notebook. False when it could not be kept.
    bool record(const SeriesHead& series, const Answer& answer, const std::optional<std::string>& grade = {});

    // The pupil's series, newest first.
    std::vector<SeriesSummary> history();
    // Every answer of the pupil's series, oldest first.
    std::vector<AnswerLine> answers();
    // The notebook of one trainer, oldest mistake first.
    std::vector<Mistake> notebook(const std::string& trainer);

    // --- the class -----------------------------------------------------------
    // Closes the pupil's series of `trainer` still open: a run that starts has left
    // them. A closed series is never continued.
    bool closeOpenSeries(const std::string& trainer);
    // The pupil's closed series not yet sent, oldest first.
    std::vector<UnsentSeries> unsent();
    // How many of the pupil's series are not sent yet, open ones included; -1 when
    // the records cannot be read.
    int unsentCount();
    // The series are on the server: they are not sent again.
    bool markSent(const std::vector<std::string>& ids);

    const std::string& pupil() const { return pupil_; }
    const Calendar& calendar() const { return *calendar_; }
    QString file() const { return file_; }

    // Why the last request failed, for the pupil; empty while all is well.
    QString problem() const { return problem_; }
    // Where a damaged file was set aside, once that has happened.
    QString setAside() const { return setAside_; }
    // The database is open and its schema current.
    bool isOpen() const { return open_; }

    // The version of the schema this program writes.
    static int schemaVersion();

private:
    bool open();
    bool openFile();
    bool recordOnce(const SeriesHead& series, const Answer& answer, const std::optional<std::string>& grade);
    bool migrate();
    bool moveDamagedFile();
    void fail(const QString& why);
    void close();

    QString file_;
    std::string pupil_;
    const Calendar* calendar_;
    QString connection_;
    QString problem_;
    QString setAside_;
    bool open_ = false;
    bool gaveUp_ = false;
};

// The desktop user: their full name where the system knows it, else their login.
std::string desktopUser();

} // namespace kalkulin::records
