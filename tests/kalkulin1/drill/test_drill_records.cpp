// The drill's answers in the pupil's records: a competition round played through the
// window is in "Moje wyniki" after a restart, and "Powtórka błędów" asks exactly the
// tasks that were answered wrong, oldest first.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/drill/Glowne.h"
#include "kalkulin1/startup.h"
#include "scripted.h"
#include "window_test.h"

#include "common/records/Journal.h"
#include "common/records/TWyniki.h"
#include "common/ui/Gauge.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::drill;
using namespace kalkulin::test;

// The slots run in declaration order and share one window, one scripted random source and one
// journal file. The empty-notebook check must come before any answer, the review relies on the
// mistakes made by the round before it, and the unwritable journal comes last so that it spoils no
// earlier test.
class TestDrillRecords : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Made by startUp in initTestCase; m points at its drill window.
    kalkulin1::Windows w;
    TMenue* m = nullptr;
    drill::test::ScriptedRandom random;
    drill::test::FixedClock clock;

    // "Następny" with x and y drawn, the answer keyed, "Sprawdź".
    void answer(std::int32_t x, std::int32_t y, bool right) {
        random.script = {x, y};
        QTest::mouseClick(m->Nast, Qt::LeftButton);
        for (QChar c : QString::number(m->drill().question().r + (right ? 0 : 1)))
            QTest::mouseClick(m->key(c.digitValue()), Qt::LeftButton);
        QTest::mouseClick(m->Sprawdz, Qt::LeftButton);
    }
    // The cells of one table row, read left to right.
    static QStringList row(QTableWidget* table, int r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
        return cells;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        // The journal is pointed at a file in the temporary folder before the window starts, so
        // every record the drill writes lands there.
        records::restartJournal(dir.filePath(QStringLiteral("wyniki.sqlite")));
        w = kalkulin1::startUp();
        m = w.menue;
        // The scripted sources go in before any question is drawn.
        m->drill().useSources(random, clock);
        QVERIFY(showAndWait(w.host));
        QTest::mouseClick(w.host->Rachuj, Qt::LeftButton);
        QVERIFY(m->isVisible());
    }

    void theTwoItemsFollowTheModes() {
        const QList<QAction*> items = m->Tryb1->actions();
        QCOMPARE(items.size(), 5);
        QCOMPARE(items[0], m->Trening1);
        QCOMPARE(items[1], m->Zawody1);
        QVERIFY(items[2]->isSeparator());
        QCOMPARE(items[3]->text(), QStringLiteral("Moje wyniki"));
        QCOMPARE(items[4]->text(), QStringLiteral("Powtórka błędów"));
        // The records are opened lazily, so no answer yet means no open journal.
        QVERIFY2(!records::journal().isOpen(), "nothing of the records is opened before an answer");
    }

    void anEmptyNotebookSaysSo() {
        QString said;
        // The handler keeps the message box's text and closes the dialog, so trigger returns
        // instead of waiting on a modal box.
        whenModal([&said](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) said = box->text();
            modal->close();
        });
        m->Powtorkabledow1->trigger();
        QCOMPARE(said, QStringLiteral("Zeszyt błędów jest pusty: nie ma czego powtarzać. Brawo!"));
        QVERIFY(!m->drill().questionGiven());
    }

    void aCompetitionRoundIsInTheHistoryAfterARestart() {
        m->Zawody1->trigger();
        // x runs 0..9 with y fixed at 3, and the first seven answers are right. That gives 7 of
        // 10, or 70%, which is Dostateczny, and the misses are 7+3, 8+3 and 9+3.
        for (int i = 0; i < 10; ++i) answer(i % 10, 3, i < 7);
        QCOMPARE(m->Ocenki->text(), QStringLiteral("Dostateczny"));
        QTest::mouseClick(m->LCloseOcena, Qt::LeftButton);
        m->Trening1->trigger();
        // One wrong training answer makes a second series, which shows as "0 z 1".
        answer(2, 2, false);

        // A restart: the store is let go, and a new drill window asks for the history.
        records::restartJournal();
        TMenue again;
        again.MojeWyniki1->trigger();
        auto* history = again.findChild<records::TWyniki*>();
        QVERIFY(history);
        QVERIFY(history->isVisible());
        // The newest series is on top: training in row 0 and the competition in row 1. The first
        // column is left out of the comparison.
        QCOMPARE(history->Serie->rowCount(), 2);
        QCOMPARE(row(history->Serie, 0).mid(1),
                 (QStringList{"Zliczanki", "trening", "Dodawanie, klasa I", "0 z 1", ""}));
        QCOMPARE(row(history->Serie, 1).mid(1),
                 (QStringList{"Zliczanki", "zawody", "Dodawanie, klasa I", "7 z 10", "Dostateczny"}));
        // 7 right of 11 answers in all is 63.6%, shown as 64%.
        QCOMPARE(row(history->Tematy, 0), (QStringList{"Zliczanki", "Dodawanie, klasa I", "11", "64%"}));
        QCOMPARE(history->Wykres->points().size(), 1u);
        // Only the competition round is graded, so the chart has one point: Dostateczny, which is
        // 3 on the Polish school scale.
        QCOMPARE(history->Wykres->points()[0].value, 3);
        history->close();
    }

    void theReviewAsksTheMissedTasksOldestFirst() {
        // Missed before: 7+3, 8+3, 9+3 in the round, 2+2 in training.
        m->Trening1->trigger();
        answer(4, 1, false);
        m->Powtorkabledow1->trigger();
        // The review runs in training mode.
        QVERIFY(m->Trening1->isChecked());
        QStringList asked;
        while (true) {
            // While missed tasks remain, "Następny" asks them and ignores the script; once they
            // are used up it draws 9+9 and questionGiven turns false.
            random.script = {9, 9}; // drawn only once the given tasks are used up
            QTest::mouseClick(m->Nast, Qt::LeftButton);
            if (!m->drill().questionGiven()) break;
            asked << m->Pierwsza->text();
            // Keying 0 is wrong for every missed task (10, 11, 12, 4, 5), so all five stay in the
            // notebook.
            QTest::mouseClick(m->key(0), Qt::LeftButton);
            QTest::mouseClick(m->Sprawdz, Qt::LeftButton);
        }
        QCOMPARE(asked, (QStringList{"7+3", "8+3", "9+3", "2+2", "4+1"}));
        QCOMPARE(m->Pierwsza->text(), QStringLiteral("9+9"));

        const std::vector<records::SeriesSummary> history = records::journal().history();
        // history() lists the newest series first, which here is the review with its five answers.
        QCOMPARE(history[0].kind, std::string(records::kReview));
        QCOMPARE(history[0].answers, 5);
        QCOMPARE(records::journal().notebook(records::kDrill).size(), 5u);
    }

    // Last: the records cannot be kept. The drill goes on as ever, and says so once.
    void withoutRecordsTheDrillGoesOnAndSaysSoOnce() {
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // blocker is a plain file, so the journal's folder cannot be created under it and every
        // write fails.
        records::restartJournal(dir.filePath(QStringLiteral("blocker/wyniki.sqlite")));
        m->Zawody1->trigger();
        answer(3, 4, true);
        QCOMPARE(m->Label2->text(), QStringLiteral("Dobrze !!!"));
        // The first right answer moves the bar one step, and for a round of 10 questions the step
        // is 10.
        QCOMPARE(m->Dob->progress(), 10);
        QWidget* told = records::troubleMessage();
        QVERIFY(told && told->isVisible());
        // A non-modal message leaves the drill usable while it is shown.
        QVERIFY(!told->isModal());
        QVERIFY(qobject_cast<QMessageBox*>(told)->text().startsWith(
            QStringLiteral("Wyników nie da się zapisać: nie można utworzyć folderu wyników.")));
        told->close();
        answer(3, 4, false);
        QCOMPARE(m->Label2->text(), QStringLiteral("Źle!"));
        // After the message is closed, a second failed write shows no new one.
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY(!(top->objectName() == QLatin1String("recordsTrouble") && top->isVisible()));
    }
};

QTEST_MAIN(TestDrillRecords)
#include "test_drill_records.moc"
