/*
 * Builds the teacher window, which has two pages in Strony: login (index 0) and the class view
 * (index 1). Every server request goes through fromServer. It posts a job to the ServerThread and
 * spins a local event loop until the answer comes, while an application-wide event filter swallows
 * input to this window. Logging in fills Klasy. Choosing a class loads its pupils, topic shares,
 * most-missed tasks and held batches, then the current pupil's series, which Zapisz and NowyPin
 * act on. error_ holds the last server error for trouble() and the login messages.
 */
#include "TNauczyciel.h"

#include "ServerThread.h"

#include "common/records/TWyniki.h"
#include "common/ui/help.h"
#include "common/ui/spoken.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kalkulin::teacher {

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

QTableWidget* makeTable(QWidget* parent, const char* name, const QString& spoken,
                        const QStringList& columns) {
    // The table is read-only and selects one whole row at a time. Column count and header labels
    // come from columns.
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(spoken);
    table->setHorizontalHeaderLabels(columns);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setTabKeyNavigation(false); // Tab leaves the table, arrows move in it
    return table;
}

void fill(QTableWidget* table, const QList<QStringList>& rows) {
    // Setting the count to 0 first discards every old item, so no cell keeps text from an earlier
    // fill when a row has fewer fields.
    table->setRowCount(0);
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) table->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

