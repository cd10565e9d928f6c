// The decimal-fraction window as the pupil uses it: opened by its launcher, typed
// into, converted, warned, cleared on every showing.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/fractions/OZamiana.h"
#include "kalkulin2/startup.h"
#include "window_test.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/StopP.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

// The slots run in order against the one conversion window that initTestCase fetches, so each
// result carries over into the next test.
class TestOZamiana : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;
    fractions::TZamiana* zamiana = nullptr;

    // Types the text into the input field and presses the convert button, which is the same path
    // the pupil takes.
    void convert(const QString& text) {
        type(zamiana->Dana, text);
        QTest::mouseClick(zamiana->Badaj, Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        w = kalkulin2::startUp();
        QVERIFY(showAndWait(w.host));
        // Unlike the common-fraction test, nothing checks this pointer for null before later tests
        // use it.
        zamiana = w.zamiana;
    }

    void launcherShowsTheWindowEmptyBesideTheHost() {
        QTest::mouseClick(w.host->BZamiana, Qt::LeftButton);
        QVERIFY(zamiana->isVisible());
        QCOMPARE(zamiana->pos(), besideHost(w.host));
        QCOMPARE(zamiana->size(), QSize(282, 206));
        QVERIFY(!w.host->BZamiana->isEnabled());
        QCOMPARE(zamiana->Dana->text(), QString());
        QCOMPARE(zamiana->LbRw->text(), QStringLiteral("="));
        // The equals sign sits at 38; the result's whole part starts at 50.
        QCOMPARE(zamiana->LbRw->x(), 38);
        QCOMPARE(zamiana->lbKreska->width(), 0);
        // The bar holds 23 underscores but is shown 0 wide until a fraction is computed.
        QCOMPARE(zamiana->lbKreska->text(), QString(23, QLatin1Char('_')));
        QCOMPARE(zamiana->ArtLabel1->text(), QStringLiteral("Zamiana ułamka dziesiętnego"));
        QCOMPARE(zamiana->ArtLabel2->text(), QStringLiteral("na ułamek zwykły"));
        QCOMPARE(zamiana->Label5->text(), QStringLiteral("Np. 2.54(345)"));
        QCOMPARE(zamiana->Label6->text(), QStringLiteral("Po zamienie otrzymujemy:"));
        QCOMPARE(zamiana->Badaj->text(), QStringLiteral("Zamień"));
        // Focus reaches the field only after the window is shown, so the check retries instead of
        // failing at once.
        QTRY_VERIFY(zamiana->Dana->hasFocus());
    }

    // The fraction's left edge is 50 plus 12 for each digit of the whole part ("2" gives 62,
    // "99999999" gives 146). The bar is 9 per digit of the longer of numerator and denominator
    // ("33300" gives 45).
    void results_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<int>("fractionLeft");
        QTest::addColumn<int>("barWidth");
        // 0.54(345) = (54345 - 54) / 99900 = 54291/99900, which reduces by 3 to 18097/33300.
        QTest::newRow("2.54(345)") << "2.54(345)"
                                   << "2"
                                   << "18097"
                                   << "33300" << 62 << 45;
        QTest::newRow("12,5") << "12,5"
                              << "12"
                              << "1"
                              << "2" << 74 << 9;
        QTest::newRow("0,05") << "0,05"
                              << ""
                              << "1"
                              << "20" << 50 << 18;
        // 0,(9) = 9/9 comes out as the fraction 1/1; it is not carried into the whole part, which
        // stays 2.
        QTest::newRow("2,(9)") << "2,(9)"
                               << "2"
                               << "1"
                               << "1" << 62 << 9;
        // Ten denominator digits give a bar 90 wide.
        QTest::newRow("0,000000001") << "0,000000001"
                                     << ""
                                     << "1"
                                     << "1000000000" << 50 << 90;
        QTest::newRow("99999999.99") << "99999999.99"
                                     << "99999999"
                                     << "99"
                                     << "100" << 146 << 27;
        // Typed past the field's 11 characters: the closing parenthesis does not go in.
        QTest::newRow("0.(99999999)") << "0.(99999999)"
                                      << ""
                                      << "1"
                                      << "1" << 50 << 9;
    }
    void results() {
        QFETCH(QString, text);
        QFETCH(QString, whole);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(int, fractionLeft);
        QFETCH(int, barWidth);
        // The status is captured first so that any notice raised by the conversion would show up
        // as a change.
        const QString status = w.host->statusText();
        convert(text);
        QCOMPARE(zamiana->LbCalk->text(), whole);
        QCOMPARE(zamiana->LbCalk->x(), 50);
        QCOMPARE(zamiana->LbLicz->text(), numerator);
        QCOMPARE(zamiana->LbMian->text(), denominator);
        QCOMPARE(zamiana->LbLicz->x(), fractionLeft);
        QCOMPARE(zamiana->LbMian->x(), fractionLeft);
        QCOMPARE(zamiana->lbKreska->x(), fractionLeft);
        QCOMPARE(zamiana->lbKreska->width(), barWidth);
        QCOMPARE(w.host->statusText(), status); // no notice
    }

    void aZeroFractionEmptiesTheFractionWhereItStood() {
        convert("12,5");
        convert("5");
        QCOMPARE(zamiana->LbCalk->text(), QStringLiteral("5"));
        QCOMPARE(zamiana->LbLicz->text(), QString());
        QCOMPARE(zamiana->LbMian->text(), QString());
        QCOMPARE(zamiana->lbKreska->width(), 0);
        // A whole number empties the fraction but does not move it; it keeps the position 74 from
        // "12,5", not the 62 a one-digit whole part would give.
        QCOMPARE(zamiana->LbLicz->x(), 74);
        // "0,()" gives zero with an empty period, and a zero whole part is shown as an empty
        // label.
        convert("0,()");
        QCOMPARE(zamiana->LbCalk->text(), QString());
        QCOMPARE(zamiana->LbLicz->text(), QString());
    }

    void resultsAreHeard() {
        convert("2.54(345)");
        QCOMPARE(spokenName(zamiana->LbCalk), QStringLiteral("Całości: 2"));
        QCOMPARE(spokenName(zamiana->LbLicz), QStringLiteral("Licznik: 18097"));
        QCOMPARE(spokenName(zamiana->LbMian), QStringLiteral("Mianownik: 33300"));
        for (QWidget* control : {static_cast<QWidget*>(zamiana->Dana), static_cast<QWidget*>(zamiana->Badaj)})
            QVERIFY2(!spokenName(control).isEmpty(), qPrintable(control->objectName()));
    }

    // The filter drops minus, plus, space and letters, and keeps digits, both separators and
    // parentheses.
    void keyFilterKeepsDigitsSeparatorsAndParentheses() {
        type(zamiana->Dana, QStringLiteral("-a 1+,x2(3)e"));
        QCOMPARE(zamiana->Dana->text(), QStringLiteral("1,2(3)"));
        QTest::keyClick(zamiana->Dana, Qt::Key_Backspace);
        QCOMPARE(zamiana->Dana->text(), QStringLiteral("1,2(3"));
        type(zamiana->Dana, QStringLiteral("0.1234567890123"));
        QCOMPARE(zamiana->Dana->text(), QStringLiteral("0.123456789")); // eleven characters at most
    }

    // Every row gets through the key filter untouched, so only the conversion itself can reject
    // it.
    void typedInputErrorsGiveTheNotice_data() {
        QTest::addColumn<QString>("text");
        for (const char* text : {"", ",5", "(3)", "1,2,3", "0,12)", "0,(12)34", "99999999999"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void typedInputErrorsGiveTheNotice() {
        QFETCH(QString, text);
        // 3,14 = 3 7/50 is the earlier result that a rejected input must leave in place.
        convert("3,14");
        QCOMPARE(noticeOf(w.host, [&] { convert(text); }), QStringLiteral("Wprowadź poprawne dane"));
        QCOMPARE(zamiana->Dana->text(), text);                  // the text stays for mending
        QCOMPARE(zamiana->LbCalk->text(), QStringLiteral("3")); // the earlier result stays
        QCOMPARE(zamiana->LbLicz->text(), QStringLiteral("7"));
        QCOMPARE(zamiana->LbMian->text(), QStringLiteral("50"));
        QCOMPARE(w.host->statusText(), QString());
    }

    // These texts hold characters the key filter would have dropped, so they can only arrive by
    // pasting.
    void pastedSignsAndBlanksGiveTheNotice_data() {
        QTest::addColumn<QString>("text");
        for (const char* text : {"-0,5", "+1,5", " 1,5", "1,5 ", "0,(-3)", "0x1F", "1e3"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void pastedSignsAndBlanksGiveTheNotice() {
        QFETCH(QString, text);
        convert("3,14");
        const QString seen = noticeOf(w.host, [&] {
            zamiana->Dana->setText(text); // pasting bypasses the key filter
            QTest::mouseClick(zamiana->Badaj, Qt::LeftButton);
        });
        QCOMPARE(seen, QStringLiteral("Wprowadź poprawne dane"));
        QCOMPARE(zamiana->LbLicz->text(), QStringLiteral("7"));
    }

    void enterInTheFieldConverts() {
        // 0,1(6) = (16 - 1) / 90 = 15/90 = 1/6.
        type(zamiana->Dana, QStringLiteral("0,1(6)"));
        QTest::keyClick(zamiana->Dana, Qt::Key_Return);
        QCOMPARE(zamiana->LbLicz->text(), QStringLiteral("1"));
        QCOMPARE(zamiana->LbMian->text(), QStringLiteral("6"));
    }

    void reopeningStartsClean() {
        convert("2.54(345)");
        // The launch closes the window and shows it again, and the showing clears both input and
        // result.
        w.host->launch(w.host->BZamiana); // the window is closed and shown again
        QVERIFY(zamiana->isVisible());
        QCOMPARE(zamiana->Dana->text(), QString());
        QCOMPARE(zamiana->LbCalk->text(), QString());
        QCOMPARE(zamiana->LbLicz->text(), QString());
        QCOMPARE(zamiana->LbMian->text(), QString());
        QCOMPARE(zamiana->lbKreska->width(), 0);
        QTRY_VERIFY(zamiana->Dana->hasFocus());
    }

    void closingKeepsTheResultUntilTheNextShowing() {
        convert("3,14");
        // Opening another module closes this one.
        QTest::mouseClick(w.host->BProcent, Qt::LeftButton); // closes the current module
        QVERIFY(!zamiana->isVisible());
        // A closed window keeps its result and its text; they are cleared only on the next
        // showing.
        QCOMPARE(zamiana->LbMian->text(), QStringLiteral("50"));
        QCOMPARE(zamiana->Dana->text(), QStringLiteral("3,14"));
    }
};

QTEST_MAIN(TestOZamiana)
#include "test_OZamiana.moc"
