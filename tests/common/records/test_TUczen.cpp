// "Kto ćwiczy?" as a pupil meets it, offscreen, with the server in memory: asked
// once a run at the first result, only where kalkulin.ini is; chosen from the
// keyboard alone; the records then belong to the pupil and go to the server;
// Escape and a server out of reach leave the pupil working locally.
#include "common/records/ClassSync.h"
#include "common/records/Journal.h"
#include "common/records/TUczen.h"
#include "fake_class_server.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace kalkulin::records;

// Each test starts from init with a new ledger, a new journal file and a reset class state. Only
// the temporary folder lives across tests.
class TestTUczen : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The server maker captures this same ledger, so a test can read here everything the fake
    // servers received.
    std::shared_ptr<FakeClassLedger> ledger_;
    // Counts how many times a TUczen window was the active modal when an answer was checked. init
    // sets it back to 0.
    int asked_ = 0;

    // Writes the file under the folder that init puts in XDG_CONFIG_DIRS. The tests expect the
    // window to appear only while this file exists, which is why withoutTheIniNothingIsAsked
    // removes it.
    void writeIni() {
        QVERIFY(QDir().mkpath(dir_.filePath("xdg/kalkulin")));
        QFile ini(dir_.filePath("xdg/kalkulin/kalkulin.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[serwer]\nhost=127.0.0.1\nport=5433\nca=ca.crt\nhaslo=x\n");
    }

    // One checked answer of the drill, with `pupil` doing what a pupil does in the
    // window if it comes.
    void answer(SeriesRecorder& recorder, int n, std::function<void(TUczen*)> pupil = {}) {
        // answered() blocks in the window's modal loop, so the check is queued before the call and
        // runs on the first turn of that loop. If no TUczen is modal when it fires, it does
        // nothing and asked_ stays as it was.
        QTimer::singleShot(0, this, [this, pupil] {
            auto* window = qobject_cast<TUczen*>(QApplication::activeModalWidget());
            if (!window) return;
            ++asked_;
            if (pupil) pupil(window);
            // Rejecting a window that is still shown ends the modal loop. Without this, a callback
            // that leaves the window open, or no callback at all, would block answered() for good.
            if (window->isVisible()) window->reject();
        });
        // Only n == 1 passes true as the first argument. The answer and the expected value are the
        // same correct string, so for n = 3 the question is "1+3" and both strings are "4".
        recorder.answered(n == 1, kTraining, "Dodawanie, klasa I", "1+" + std::to_string(n),
                          std::to_string(1 + n), std::to_string(1 + n), true, std::nullopt, nullptr);
    }

private slots:
    // Classes 3a and 3b exist, but only class 1 has pupils. Naming the journal file by a fresh
    // UUID keeps each test's records apart.
    void init() {
        ledger_ = std::make_shared<FakeClassLedger>();
        ledger_->classes = {{1, "3a"}, {2, "3b"}};
        ledger_->pupils[1] = {{11, "Ala Nowak"}, {12, "Olek Lis"}};
        setClassServerMaker(
            [ledger = ledger_](const ClassConfig&) { return std::make_unique<FakeClassServer>(ledger); });
        qputenv("XDG_CONFIG_DIRS", dir_.filePath("xdg").toUtf8());
        restartJournal(dir_.filePath(QUuid::createUuid().toString() + ".sqlite"));
        restartClass();
        asked_ = 0;
        writeIni();
    }

    void thePupilChoosesFromTheKeyboardAndTheirResultsGoToTheServer() {
        SeriesRecorder recorder(kDrill);
        bool checked = false;
        answer(recorder, 1, [&](TUczen* w) {
            QCOMPARE(w->Pin->echoMode(), QLineEdit::Password);
            for (QWidget* field : {static_cast<QWidget*>(w->Klasa), static_cast<QWidget*>(w->Uczen),
                                   static_cast<QWidget*>(w->Pin), static_cast<QWidget*>(w->Ok)})
                QVERIFY(!field->accessibleName().isEmpty() ||
                        !qobject_cast<QPushButton*>(field)->text().isEmpty());
            // The lists arrive asynchronously, so the class box is enabled only once the classes
            // are in. OK stays disabled until a pupil and a PIN are given.
            QTRY_VERIFY(w->Klasa->isEnabled());
            QCOMPARE(w->Klasa->count(), 2);
            QVERIFY(!w->Ok->isEnabled());
            // Down picks the first class, 3a (id 1), and that choice loads its pupils.
            QTest::keyClick(w->Klasa, Qt::Key_Down); // "3a"
            QTRY_VERIFY(w->Uczen->isEnabled());
            // Focus order is class, pupil, PIN, so Tab from the class box must land on the pupil
            // box.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w->Uczen);
            QTest::keyClick(w->Uczen, Qt::Key_Down); // "Ala Nowak"
            QTest::keyClick(w->Uczen, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w->Pin);
            // The letter is dropped as it is typed, so "12a34" becomes "1234", which enables OK.
            QTest::keyClicks(w->Pin, "12a34");
            QCOMPARE(w->Pin->text(), QStringLiteral("1234"));
            QVERIFY(w->Ok->isEnabled());
            QTest::keyClick(w->Pin, Qt::Key_Return);
            checked = true;
        });
        // Confirms that the window was shown and the callback ran to its end.
        QVERIFY(checked);
        QCOMPARE(journal().pupil(), std::string("Ala Nowak (3a)"));
        QVERIFY(classSync());
        // Answers 2 to 10 finish the series without asking again.
        for (int n = 2; n <= 10; ++n) answer(recorder, n);
        QCOMPARE(asked_, 1); // once a run
        QTRY_COMPARE(ledger_->sends(), 1);
        // Id 11 is Ala Nowak in the ledger. The batch's first series lists all ten answers.
        QCOMPARE(ledger_->sent[0].pupil, 11);
        QCOMPARE(ledger_->sent[0].pin, QStringLiteral("1234"));
        QCOMPARE(ledger_->sent[0].batch[0].toObject().value("lista").toArray().size(), 10);
        QTRY_COMPARE(classSync()->status(), QStringLiteral("Wyniki wysłane"));
        // The trainer's line shows it.
        QWidget trainer;
        QLabel* line = makeClassLine(&trainer);
        QCOMPARE(line->text(), QStringLiteral("Wyniki wysłane"));
        QVERIFY(!line->isHidden());
        // Left halfway through a series: it is closed and goes too.
        answer(recorder, 1);
        recorder.left();
        QTRY_COMPARE(ledger_->sends(), 2);
        QCOMPARE(ledger_->sent[1].batch.size(), 1);
    }

    void escapeKeepsTheResultsLocalAndDoesNotAskAgain() {
        SeriesRecorder recorder(kDrill);
        answer(recorder, 1, [](TUczen* w) {
            QTRY_VERIFY(w->Klasa->isEnabled());
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QCOMPARE(asked_, 1);
        // After Escape the journal stays with the desktop user and no class sync is made.
        QCOMPARE(journal().pupil(), desktopUser());
        QVERIFY(!classSync());
        for (int n = 2; n <= 10; ++n) answer(recorder, n);
        QCOMPARE(asked_, 1);
        // The ten answers closed one series, kept only locally.
        QCOMPARE(journal().history().size(), std::size_t{1});
        QWidget trainer;
        // With no class sync, the trainer's line is hidden.
        QVERIFY(makeClassLine(&trainer)->isHidden());
        QCOMPARE(ledger_->sends(), 0);
    }

    void aServerOutOfReachIsSaidAndThePupilGoesOnLocally() {
        // Every fake server made from this ledger now reports the server out of reach.
        ledger_->reachable = false;
        SeriesRecorder recorder(kDrill);
        answer(recorder, 1, [](TUczen* w) {
            QTRY_VERIFY(
                w->Stan->text().startsWith(QStringLiteral("Nie można połączyć się z serwerem klasy")));
            QVERIFY(!w->Ok->isEnabled());
            // With OK disabled, focus waits on the local button, and Space presses it.
            QCOMPARE(QApplication::focusWidget(), w->Lokalnie);
            QTest::keyClick(w->Lokalnie, Qt::Key_Space);
        });
        QCOMPARE(asked_, 1);
        QCOMPARE(journal().pupil(), desktopUser());
        QCOMPARE(journal().history().size(), std::size_t{1});
    }

    void withoutTheIniNothingIsAsked() {
        QVERIFY(QFile::remove(dir_.filePath("xdg/kalkulin/kalkulin.ini")));
        SeriesRecorder recorder(kDrill);
        for (int n = 1; n <= 10; ++n) answer(recorder, n);
        QCOMPARE(asked_, 0);
        QCOMPARE(journal().pupil(), desktopUser());
        // The single local series holds all ten answers.
        QCOMPARE(journal().history().at(0).answers, 10);
        QVERIFY(!classSync());
    }
};

QTEST_MAIN(TestTUczen)
#include "test_TUczen.moc"