TNauczyciel::TNauczyciel(std::unique_ptr<TeacherData> server, const QString& where)
    : server_(server ? std::make_unique<ServerThread>(std::move(server)) : nullptr) {
    setObjectName(QStringLiteral("TNauczyciel"));
    setWindowTitle(QStringLiteral("Kalkulin — nauczyciel"));
    Strony = new QStackedWidget(this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Strony);

    // --- logging in
    auto* login = new QWidget(Strony);
    Serwer = new QLabel(server_ ? QStringLiteral("Serwer klasy: ") + where
                                : QStringLiteral("Nie ma pliku kalkulin.ini z adresem serwera klasy. Zobacz "
                                                 "pomoc (F1): „Klasa — jak ją założyć”."),
                        login);
    Serwer->setObjectName(QStringLiteral("Serwer"));
    Serwer->setWordWrap(true);
    Login = new QLineEdit(login);
    Login->setObjectName(QStringLiteral("Login"));
    Login->setAccessibleName(QStringLiteral("Login nauczyciela"));
    Haslo = new QLineEdit(login);
    Haslo->setObjectName(QStringLiteral("Haslo"));
    Haslo->setAccessibleName(QStringLiteral("Hasło"));
    Haslo->setEchoMode(QLineEdit::Password);
    Zaloguj = makeButton(login, "Zaloguj", QStringLiteral("Zaloguj"));
    Zaloguj->setDefault(true);
    Komunikat = new QLabel(login);
    Komunikat->setObjectName(QStringLiteral("Komunikat"));
    Komunikat->setWordWrap(true);
    ui::speakAs(Komunikat, QStringLiteral("Komunikat"), ui::Heard::TextAlone);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Login:"), Login);
    form->addRow(QStringLiteral("&Hasło:"), Haslo);
    auto* loginColumn = new QVBoxLayout(login);
    loginColumn->addStretch();
    loginColumn->addWidget(Serwer);
    loginColumn->addLayout(form);
    loginColumn->addWidget(Zaloguj, 0, Qt::AlignRight);
    loginColumn->addWidget(Komunikat);
    loginColumn->addStretch();
    for (QWidget* w :
         {static_cast<QWidget*>(Login), static_cast<QWidget*>(Haslo), static_cast<QWidget*>(Zaloguj)})
        w->setEnabled(server_ != nullptr);
    // The login page is added first, so it is index 0, which fromServer uses to choose between
    // Komunikat and Stan.
    Strony->addWidget(login);

    // --- the classes
    auto* main = new QWidget(Strony);
    Klasy = new QListWidget(main);
    Klasy->setObjectName(QStringLiteral("Klasy"));
    Klasy->setAccessibleName(QStringLiteral("Klasy"));
    Uczniowie =
        makeTable(main, "Uczniowie", QStringLiteral("Uczniowie"),
                  {QStringLiteral("Uczeń"), QStringLiteral("Złe próby PIN-u"), QStringLiteral("Blokada")});
    Karty = new QTabWidget(main);
    Karty->setObjectName(QStringLiteral("Karty"));
    auto* pupilPage = new QWidget(Karty);
    Serie = makeTable(pupilPage, "Serie", QStringLiteral("Serie ucznia"),
                      {QStringLiteral("Data"), QStringLiteral("Ćwiczenie"), QStringLiteral("Tryb"),
                       QStringLiteral("Temat"), QStringLiteral("Dobre"), QStringLiteral("Ocena")});
    Wykres = new records::GradePlot(pupilPage);
    auto* pupilColumn = new QVBoxLayout(pupilPage);
    pupilColumn->addWidget(Serie, 3);
    pupilColumn->addWidget(Wykres, 2);
    Karty->addTab(pupilPage, QStringLiteral("Wyniki ucznia"));
    auto* classPage = new QWidget(Karty);
    Tematy = makeTable(classPage, "Tematy", QStringLiteral("Dobre odpowiedzi klasy w każdym temacie"),
                       {QStringLiteral("Ćwiczenie"), QStringLiteral("Temat"), QStringLiteral("Odpowiedzi"),
                        QStringLiteral("Dobre")});
    Bledy = makeTable(classPage, "Bledy", QStringLiteral("Zadania, w których klasa myli się najczęściej"),
                      {QStringLiteral("Ćwiczenie"), QStringLiteral("Zadanie"),
                       QStringLiteral("Złe odpowiedzi"), QStringLiteral("Wszystkie odpowiedzi")});
    auto* classColumn = new QVBoxLayout(classPage);
    classColumn->addWidget(new QLabel(QStringLiteral("Dobre odpowiedzi w każdym temacie:"), classPage));
    classColumn->addWidget(Tematy);
    classColumn->addWidget(
        new QLabel(QStringLiteral("Zadania, w których klasa myli się najczęściej:"), classPage));
    classColumn->addWidget(Bledy);
    Karty->addTab(classPage, QStringLiteral("Cała klasa"));
    Kwarantanna = makeTable(Karty, "Kwarantanna", QStringLiteral("Wyniki zatrzymane przez serwer"),
                            {QStringLiteral("Uczeń"), QStringLiteral("Otrzymane"), QStringLiteral("Serie")});
    // This is tab 2, whose title KlasyChange updates with the count of held batches.
    Karty->addTab(Kwarantanna, QStringLiteral("Zatrzymane wyniki"));

    NowyPin = makeButton(main, "NowyPin", QStringLiteral("Nowy PIN…"));
    Zapisz = makeButton(main, "Zapisz", QStringLiteral("Zapisz wyniki ucznia…"));
    Pomoc = makeButton(main, "Pomoc", QStringLiteral("Pomoc"));
    Stan = new QLabel(main);
    Stan->setObjectName(QStringLiteral("Stan"));
    Stan->setWordWrap(true);
    ui::speakAs(Stan, QStringLiteral("Stan"), ui::Heard::TextAlone);

    auto* left = new QVBoxLayout;
    auto* klasyLabel = new QLabel(QStringLiteral("&Klasy:"), main);
    klasyLabel->setBuddy(Klasy);
    auto* uczniowieLabel = new QLabel(QStringLiteral("&Uczniowie:"), main);
    uczniowieLabel->setBuddy(Uczniowie);
    left->addWidget(klasyLabel);
    left->addWidget(Klasy, 1);
    left->addWidget(uczniowieLabel);
    left->addWidget(Uczniowie, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(NowyPin);
    buttons->addWidget(Zapisz);
    buttons->addStretch();
    buttons->addWidget(Pomoc);
    auto* right = new QVBoxLayout;
    right->addWidget(Karty);
    right->addLayout(buttons);
    right->addWidget(Stan);
    auto* row = new QHBoxLayout(main);
    row->addLayout(left, 3);
    row->addLayout(right, 5);
    Strony->addWidget(main);
    setTabOrder(Klasy, Uczniowie);
    setTabOrder(Uczniowie, Karty);
    setTabOrder(Karty, NowyPin);
    setTabOrder(NowyPin, Zapisz);
    setTabOrder(Zapisz, Pomoc);
    resize(900, 600);

    connect(Zaloguj, &QPushButton::clicked, this, &TNauczyciel::ZalogujClick);
    connect(Login, &QLineEdit::returnPressed, this, &TNauczyciel::ZalogujClick);
    connect(Haslo, &QLineEdit::returnPressed, this, &TNauczyciel::ZalogujClick);
    connect(Klasy, &QListWidget::currentRowChanged, this, &TNauczyciel::KlasyChange);
    // currentCellChanged also fires when only the column moves, so only a change of row reloads
    // the pupil.
    connect(Uczniowie, &QTableWidget::currentCellChanged, this, [this](int now, int, int before) {
        if (now != before) UczniowieChange();
    });
    connect(NowyPin, &QPushButton::clicked, this, &TNauczyciel::NowyPinClick);
    connect(Zapisz, &QPushButton::clicked, this, &TNauczyciel::ZapiszClick);
    connect(Pomoc, &QPushButton::clicked, this, [] { ui::helpPage(QStringLiteral("nauczyciel.html")); });
    // No pupil is chosen yet, so this makes no server call. It disables NowyPin and Zapisz and
    // empties Serie and the plot.
    UczniowieChange();
}

TNauczyciel::~TNauczyciel() {
    // A window destroyed while a fromServer call is still pending must take its filter off the
    // application.
    if (waiting_ > 0) qApp->removeEventFilter(this);
}

namespace {

// What a job gave back, and whether it is back.
template <class R> struct Pending {
    // value is written in the worker thread and read only after back is set by the queued reply in
    // this thread. The QPointer becomes null once fromServer's local loop is gone, so a late reply
    // does not quit a dead loop.
    R value{};
    QString error;
    bool back = false;
    QPointer<QEventLoop> loop;
};

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu: return true;
    default: return false;
    }
}

} // namespace

