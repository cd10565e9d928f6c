#pragma once
// The records of this run, as the trainers' windows use them: the pupil's store,
// made on the first request (the first checked answer, or the pupil asking for the
// history), the recorder that cuts a trainer's answers into series, and the one
// message that tells the pupil when results cannot be kept.
#include "RecordStore.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace kalkulin::records {

// The file both programs keep their records in: "wyniki.sqlite" in the user's data
// folder for Kalkulin (~/.local/share/kalkulin).
QString journalFile();

// This run's store, made and opened on first use.
RecordStore& journal();
// Forgets the store as a program ending would, so that the next request opens the
// file again; with a file name, the next store uses that file.
void restartJournal(const QString& file = {});

// After a request of the store failed: tells the pupil once a run, in Polish, in a
// small window above `parent`, that results cannot be kept (or that a damaged file
// was set aside and a new one started). The trainers go on as ever.
void reportTrouble(QWidget* parent);
// The window of that message, while it is shown (for tests).
QWidget* troubleMessage();

class TWyniki;
class ClassSync;
class ClassServer;
struct ClassConfig;

// --- the class ---------------------------------------------------------------------
// Where the school has a class server (kalkulin.ini in the system's configuration
// folders), the first result a trainer keeps in a run asks who is practising
// (TUczen); from then on the records belong to that pupil and are sent to the
// server in the background. Without kalkulin.ini nothing of this happens.

// This run's sync, once a pupil was chosen; nothing before or without a class.
ClassSync* classSync();
// A quiet line for a trainer's window (objectName "WynikiKlasy") that says whether
// the results are sent or waiting; hidden while no pupil of a class practises.
// The caller places it.
QLabel* makeClassLine(QWidget* parent);
// The trainer was left: its open series is finished and sent.
void trainerLeft(const std::string& trainer);
// For tests: how the server is reached (a fake instead of PostgreSQL), and a new
// run's choice of the pupil.
void setClassServerMaker(std::function<std::unique_ptr<ClassServer>(const ClassConfig&)> maker);
void restartClass();

// The two items each trainer's menu gets, at its end after a separator: "Moje
// wyniki" (objectName "MojeWyniki1") and "Powtórka błędów" ("Powtorkabledow1").
struct RecordsItems {
    QAction* history;
    QAction* review;
};
RecordsItems addRecordsItems(QMenu* menu);

// "Moje wyniki": the history window above `window`, made and shown, or raised when
// it is open already.
TWyniki* showHistory(QWidget* window);

// The tasks of a "Powtórka błędów" series: the trainer's notebook, oldest first, at
// most a series long. When it is empty the pupil is told so.
std::vector<Mistake> mistakesToPractise(const std::string& trainer, QWidget* window);
inline constexpr std::size_t kReviewLength = 10;

// Cuts one trainer's checked answers into series and hands each to the store.
class SeriesRecorder {
public:
    explicit SeriesRecorder(std::string trainer) : trainer_(std::move(trainer)) {}

    // A question is on the screen: the time of its answer counts from now.
    void questionOpened() { clock_.start(); }
    // One checked answer of a series of `kind` on `topic`; `first` when it is the
    // first of a new series. `grade` when it finished a competition series.
    void answered(bool first, const std::string& kind, const std::string& topic, const std::string& task,
                  const std::string& expected, const std::string& given, bool right,
                  const std::optional<std::string>& grade, QWidget* window);
    // The pupil left the trainer: in a class, its series is finished and sent.
    void left();

private:
    std::string trainer_;
    std::optional<SeriesHead> series_;
    QElapsedTimer clock_;
};

} // namespace kalkulin::records
