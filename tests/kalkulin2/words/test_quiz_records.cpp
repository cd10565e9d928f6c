// The quiz's answers in the pupil's records: a competition series played through the
// window is in "Moje wyniki" after a restart, and "Powtórka błędów" asks exactly the
// numbers that were written wrong, oldest first.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/startup.h"
#include "kalkulin2/words/OSlownyZap.h"
#include "scripted.h"
#include "window_test.h"

#include "common/records/Journal.h"
#include "common/records/TWyniki.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::words;
using namespace kalkulin::test;

// The slots run in order and share one journal and one quiz window. The history slot reads the
// series played just before, and the review slot draws on the wrong answers of every earlier slot.
class TestQuizRecords : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    kalkulin2::Windows w;
    TForm1* f = nullptr;
    ScriptedRandom random;
    FixedClock clock;

    // "Następny" with the number drawn, the digits typed and Enter.
    void answer(std::int32_t drawn, const QString& digits) {
        // Scripted before the click, because "Następny" draws at once.
        random.script.push_back(drawn);
        QTest::mouseClick(f->Nastepny, Qt::LeftButton);
        QTest::keyClicks(f->ECyfra, digits);
        QTest::keyClick(f->ECyfra, Qt::Key_Return);
    }
    static QStringList row(QTableWidget* table, int r) {
        QStringList cells;
        // Every column's item must exist in row r; the loop reads each one's text.
        for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
        return cells;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        // The journal is restarted on a file in the temporary directory before the windows are
        // built, so every record of this run goes there.
        records::restartJournal(dir.filePath(QStringLiteral("wyniki.sqlite")));
        w = kalkulin2::startUp();
        f = w.form1;
        f->quiz().useSources(random, clock);
        QVERIFY(showAndWait(w.host));
        // The quiz is opened once here, and every slot uses it.
        QTest::mouseClick(w.host->PisBut, Qt::LeftButton);
        QVERIFY(f->isVisible());
    }

    void theTwoItemsFollowZawody() {
        const QList<QAction*> items = f->Zawody1->actions();
        // Zawody2, a separator, "Moje wyniki" and "Powtórka błędów", in that order.
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0], f->Zawody2);
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2]->text(), QStringLiteral("Moje wyniki"));
        QCOMPARE(items[3]->text(), QStringLiteral("Powtórka błędów"));
        // This has to run before any answer, since it checks that the journal is still closed.
        QVERIFY2(!records::journal().isOpen(), "nothing of the records is opened before an answer");
    }

    void aCompetitionSeriesIsInTheHistoryAfterARestart() {
        f->Zawody2->trigger();
        // Answers to 100 through 107 are right and those to 108 and 109 ("1") are wrong: eight of
        // ten, "Dobry" by the grade table.
        for (int i = 0; i < 10; ++i) answer(100 + i, QString::number(i < 8 ? 100 + i : 1));
        QCOMPARE(f->NapisWyn->text(), QStringLiteral("Dobry"));

        // The journal is restarted and a new quiz window is built, so the history comes from what
        // was stored and not from the window that played.
        records::restartJournal();
        TForm1 again;
        again.MojeWyniki1->trigger();
        auto* history = again.findChild<records::TWyniki*>();
        QVERIFY(history);
        QCOMPARE(history->Serie->rowCount(), 1);
        // mid(1) drops the first column, whose contents are not compared.
        QCOMPARE(row(history->Serie, 0).mid(1),
                 (QStringList{"Pisownia", "zawody", "Setki", "8 z 10", "Dobry"}));
        QCOMPARE(row(history->Tematy, 0), (QStringList{"Pisownia", "Setki", "10", "80%"}));
        QCOMPARE(history->Wykres->points().size(), 1u);
        QCOMPARE(history->Wykres->points()[0].value, 4);

        // What "Zapisz wyniki…" writes: the series and, beside them, their answers.
        const QString file = dir.filePath(QStringLiteral("eksport/wyniki.csv"));
        QDir().mkpath(dir.filePath(QStringLiteral("eksport")));
        // exportTo writes the series file and a second file of answers, named by answersFileOf;
        // both are measured by their newlines.
        QVERIFY(history->exportTo(file));
        QFile series(file), answers(records::TWyniki::answersFileOf(file));
        QVERIFY(series.open(QIODevice::ReadOnly) && answers.open(QIODevice::ReadOnly));
        QCOMPARE(series.readAll().count('\n'), 2);
        QCOMPARE(answers.readAll().count('\n'), 11);
        history->close();
    }

    void theReviewAsksTheMissedNumbersOldestFirst() {
        // Competition goes off again. Then 305 answered "35" adds one more wrong answer, newer
        // than 108 and 109.
        f->Zawody2->trigger(); // training
        answer(305, QStringLiteral("35"));
        // The review switches to training and queues the missed numbers as a given series.
        f->Powtorkabledow1->trigger();
        QVERIFY(!f->Zawody2->isChecked());
        QStringList asked;
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(f->Nastepny, Qt::LeftButton);
            // Each question comes from the queue, and typing its target answers it right.
            QVERIFY(f->quiz().targetGiven());
            asked << f->esLOWNY->toPlainText();
            QTest::keyClicks(f->ECyfra, QString::number(f->quiz().target()));
            QTest::keyClick(f->ECyfra, Qt::Key_Return);
            QCOMPARE(f->Grat->text(), QStringLiteral("Bardzo dobrze!"));
        }
        // Oldest first: the two from the competition series, then 305.
        QCOMPARE(asked, (QStringList{"sto osiem", "sto dziewięć", "trzysta pięć"}));
        // Once the queue is used up, the next question is drawn: the scripted 7.
        random.script.push_back(7);
        QTest::mouseClick(f->Nastepny, Qt::LeftButton);
        QVERIFY(!f->quiz().targetGiven());
        QCOMPARE(f->quiz().target(), 7);

        const std::vector<records::SeriesSummary> history = records::journal().history();
        // history[0] is the review series, with its three right answers.
        QCOMPARE(history[0].kind, std::string(records::kReview));
        QCOMPARE(history[0].right, 3);
        QCOMPARE(records::journal().notebook(records::kQuiz).size(), 3u); // right once, on one day
    }
};

QTEST_MAIN(TestQuizRecords)
#include "test_quiz_records.moc"