template <class R> R TNauczyciel::fromServer(std::function<R(TeacherData&)> job) {
    // The shared state is held by the job, the reply and this call, so it stays alive if the reply
    // comes after fromServer has returned.
    auto pending = std::make_shared<Pending<R>>();
    server_->post(
        [pending, job = std::move(job)](TeacherData& server) {
            pending->value = job(server);
            pending->error = server.lastError();
        },
        [pending] {
            pending->back = true;
            if (pending->loop) pending->loop->quit();
        });
    QEventLoop loop;
    pending->loop = &loop;
    // No input for the window meanwhile: a second request would cross the first.
    if (waiting_++ == 0) qApp->installEventFilter(this);
    // A quick answer changes nothing on the screen; a slow one is said.
    QLabel* line = Strony->currentIndex() == 0 ? Komunikat : Stan;
    const QString before = line->text();
    const QString saying = Strony->currentIndex() == 0 ? QStringLiteral("Łączenie z serwerem klasy…")
                                                       : QStringLiteral("Czekam na serwer klasy…");
    bool said = false;
    QTimer slow;
    slow.setSingleShot(true);
    connect(&slow, &QTimer::timeout, this, [&] {
        said = true;
        line->setText(saying);
        QApplication::setOverrideCursor(Qt::BusyCursor);
    });
    // For an answer within 300 ms, the timer never fires, so neither the text nor the cursor
    // changes.
    slow.start(300);
    // The reply runs in this thread only through the event queue, so the loop is entered unless
    // the answer is already marked back.
    if (!pending->back) loop.exec();
    slow.stop();
    if (said) {
        QApplication::restoreOverrideCursor();
        // The old text comes back only if nothing replaced the waiting message meanwhile.
        if (line->text() == saying) line->setText(before);
    }
    if (--waiting_ == 0) qApp->removeEventFilter(this);
    // The loop quit without a reply. The caller gets R{}: nullopt, false, or a LoggedIn with in =
    // false, all read as failure. error_ keeps its previous value.
    if (!pending->back) return R{}; // the program is ending
    error_ = pending->error;
    return std::move(pending->value);
}

bool TNauczyciel::eventFilter(QObject* watched, QEvent* event) {
    // Only input aimed at widgets of this window is swallowed. Paint and timer events pass, and
    // other windows stay usable.
    if (waiting_ > 0 && isInput(event->type()) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        return true;
    return QWidget::eventFilter(watched, event);
}

void TNauczyciel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ui::helpPage(QStringLiteral("nauczyciel.html"));
        return;
    }
    // Enter presses the focused button, as Space does (a button outside a dialog
    // leaves Enter to its window).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Auto-repeat is ignored, so holding Enter clicks the button only once.
        if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            button && button->window() == this && button->isEnabled() && !event->isAutoRepeat()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TNauczyciel::trouble() {
    Stan->setText(QStringLiteral("Serwer klasy nie odpowiedział: ") + error_);
}

