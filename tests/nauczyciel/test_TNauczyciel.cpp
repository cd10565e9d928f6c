// The teacher's window, offscreen, over a server in memory: the login (a wrong
// password said and the field emptied), the class with its pupils, a pupil's
// series and grade plot, the class's topics and most missed tasks, the held
// batches, a new PIN that unlocks, and the spreadsheet export. And a server that
// takes the connection but never answers: the window keeps living while it waits.
#include "nauczyciel/TNauczyciel.h"
#include "nauczyciel/startup.h"

#include "common/records/TWyniki.h"
#include "window_test.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace kalkulin::teacher;
using namespace kalkulin::records;

namespace {

struct FakeTeacherData : TeacherData {
    QString password = QStringLiteral("tajne haslo 7");
    QList<PupilRow> pupilRows = {{5, "Ala Nowak", 0, false}, {6, "Olek Lis", 5, true}};
    std::vector<SeriesSummary> all = {
        {"s3", "2026-03-05 10:00:00.000", kDrill, kCompetition, "Dodawanie, klasa I", 10, 9, "Bardzo dobry"},
        {"s2", "2026-03-04 10:00:00.000", kQuiz, kTraining, "Setki", 10, 4, ""},
        {"s1", "2026-03-03 10:00:00.000", kDrill, kCompetition, "Dodawanie, klasa I", 10, 5, "Dopuszczający"},
    };
    std::map<std::string, int> owner = {{"s3", 5}, {"s2", 6}, {"s1", 5}};
    QList<std::pair<int, QString>> pins;
    bool loggedIn = false;

    bool logIn(const QString& login, const QString& pass) override {
        loggedIn = login == QLatin1String("anna") && pass == password;
        return loggedIn;
    }
    QString lastError() const override {
        return loggedIn ? QString() : QStringLiteral("password authentication failed");
    }
    std::optional<QList<Named>> classes() override { return QList<Named>{{1, "3a"}}; }
    std::optional<QList<PupilRow>> pupils(int klasa) override {
        return klasa == 1 ? pupilRows : QList<PupilRow>{};
    }
    std::optional<std::vector<SeriesSummary>> series(int, int pupil) override {
        std::vector<SeriesSummary> chosen;
        for (const SeriesSummary& s : all)
            if (pupil == 0 || owner[s.id] == pupil) chosen.push_back(s);
        return chosen;
    }
    std::optional<std::vector<AnswerLine>> answers(int klasa, int pupil) override {
        std::vector<AnswerLine> lines;
        const std::vector<SeriesSummary> chosen = *series(klasa, pupil);
        for (const SeriesSummary& s : chosen)
            for (int i = 0; i < 3; ++i)
                lines.push_back({s,
                                 {s.started, i == 0 ? "7+8" : "1+" + std::to_string(i), "15",
                                  i == 0 ? "14" : "15", i != 0, 1000}});
        return lines;
    }
    std::optional<QList<HeldBatch>> held(int) override {
        return QList<HeldBatch>{{1, "Olek Lis", "2026-03-05 10:01:00", 2}};
    }
    bool setPin(int pupil, const QString& pin) override {
        pins.push_back({pupil, pin});
        for (PupilRow& row : pupilRows)
            if (row.id == pupil) row = {row.id, row.name, 0, false};
        return true;
    }
};

QString cell(QTableWidget* table, int row, int column) {
    return table->item(row, column) ? table->item(row, column)->text() : QString();
}

} // namespace

