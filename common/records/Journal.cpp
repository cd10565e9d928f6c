#include "Journal.h"

#include "TWyniki.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QUuid>

namespace kalkulin::records {

namespace {

struct State {
    QString file;
    std::unique_ptr<SystemCalendar> calendar = std::make_unique<SystemCalendar>();
    std::unique_ptr<RecordStore> store;
    bool told = false;
    QPointer<QMessageBox> message;
    // Qt's list of connections is gone by the time statics are destroyed: the store
    // closes with the application object (see journal()), or is left to the system.
    ~State() { (void)store.release(); }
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
        s.store = std::make_unique<RecordStore>(journalFile(), desktopUser(), *s.calendar);
        static const bool closesWithTheApplication = [] {
            qAddPostRoutine([] { state().store.reset(); });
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

void SeriesRecorder::answered(bool first, const std::string& kind, const std::string& topic,
                              const std::string& task, const std::string& expected, const std::string& given,
                              bool right, const std::optional<std::string>& grade, QWidget* window) {
    RecordStore& store = journal();
    const Stamp now = store.calendar().now();
    if (first || !series_ || series_->kind != kind || series_->topic != topic)
        series_ = SeriesHead{QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(), trainer_, kind,
                             topic, now};
    const auto millis = clock_.isValid() ? static_cast<std::int32_t>(clock_.elapsed()) : 0;
    const bool kept = store.record(*series_, Answer{now, task, expected, given, right, millis}, grade);
    if (grade) series_.reset();
    if (!kept || !store.setAside().isEmpty()) reportTrouble(window);
}

} // namespace kalkulin::records