int TNauczyciel::klasa() const {
    const QListWidgetItem* item = Klasy->currentItem();
    // A class id is kept in the item's UserRole. 0 stands for no class chosen.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// The pupil is the table's current row: the keyboard reaching the table chooses one.
int TNauczyciel::pupil() const {
    // A current row of -1 gives no item, so pupil() returns 0.
    const QTableWidgetItem* item = Uczniowie->item(Uczniowie->currentRow(), 0);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

QString TNauczyciel::pupilName() const {
    const QTableWidgetItem* item = Uczniowie->item(Uczniowie->currentRow(), 0);
    return item ? item->text() : QString();
}

void TNauczyciel::ZalogujClick() {
    if (!server_) return;
    struct LoggedIn {
        bool in = false;
        std::optional<QList<Named>> classes;
    };
    const LoggedIn answer = fromServer<LoggedIn>(
        [login = Login->text().trimmed(), password = Haslo->text()](TeacherData& server) -> LoggedIn {
            if (!server.logIn(login, password)) return {};
            return {true, server.classes()};
        });
    Haslo->clear(); // the password lives only as long as the login takes
    if (!answer.in) {
        Komunikat->setText(QStringLiteral("Nie udało się zalogować: ") + error_);
        Haslo->setFocus();
        return;
    }
    const std::optional<QList<Named>>& classes = answer.classes;
    // Login succeeded but the list of classes did not come back.
    if (!classes) {
        Komunikat->setText(QStringLiteral("Serwer klasy nie odpowiedział: ") + error_);
        return;
    }
    // Each class's id goes into UserRole for klasa().
    Klasy->clear();
    for (const Named& klasa : *classes) {
        auto* item = new QListWidgetItem(klasa.name, Klasy);
        item->setData(Qt::UserRole, klasa.id);
    }
    Strony->setCurrentIndex(1);
    Stan->setText(classes->isEmpty() ? QStringLiteral("Nie ma jeszcze Twoich klas: dodaj je na serwerze "
                                                      "(kalkulin-serwer klasa import).")
                                     : QStringLiteral("Zalogowano jako %1.").arg(Login->text().trimmed()));
    Klasy->setFocus();
    // Choosing row 0 emits currentRowChanged, which loads the first class through KlasyChange.
    // With no classes, nothing is loaded.
    if (!classes->isEmpty()) Klasy->setCurrentRow(0);
}

void TNauczyciel::KlasyChange() {
    Uczniowie->setRowCount(0);
    if (klasa() == 0) return;
    struct ClassRead {
        std::optional<QList<PupilRow>> pupils;
        std::optional<std::vector<SeriesSummary>> series;
        std::optional<std::vector<AnswerLine>> answers;
        std::optional<QList<HeldBatch>> held;
    };
    // The four reads run in order, and each runs only if the one before returned a value. error_
    // then belongs to the first read that failed, and the later fields stay nullopt.
    const ClassRead read = fromServer<ClassRead>([klasa = klasa()](TeacherData& server) {
        ClassRead r;
        // series and answers are asked with 0 in place of a pupil id.
        if ((r.pupils = server.pupils(klasa)) && (r.series = server.series(klasa, 0)) &&
            (r.answers = server.answers(klasa, 0)))
            r.held = server.held(klasa);
        return r;
    });
    const auto& [pupils, series, answers, held] = read;
    if (!pupils || !series || !answers || !held) {
        trouble();
        return;
    }
    QList<QStringList> rows;
    for (const PupilRow& p : *pupils)
        rows.push_back({p.name, QString::number(p.wrongTries),
                        p.locked ? QStringLiteral("zablokowany") : QStringLiteral("—")});
    // Signals are blocked until every row has its pupil id. Otherwise currentCellChanged could
    // call UczniowieChange on a row with no id yet; it is called once explicitly at the end
    // instead.
    Uczniowie->blockSignals(true);
    fill(Uczniowie, rows);
    for (int r = 0; r < pupils->size(); ++r) Uczniowie->item(r, 0)->setData(Qt::UserRole, (*pupils)[r].id);
    Uczniowie->blockSignals(false);

    rows.clear();
    for (const records::TopicShare& t : records::sharesByTopic(*series))
        rows.push_back({qt(t.trainer), qt(t.topic), QString::number(t.answers),
                        qt(records::percentText(t.right, t.answers))});
    fill(Tematy, rows);
    rows.clear();
    for (const records::MissedTask& m : records::mostMissed(*answers, 20))
        rows.push_back({qt(m.trainer), qt(m.task), QString::number(m.wrong), QString::number(m.answers)});
    fill(Bledy, rows);
    rows.clear();
    for (const HeldBatch& h : *held) rows.push_back({h.pupil, h.received, QString::number(h.series)});
    fill(Kwarantanna, rows);
    Karty->setTabText(2, held->isEmpty() ? QStringLiteral("Zatrzymane wyniki")
                                         : QStringLiteral("Zatrzymane wyniki (%1)").arg(held->size()));
    UczniowieChange();
}

void TNauczyciel::UczniowieChange() {
    // series_ is cleared before any read, so a failed read or no pupil leaves nothing for exportTo
    // to save.
    series_.clear();
    NowyPin->setEnabled(pupil() != 0);
    Zapisz->setEnabled(pupil() != 0);
    if (pupil() != 0) {
        const std::optional<std::vector<SeriesSummary>> series =
            fromServer<std::optional<std::vector<SeriesSummary>>>(
                [klasa = klasa(), pupil = pupil()](TeacherData& server) {
                    return server.series(klasa, pupil);
                });
        if (!series) {
            trouble();
            return;
        }
        series_ = *series;
    }
    QList<QStringList> rows;
    for (const SeriesSummary& s : series_)
        rows.push_back({qt(s.started.substr(0, 16)), qt(s.trainer), qt(s.kind), qt(s.topic),
                        QStringLiteral("%1 z %2").arg(s.right).arg(s.answers), qt(s.grade)});
    fill(Serie, rows);
    Wykres->setPoints(records::gradePoints(series_));
}

QString TNauczyciel::newPin(const QString& pin) {
    // Both a missing pupil and a refused or failed call end in trouble() and an empty string,
    // which NowyPinClick reads as failure.
    if (pupil() == 0 || !fromServer<bool>([pupil = pupil(), pin](TeacherData& server) {
            return server.setPin(pupil, pin);
        })) {
        trouble();
        return {};
    }
    const int row = Uczniowie->currentRow();
    // Reloading the class shows the cleared lock and try count, but it refills the table. The row
    // is restored before pupilName() reads it, and setCurrentCell then reloads that pupil's
    // series.
    KlasyChange();
    Uczniowie->setCurrentCell(row, 0);
    Stan->setText(QStringLiteral("Nowy PIN ucznia %1: %2").arg(pupilName(), pin));
    return pin;
}

void TNauczyciel::NowyPinClick() {
    // The name is read before the dialog, so the confirmation names the pupil the teacher agreed
    // to.
    const QString name = pupilName();
    if (QMessageBox::question(this, QStringLiteral("Nowy PIN"),
                              QStringLiteral("Nadać nowy PIN uczniowi %1? Stary PIN przestanie działać, "
                                             "a blokada zostanie zdjęta.")
                                  .arg(name)) != QMessageBox::Yes)
        return;
    const QString pin =
        QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10, QLatin1Char('0'));
    if (!newPin(pin).isEmpty())
        QMessageBox::information(this, QStringLiteral("Nowy PIN"),
                                 QStringLiteral("Nowy PIN ucznia %1: %2").arg(name, pin));
}

bool TNauczyciel::exportTo(const QString& file) {
    const std::optional<std::vector<AnswerLine>> answers = fromServer<std::optional<std::vector<AnswerLine>>>(
        [klasa = klasa(), pupil = pupil()](TeacherData& server) { return server.answers(klasa, pupil); });
    if (!answers) {
        trouble();
        return false;
    }
    const std::string name = pupilName().toStdString();
    const std::pair<QString, std::string> files[] = {
        {file, records::seriesCsv(name, series_)},
        {records::TWyniki::answersFileOf(file), records::answersCsv(name, *answers)}};
    // Each file is written to a temporary and replaces the target only on commit. The loop stops
    // at the first failure, so the first file may already be saved when the second one fails.
    for (const auto& [path, text] : files) {
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
            !out.commit()) {
            Stan->setText(QStringLiteral("Nie można zapisać pliku %1.").arg(path));
            return false;
        }
    }
    Stan->setText(QStringLiteral("Zapisano %1 i %2.").arg(file, records::TWyniki::answersFileOf(file)));
    return true;
}

void TNauczyciel::ZapiszClick() {
    const QString file =
        QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz wyniki ucznia"),
                                     pupilName() + QStringLiteral(".csv"), QStringLiteral("Arkusz (*.csv)"));
    // An empty name means the dialog was cancelled.
    if (!file.isEmpty()) exportTo(file);
}

} // namespace kalkulin::teacher