class TestTNauczyciel : public QObject {
    Q_OBJECT

private slots:
    // The program's own help: its contents and its page, each linked to the other.
    void itsHelpPagesAreWhole() {
        const QStringList faults =
            kalkulin::test::helpFaults(QStringLiteral(":/help/nauczyciel"), QStringLiteral("nauczyciel"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void theTeacherLogsInAndReadsTheClass() {
        auto owned = std::make_unique<FakeTeacherData>();
        FakeTeacherData* data = owned.get();
        TNauczyciel window(std::move(owned), QStringLiteral("127.0.0.1:5433"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.Haslo->echoMode(), QLineEdit::Password);
        // A wrong password: said, and the field emptied.
        QTest::keyClicks(window.Login, "anna");
        QTest::keyClick(window.Login, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.Haslo);
        QTest::keyClicks(window.Haslo, "zgadywane");
        QTest::keyClick(window.Haslo, Qt::Key_Return);
        QVERIFY(window.Komunikat->text().startsWith(QStringLiteral("Nie udało się zalogować")));
        QVERIFY(window.Haslo->text().isEmpty());
        QCOMPARE(window.Strony->currentIndex(), 0);
        QTest::keyClicks(window.Haslo, "tajne haslo 7");
        QTest::keyClick(window.Haslo, Qt::Key_Return);
        QCOMPARE(window.Strony->currentIndex(), 1);
        QVERIFY(window.Haslo->text().isEmpty());
        // The class, its pupils, and what the whole class did.
        QCOMPARE(window.Klasy->count(), 1);
        QCOMPARE(window.Uczniowie->rowCount(), 2);
        QCOMPARE(cell(window.Uczniowie, 1, 2), QStringLiteral("zablokowany"));
        QCOMPARE(window.Tematy->rowCount(), 2);
        QCOMPARE(cell(window.Tematy, 0, 1), QStringLiteral("Dodawanie, klasa I"));
        QCOMPARE(cell(window.Tematy, 0, 3), QStringLiteral("70%"));
        QCOMPARE(cell(window.Bledy, 0, 1), QStringLiteral("7+8")); // wrong in every series
        QCOMPARE(cell(window.Bledy, 0, 2), QStringLiteral("2"));   // of the drill's two
        QCOMPARE(window.Kwarantanna->rowCount(), 1);
        QCOMPARE(window.Karty->tabText(2), QStringLiteral("Zatrzymane wyniki (1)"));
        QVERIFY(!window.NowyPin->isEnabled());
        // A pupil chosen with the keyboard: their series and grades.
        window.Uczniowie->setFocus();
        QTest::keyClick(window.Uczniowie, Qt::Key_Down);
        QCOMPARE(window.Serie->rowCount(), 1); // Olek's
        QTest::keyClick(window.Uczniowie, Qt::Key_Up);
        QCOMPARE(window.Serie->rowCount(), 2);
        QCOMPARE(cell(window.Serie, 0, 5), QStringLiteral("Bardzo dobry"));
        QCOMPARE(window.Wykres->points().size(), std::size_t{2});
        QCOMPARE(window.Wykres->points().front().value, 2);
        QVERIFY(window.NowyPin->isEnabled());
        // The export: the same text as the pupil's own "Moje wyniki".
        QTemporaryDir dir;
        const QString file = dir.filePath("ala.csv");
        QVERIFY(window.exportTo(file));
        QFile series(file), answers(TWyniki::answersFileOf(file));
        QVERIFY(series.open(QIODevice::ReadOnly) && answers.open(QIODevice::ReadOnly));
        QCOMPARE(series.readAll().toStdString(), seriesCsv("Ala Nowak", *data->series(1, 5)));
        QCOMPARE(answers.readAll().toStdString(), answersCsv("Ala Nowak", *data->answers(1, 5)));
        // A new PIN for the locked pupil: set, and the lock is gone from the list.
        window.Uczniowie->setCurrentCell(1, 0);
        QCOMPARE(window.newPin(QStringLiteral("0427")), QStringLiteral("0427"));
        QCOMPARE(data->pins.size(), 1);
        QCOMPARE(data->pins[0], std::make_pair(6, QStringLiteral("0427")));
        QCOMPARE(cell(window.Uczniowie, 1, 2), QStringLiteral("—"));
        QVERIFY(window.Stan->text().contains(QStringLiteral("0427")));
    }

    // The login goes to the network in its own thread: the window's timers keep
    // firing while the server stays silent, the wait is said, and after the
    // connection's timeout the failure is.
    void aSilentServerDoesNotFreezeTheWindow() {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QList<QTcpSocket*> taken; // held open, never answered
        connect(&silent, &QTcpServer::newConnection, this,
                [&] { taken.push_back(silent.nextPendingConnection()); });
        QTemporaryDir dir;
        ClassConfig config{QStringLiteral("127.0.0.1"),
                           silent.serverPort(),
                           QStringLiteral("kalkulin"),
                           dir.filePath("ca.crt"),
                           QString(),
                           QString(),
                           QString()};
        TNauczyciel window(std::make_unique<PgTeacherData>(config), QStringLiteral("127.0.0.1"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Login->setText(QStringLiteral("anna"));
        window.Haslo->setText(QStringLiteral("Hasło Anny"));

        QElapsedTimer clock;
        qint64 last = 0, longestGap = 0;
        QString said;
        QTimer tick;
        tick.setInterval(20);
        connect(&tick, &QTimer::timeout, this, [&] {
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
            if (said.isEmpty() && !window.Komunikat->text().isEmpty()) said = window.Komunikat->text();
        });
        clock.start();
        tick.start();
        QTest::keyClick(window.Haslo, Qt::Key_Return);
        const qint64 waited = clock.elapsed();
        tick.stop();

        QVERIFY2(waited >= 2500, qPrintable(QString::number(waited))); // the connect timeout, 3 s
        QVERIFY2(longestGap < 100, qPrintable(QStringLiteral("the event loop stood %1 ms").arg(longestGap)));
        QCOMPARE(taken.size(), 1);
        QCOMPARE(said, QStringLiteral("Łączenie z serwerem klasy…"));
        QVERIFY2(window.Komunikat->text().startsWith(QStringLiteral("Nie udało się zalogować: ")),
                 qPrintable(window.Komunikat->text()));
        QCOMPARE(window.Strony->currentIndex(), 0);
        QVERIFY(window.Haslo->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), window.Haslo);
        qDeleteAll(taken);
    }

    // Enter on a focused button presses it, as Space does.
    void enterPressesTheFocusedButton() {
        TNauczyciel window(std::make_unique<FakeTeacherData>(), QStringLiteral("127.0.0.1:5433"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Login->setText(QStringLiteral("anna"));
        window.Haslo->setText(QStringLiteral("tajne haslo 7"));
        window.Zaloguj->setFocus();
        QTest::keyClick(window.Zaloguj, Qt::Key_Return);
        QCOMPARE(window.Strony->currentIndex(), 1);
        window.Uczniowie->setCurrentCell(0, 0);
        window.NowyPin->setFocus();
        QString asked;
        kalkulin::test::whenModal([&asked](QWidget* box) {
            asked = box->windowTitle();
            static_cast<QDialog*>(box)->reject();
        });
        QTest::keyClick(window.NowyPin, Qt::Key_Return);
        QCOMPARE(asked, QStringLiteral("Nowy PIN"));
    }

    void withoutKalkulinIniTheLoginIsClosed() {
        TNauczyciel window(nullptr, QString());
        QVERIFY(window.Serwer->text().startsWith(QStringLiteral("Nie ma pliku kalkulin.ini")));
        QVERIFY(!window.Zaloguj->isEnabled());
        QVERIFY(!window.Haslo->isEnabled());
    }

    // Last: the program's own event loop, which closing its window must end.
    void closingTheWindowEndsTheProgram() {
        QWidget* window = startUp();
        window->show();
        QTimer::singleShot(100, window, [window] { window->close(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // still running: a fault
        QCOMPARE(QCoreApplication::exec(), 0);
        delete window;
    }
};

QTEST_MAIN(TestTNauczyciel)
#include "test_TNauczyciel.moc"
