#include "Journal.h"

#include "ClassSync.h"
#include "TUczen.h"
#include "TWyniki.h"

#include "common/ui/spoken.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

namespace kalkulin::records {

namespace {

struct State {
    QString file;
    std::unique_ptr<SystemCalendar> calendar = std::make_unique<SystemCalendar>();
    std::unique_ptr<RecordStore> store;
    bool told = false;
    QPointer<QMessageBox> message;
    // The class: the pupil the records belong to (the desktop's user when empty),
    // whether this run has asked, the sync, the lines that show it.
    std::string pupil;
    bool classAsked = false;
    bool asking = false;
    std::unique_ptr<ClassSync> sync;
    std::function<std::unique_ptr<ClassServer>(const ClassConfig&)> maker;
    std::vector<QPointer<QLabel>> lines;
    std::vector<std::function<void()>> deferred;
    // Qt's list of connections is gone by the time statics are destroyed: the store
    // closes with the application object (see journal()), or is left to the system.
    ~State() {
        (void)store.release();
        (void)sync.release();
    }
};

State& state() {
    static State s;
    return s;
}

} // namespace

QString journalFile() {
    if (!state().file.isEmpty()) return state().file;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("kalkulin/wyniki.sqlite"));
}

RecordStore& journal() {
    State& s = state();
    if (!s.store) {
        s.store = std::make_unique<RecordStore>(journalFile(), s.pupil.empty() ? desktopUser() : s.pupil,
                                                *s.calendar);
        static const bool closesWithTheApplication = [] {
            qAddPostRoutine([] {
                state().sync.reset();
                state().store.reset();
            });
            return true;
        }();
        (void)closesWithTheApplication;
    }
    return *s.store;
}

void restartJournal(const QString& file) {
    state().store.reset();
    if (!file.isEmpty()) state().file = file;
}

void reportTrouble(QWidget* parent) {
    State& s = state();
    RecordStore& store = journal();
    if (s.told || (store.problem().isEmpty() && store.setAside().isEmpty())) return;
    s.told = true;
    QString text;
    if (!store.setAside().isEmpty() && store.isOpen())
        text = QStringLiteral("Plik z wynikami był uszkodzony. Odłożono go jako „%1” i zaczęto nowy.")
                   .arg(QDir::toNativeSeparators(store.setAside()));
    else
        text = QStringLiteral("Wyników nie da się zapisać: %1. Ćwiczenia działają jak zwykle, "
                              "ale te wyniki nie trafią do „Moje wyniki”.")
                   .arg(store.problem());
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Moje wyniki"), text,
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("recordsTrouble"));
    box->setModal(false); // a timed question goes on meanwhile
    s.message = box;
    box->show();
}

QWidget* troubleMessage() {
    return state().message.data();
}

RecordsItems addRecordsItems(QMenu* menu) {
    menu->addSeparator();
    QAction* history = menu->addAction(QStringLiteral("Moje wyniki"));
    history->setObjectName(QStringLiteral("MojeWyniki1"));
    QAction* review = menu->addAction(QStringLiteral("Powtórka błędów"));
    review->setObjectName(QStringLiteral("Powtorkabledow1"));
    return {history, review};
}

TWyniki* showHistory(QWidget* window) {
    // One history window for each trainer's window, made when first asked for and
    // kept, like every window of the programs; each showing reads the records again.
    auto* history = window->findChild<TWyniki*>(QString(), Qt::FindDirectChildrenOnly);
    if (history)
        history->refresh();
    else
        history = new TWyniki(window);
    history->show();
    history->raise();
    history->activateWindow();
    if (!journal().problem().isEmpty()) reportTrouble(history);
    return history;
}

std::vector<Mistake> mistakesToPractise(const std::string& trainer, QWidget* window) {
    std::vector<Mistake> mistakes = journal().notebook(trainer);
    if (!journal().problem().isEmpty()) {
        reportTrouble(window);
        return {};
    }
    if (mistakes.size() > kReviewLength) mistakes.resize(kReviewLength);
    if (mistakes.empty())
        QMessageBox::information(window, QStringLiteral("Powtórka błędów"),
                                 QStringLiteral("Zeszyt błędów jest pusty: nie ma czego powtarzać. Brawo!"));
    return mistakes;
}

// --- the class -----------------------------------------------------------------------

