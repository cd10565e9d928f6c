// The pi window as the pupil uses it: opened by its launcher with 2 decimals
// asked for, π shown to as many decimals as typed, warned, reset on every showing.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/roots/OLiczbaPi.h"
#include "kalkulin2/startup.h"
#include "window_test.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

namespace {

// The whole text expected for 99 decimals: "Pi=", the 3, a comma and 99 decimals. The 80 row
// reuses its first 82 characters, which end at decimal 77, and appends the rounded tail.
const QString kPi99 =
    QStringLiteral("Pi=3,1415926535897932384626433832795028841971693993751058209749445923078164"
                   "06286208998628034825342117068");

// What a screen reader reads from a memo.
QString spokenText(QObject* memo) {
    // Reads the Value text of the memo's accessibility interface, or gives an empty string when
    // there is none, so a missing interface fails the comparison instead of dereferencing null.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(memo);
    return iface ? iface->text(QAccessible::Value) : QString();
}

} // namespace

// The slots share one TLiczbaPi and run in declaration order, so each one starts with the field
// and result the slot before left; slots that need a known result compute one first.
class TestOLiczbaPi : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;
    roots::TLiczbaPi* pi = nullptr;

    // Types the decimals into Prec through the key filter, then clicks Badaj as the pupil would.
    void compute(const QString& decimals) {
        type(pi->Prec, decimals);
        QTest::mouseClick(pi->Badaj, Qt::LeftButton);
    }