namespace {

bool inClass() {
    return state().sync && state().sync->hasPupil();
}

void refreshLines() {
    State& s = state();
    for (const QPointer<QLabel>& line : s.lines) {
        if (!line) continue;
        line->setVisible(inClass());
        if (inClass()) {
            const QString before = line->text();
            line->setText(s.sync->status());
            line->setAccessibleName(s.sync->status());
            // Results held back by the server (a wrong PIN) are heard once; sent
            // and waiting stay quiet.
            if (line->isVisible() && s.sync->held() && line->text() != before)
                ui::announce(line, line->text());
        }
    }
}

// Once a run, before a trainer keeps its first result: who practises? Without
// kalkulin.ini, or when the pupil goes on without a class, the records stay the
// desktop user's and nothing is sent.
void askWhoPractises(const std::string& trainer, QWidget* window) {
    State& s = state();
    if (s.classAsked) return;
    s.classAsked = true;
    const std::optional<ClassConfig> config = classConfig();
    if (!config) return;
    std::unique_ptr<ClassServer> server =
        s.maker ? s.maker(*config) : std::make_unique<PgClassServer>(*config);
    s.sync = std::make_unique<ClassSync>([]() -> RecordStore& { return journal(); }, std::move(server));
    s.asking = true;
    bool chosen = false;
    {
        TUczen ask(*s.sync, window);
        chosen = ask.exec() == QDialog::Accepted;
        if (chosen) {
            s.pupil = pupilInClass(ask.pupilName(), ask.className());
            restartJournal();
            // Whatever this pupil left open in an earlier run is finished.
            journal().closeOpenSeries(trainer);
            QObject::connect(s.sync.get(), &ClassSync::statusChanged, [] { refreshLines(); });
            s.sync->setPupil(ask.pupilId(), ask.pin());
            // The last results of the run go out as the program ends, within the
            // connect timeout.
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, s.sync.get(), [trainer] {
                trainerLeft(trainer);
                ClassSync* sync = state().sync.get();
                if (!sync || !sync->sending()) return;
                QEventLoop wait;
                QObject::connect(sync, &ClassSync::attempted, &wait, &QEventLoop::quit);
                QTimer::singleShot(4000, &wait, &QEventLoop::quit);
                wait.exec();
            });
        }
    }
    s.asking = false;
    refreshLines();
}

} // namespace

ClassSync* classSync() {
    return inClass() ? state().sync.get() : nullptr;
}

QLabel* makeClassLine(QWidget* parent) {
    auto* line = new QLabel(parent);
    line->setObjectName(QStringLiteral("WynikiKlasy"));
    line->setAccessibleDescription(QStringLiteral("Wysyłanie wyników do nauczyciela"));
    state().lines.emplace_back(line);
    refreshLines();
    if (!inClass()) line->hide();
    return line;
}

void trainerLeft(const std::string& trainer) {
    if (!inClass()) return;
    journal().closeOpenSeries(trainer);
    state().sync->sync();
}

void setClassServerMaker(std::function<std::unique_ptr<ClassServer>(const ClassConfig&)> maker) {
    state().maker = std::move(maker);
}

void restartClass() {
    State& s = state();
    s.sync.reset();
    s.classAsked = false;
    s.pupil.clear();
    restartJournal();
    refreshLines();
}

void SeriesRecorder::left() {
    if (!inClass()) return;
    series_.reset();
    trainerLeft(trainer_);
}

void SeriesRecorder::answered(bool first, const std::string& kind, const std::string& topic,
                              const std::string& task, const std::string& expected, const std::string& given,
                              bool right, const std::optional<std::string>& grade, QWidget* window) {
    State& s = state();
    if (s.asking) {
        // A timed question ran out while the pupil was being asked: kept once they are.
        s.deferred.push_back([=, this, window = QPointer<QWidget>(window)] {
            answered(first, kind, topic, task, expected, given, right, grade, window);
        });
        return;
    }
    askWhoPractises(trainer_, window);
    RecordStore& store = journal();
    const Stamp now = store.calendar().now();
    if (first || !series_ || series_->kind != kind || series_->topic != topic) {
        if (series_ && inClass()) store.closeOpenSeries(trainer_);
        series_ = SeriesHead{QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(), trainer_, kind,
                             topic, now};
    }
    const auto millis = clock_.isValid() ? static_cast<std::int32_t>(clock_.elapsed()) : 0;
    const bool kept = store.record(*series_, Answer{now, task, expected, given, right, millis}, grade);
    if (grade) series_.reset();
    if (!kept || !store.setAside().isEmpty()) reportTrouble(window);
    if (inClass()) s.sync->sync();
    std::vector<std::function<void()>> deferred;
    deferred.swap(s.deferred);
    for (const auto& keep : deferred) keep();
}

} // namespace kalkulin::records