private slots:
    // Builds every window once through startUp and waits for the host to be on screen; pi stays
    // null until here.
    void initTestCase() {
        w = kalkulin2::startUp();
        QVERIFY(showAndWait(w.host));
        pi = w.liczbaPi;
    }

    void launcherShowsTheWindowBesideTheHost() {
        QTest::mouseClick(w.host->PiBut, Qt::LeftButton);
        QVERIFY(pi->isVisible());
        QCOMPARE(w.host->currentModule(), pi);
        QCOMPARE(pi->pos(), besideHost(w.host));
        QCOMPARE(pi->size(), QSize(282, 206));
        QVERIFY(!w.host->PiBut->isEnabled());
        QCOMPARE(pi->ArtLabel1->text(), QStringLiteral("Wyznaczanie wartości liczby PI"));
        QCOMPARE(pi->s->text(), QStringLiteral("Ilość cyfr po przecinku:"));
        QCOMPARE(pi->Badaj->text(), QStringLiteral("Oblicz wartość"));
        QCOMPARE(pi->Prec->toolTip(), QStringLiteral("Wpisz liczbę dwucyfrową"));
        QCOMPARE(pi->Prec->text(), QStringLiteral("2"));
        QCOMPARE(pi->WartPi->toPlainText(), QString());
        // Focus arrives only after the showing has been processed, so the check polls instead of
        // reading it at once.
        QTRY_VERIFY(pi->Prec->hasFocus());
    }

    // Each row is rounded half up on the next stored decimal. With 12 decimals the 13th is 7, so
    // ...589 becomes ...590 and the trailing 0 stays; with 50 the 51st is 5, so ...510 becomes
    // ...511.
    void results_data() {
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("shown");
        // Zero decimals, written as 0 or 00, give no comma at all.
        QTest::newRow("0") << "0"
                           << "Pi=3";
        QTest::newRow("00") << "00"
                            << "Pi=3";
        QTest::newRow("2") << "2"
                           << "Pi=3,14";
        QTest::newRow("3") << "3"
                           << "Pi=3,142";
        QTest::newRow("4") << "4"
                           << "Pi=3,1416";
        QTest::newRow("5") << "5"
                           << "Pi=3,14159";
        QTest::newRow("12") << "12"
                            << "Pi=3,141592653590";
        QTest::newRow("50") << "50"
                            << "Pi=3,14159265358979323846264338327950288419716939937511";
        QTest::newRow("51") << "51"
                            << "Pi=3,141592653589793238462643383279502884197169399375106";
        // Decimals 78 to 80 are 899 and decimal 81 is 8, so the carry runs through both nines: 77
        // decimals from kPi99 followed by 900.
        QTest::newRow("80") << "80" << kPi99.left(82) + QStringLiteral("900");
        QTest::newRow("99") << "99" << kPi99;
    }
    // The visible text and what a screen reader gets from the memo must be the same.
    void results() {
        QFETCH(QString, decimals);
        QFETCH(QString, shown);
        compute(decimals);
        QCOMPARE(pi->WartPi->toPlainText(), shown);
        QCOMPARE(spokenText(pi->WartPi), shown);
    }

    // A scroll bar maximum of 0 means there is nothing to scroll, so the 99-decimal text must fit
    // the memo in both directions.
    void theLongestResultFitsWithoutScrolling() {
        compute(QStringLiteral("99"));
        QCOMPARE(pi->WartPi->verticalScrollBar()->maximum(), 0);
        QCOMPARE(pi->WartPi->horizontalScrollBar()->maximum(), 0);
        QVERIFY(!pi->WartPi->verticalScrollBar()->isVisible());
    }

    // The filter drops every non-digit and any third digit, while Backspace still gets through.
    // Getting "12" after typing "123" over "5" shows the typed text replaces what stood there.
    void keyFilterKeepsTwoDigits() {
        type(pi->Prec, QStringLiteral("-a ,.5x"));
        QCOMPARE(pi->Prec->text(), QStringLiteral("5"));
        type(pi->Prec, QStringLiteral("123"));
        QCOMPARE(pi->Prec->text(), QStringLiteral("12"));
        QTest::keyClick(pi->Prec, Qt::Key_Backspace);
        QCOMPARE(pi->Prec->text(), QStringLiteral("1"));
    }

    // Every row but the empty one holds a character the key filter would drop, so it is set with
    // setText.
    void badInputGetsTheNotice_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("-5") << "-5" << true;
        QTest::newRow("+5") << "+5" << true;
        QTest::newRow(" 5") << " 5" << true;
        QTest::newRow("0x") << "0x" << true;
    }
    // A first computation with 4 decimals leaves "Pi=3,1416". After the notice that result must
    // still stand, and the status bar must hold no text.
    void badInputGetsTheNotice() {
        QFETCH(QString, text);
        QFETCH(bool, pasted);
        compute(QStringLiteral("4"));
        const QString seen = noticeOf(w.host, [&] {
            if (pasted) {
                pi->Prec->setText(text); // pasting bypasses the key filter
                QTest::mouseClick(pi->Badaj, Qt::LeftButton);
            } else {
                compute(text);
            }
        });
        QCOMPARE(seen, QStringLiteral("Podaj poprawnie dane!"));
        QCOMPARE(pi->WartPi->toPlainText(), QStringLiteral("Pi=3,1416"));
        QCOMPARE(w.host->statusText(), QString());
    }

    void enterInTheFieldComputes() {
        type(pi->Prec, QStringLiteral("3"));
        QTest::keyClick(pi->Prec, Qt::Key_Return);
        QCOMPARE(pi->WartPi->toPlainText(), QStringLiteral("Pi=3,142"));
    }

    // Both kinds of showing, through launch and through PiBut, put Prec back to 2 and empty the
    // memo, whatever result the window held before.
    void reopeningResetsTheField() {
        compute(QStringLiteral("12"));
        w.host->launch(w.host->PiBut); // the window is closed and shown again
        QVERIFY(pi->isVisible());
        QCOMPARE(pi->Prec->text(), QStringLiteral("2"));
        QCOMPARE(pi->WartPi->toPlainText(), QString());
        QTRY_VERIFY(pi->Prec->hasFocus());
        compute(QStringLiteral("12"));
        QTest::mouseClick(w.host->BPierw, Qt::LeftButton); // closing keeps the result
        QVERIFY(!pi->isVisible());
        QCOMPARE(pi->WartPi->toPlainText(), QStringLiteral("Pi=3,141592653590"));
        QTest::mouseClick(w.host->PiBut, Qt::LeftButton);
        QCOMPARE(pi->Prec->text(), QStringLiteral("2"));
        QCOMPARE(pi->WartPi->toPlainText(), QString());
    }
};

QTEST_MAIN(TestOLiczbaPi)
#include "test_OLiczbaPi.moc"
