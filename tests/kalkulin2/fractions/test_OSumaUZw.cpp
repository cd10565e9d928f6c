// The common-fraction arithmetic window as the pupil uses it: opened by its
// launcher, typed into, computed with the four buttons, warned, closed and cleared.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/fractions/OSumaUZw.h"
#include "kalkulin2/startup.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/StopP.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

// Each private slot below runs once, in the order declared, against the one window that
// initTestCase fetches, so fields, results and the bar carry over from test to test. That is why
// most tests first type their own fractions, or compute 1/6 + 1/10, before they check anything.
class TestOSumaUZw : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;
    // Stays null until initTestCase fills it; every test after that reads and presses the window's
    // controls through this pointer.
    fractions::TSumaUZw* suma = nullptr;

    // Any sign other than "+", "-" or "*" picks the division button, so the rows' ":" lands here
    // as well.
    QAbstractButton* button(const QString& sign) {
        if (sign == "+") return suma->Dod;
        if (sign == "-") return suma->Odej;
        if (sign == "*") return suma->Mnoz;
        return suma->Dziel;
    }
    // Fills the fields in the window's order: first numerator, first denominator, second
    // numerator, second denominator.
    void typeFractions(const QString& l1, const QString& m1, const QString& l2, const QString& m2) {
        type(suma->Licznik1, l1);
        type(suma->Mian1, m1);
        type(suma->Licznik2, l2);
        type(suma->Mian2, m2);
    }
    // Presses the button and answers every notice it shows: their messages, in order.
    QStringList noticesOf(QAbstractButton* pressed) {
        QStringList seen;
        // A notice is modal, so the click below does not return until it is answered. The 5 ms
        // timer still fires inside that nested event loop, which is the only way to read and
        // dismiss the notice while the click is still pending.
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Only the host's own notice window counts, and the message is taken from the host's
            // status text while the notice is still up.
            if (modal && modal == w.host->noticeWindow() && modal->isVisible()) {
                seen << w.host->statusText();
                // Pressing the stop window's button answers the notice, which lets the pending
                // click finish.
                w.stop->ColorButton1->click();
            }
        });
        poll.start();
        QTest::mouseClick(pressed, Qt::LeftButton);
        // The timer stops once the click has returned, so anything shown after that is not
        // collected.
        poll.stop();
        return seen;
    }

private slots:
    void initTestCase() {
        // Runs once, before every other test; the windows it returns are shared by all of them.
        w = kalkulin2::startUp();
        QVERIFY(showAndWait(w.host));
        suma = w.sumaUZw;
        // A null window fails here, before any later test can dereference it.
        QVERIFY(suma);
    }

    void launcherShowsTheWindowWithItsFields() {
        QTest::mouseClick(w.host->BUZwykle, Qt::LeftButton);
        QVERIFY(suma->isVisible());
        // The window opens at the spot computed beside the host and has a fixed size of 282 by
        // 206.
        QCOMPARE(suma->pos(), besideHost(w.host));
        QCOMPARE(suma->size(), QSize(282, 206));
        // The launcher stays disabled while its window is open.
        QVERIFY(!w.host->BUZwykle->isEnabled());
        for (auto* field : {suma->Licznik1, suma->Mian1, suma->Licznik2, suma->Mian2}) {
            QCOMPARE(field->text(), QStringLiteral("2"));
            QVERIFY(field->toolTip().isEmpty()); // no pop-up hint
            QVERIFY(!spokenName(field).isEmpty());
        }
        // Before any result has been computed, the fraction bar has no width.
        QCOMPARE(suma->Kreska->width(), 0);
        QCOMPARE(suma->LbRw->x(), 66);
        QCOMPARE(suma->LbRw->text(), QStringLiteral("="));
        QCOMPARE(suma->Kreska->text(), QStringLiteral("__________"));
        QCOMPARE(suma->helpPage(), QStringLiteral("ulamki.html"));
        QVERIFY(!suma->Czystka->isVisible());
        for (QWidget* b : {static_cast<QWidget*>(suma->Dod), static_cast<QWidget*>(suma->Odej),
                           static_cast<QWidget*>(suma->Mnoz), static_cast<QWidget*>(suma->Dziel)})
            QVERIFY2(!spokenName(b).isEmpty(), qPrintable(b->objectName()));
        // the fields as first shown: 2/2 + 2/2
        QTest::mouseClick(suma->Dod, Qt::LeftButton);
        // 2/2 + 2/2 = 2 is whole, so only the whole part is filled, and the numerator and
        // denominator are left empty.
        QCOMPARE(suma->SCale->text(), QStringLiteral("2"));
        QCOMPARE(suma->Lsuma->text(), QString());
        QCOMPARE(suma->mSuma->text(), QString());
    }

    // The fraction's left edge starts at 78 and moves 8 to the right for each character of the
    // whole part: "" gives 78, "-" or "2" gives 86, "-3" gives 94, "1998" gives 110. The bar is 8
    // per digit of the denominator, and 0 when there is no fraction.
    void results_data() {
        QTest::addColumn<QString>("l1");
        QTest::addColumn<QString>("m1");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("l2");
        QTest::addColumn<QString>("m2");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<int>("fractionLeft");
        QTest::addColumn<int>("barWidth");
        auto row = [](const char* name, const char* l1, const char* m1, const char* op, const char* l2,
                      const char* m2, const char* scale, const char* num, const char* den, int left,
                      int bar) {
            QTest::newRow(name) << QString(l1) << QString(m1) << QString(op) << QString(l2) << QString(m2)
                                << QString::fromUtf8(scale) << QString(num) << QString(den) << left << bar;
        };
        row("1/2 + 1/3", "1", "2", "+", "1", "3", "", "5", "6", 78, 8);
        row("1/2 - 1/3", "1", "2", "-", "1", "3", "", "1", "6", 78, 8);
        // 1/3 - 1/2 = -1/6. With no whole part, the sign stands alone in the whole-part label and
        // the fraction stays positive.
        row("1/3 - 1/2", "1", "3", "-", "1", "2", "-", "1", "6", 86, 8);
        row("-1/2 + 1/3", "-1", "2", "+", "1", "3", "-", "1", "6", 86, 8);
        row("1/6 + 1/10", "1", "6", "+", "1", "10", "", "4", "15", 78, 16);
        row("2/3 * 3/4", "2", "3", "*", "3", "4", "", "1", "2", 78, 8);
        // 1/2 : 1/4 = 2, which is whole, so the fraction and its bar are empty.
        row("1/2 : 1/4", "1", "2", ":", "1", "4", "2", "", "", 86, 0);
        // 7/4 + 0/5 = 1 3/4.
        row("7/4 + 0/5", "7", "4", "+", "0", "5", "1", "3", "4", 86, 8);
        // -7/2 = -3 1/2, where the minus goes on the whole part only.
        row("-7/2 - 0/3", "-7", "2", "-", "0", "3", "-3", "1", "2", 94, 8);
        row("1/2 - 1/2", "1", "2", "-", "1", "2", "0", "", "", 86, 0);
        // Dividing two negatives: -1/2 : -1/3 = 3/2 = 1 1/2.
        row("-1/2 : -1/3", "-1", "2", ":", "-1", "3", "1", "1", "2", 86, 8);
        row("999/1 + 999/1", "999", "1", "+", "999", "1", "1998", "", "", 110, 0);
        // 99 · 1 over 998 · 999 = 99/997002, which reduces by 9 to 11/110778. That makes six
        // digits, so the bar is 48.
        row("-99/998 * 1/999", "-99", "998", "*", "1", "999", "-", "11", "110778", 86, 48);
    }
    // Runs once per row. typeFractions overwrites all four fields, so the row before cannot leak
    // into this one.
    void results() {
        QFETCH(QString, l1);
        QFETCH(QString, m1);
        QFETCH(QString, op);
        QFETCH(QString, l2);
        QFETCH(QString, m2);
        QFETCH(QString, scale);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(int, fractionLeft);
        QFETCH(int, barWidth);
        typeFractions(l1, m1, l2, m2);
        // An empty list means the press showed no notice at all.
        QCOMPARE(noticesOf(button(op)), QStringList());
        QCOMPARE(suma->SCale->text(), scale);
        QCOMPARE(suma->Lsuma->text(), numerator);
        QCOMPARE(suma->mSuma->text(), denominator);
        // The whole-part label never moves; only the fraction and its bar shift with the whole
        // part's length.
        QCOMPARE(suma->SCale->x(), 78);
        QCOMPARE(suma->mSuma->x(), fractionLeft);
        QCOMPARE(suma->mSuma->width(), barWidth);
        QCOMPARE(suma->Lsuma->x(), fractionLeft);
        QCOMPARE(suma->Lsuma->width(), barWidth);
        QCOMPARE(suma->Kreska->x(), fractionLeft);
        QCOMPARE(suma->Kreska->width(), barWidth);
        QVERIFY(suma->SCale->font().bold());
        // heard by a screen reader with the result
        if (!numerator.isEmpty()) {
            // The spoken name ends with the value, so a screen reader hears the result along with
            // its label.
            QVERIFY(spokenName(suma->Lsuma).endsWith(QStringLiteral(": ") + numerator));
            QCOMPARE(spokenName(suma->mSuma), QStringLiteral("Mianownik wyniku: ") + denominator);
        }
        if (!scale.isEmpty()) QVERIFY(spokenName(suma->SCale).endsWith(QStringLiteral(": ") + scale));
    }

    // Dividing by a fraction worth zero, such as 0/4, is not a bad input: it gives no notice and
    // shows "Brak wartości" in place of a value.
    void divisionByZeroFractionHasNoValueAndKeepsTheBar() {
        typeFractions("1", "6", "1", "10");
        QTest::mouseClick(suma->Dod, Qt::LeftButton);
        // 1/6 + 1/10 = 4/15, whose two-digit denominator gives a bar 16 wide that the division
        // must keep.
        QCOMPARE(suma->Kreska->width(), 16);
        typeFractions("1", "2", "0", "4");
        QCOMPARE(noticesOf(suma->Dziel), QStringList());
        QCOMPARE(suma->SCale->text(), QStringLiteral("Brak wartości"));
        QCOMPARE(suma->Lsuma->text(), QString());
        QCOMPARE(suma->mSuma->text(), QString());
        QCOMPARE(suma->Kreska->width(), 16); // result clearing leaves the bar as it was
        QCOMPARE(spokenName(suma->SCale).endsWith(QStringLiteral(": Brak wartości")), true);
    }

    // The message texts are compared exactly as the window writes them.
    void notices_data() {
        QTest::addColumn<QString>("l1");
        QTest::addColumn<QString>("m1");
        QTest::addColumn<QString>("l2");
        QTest::addColumn<QString>("m2");
        QTest::addColumn<QString>("message");
        const QString zero = QStringLiteral("Minownik musi być różny od zera!");
        const QString bad = QStringLiteral("Podaj poprawne dane!");
        QTest::newRow("0 typed into the first denominator") << "1"
                                                            << "0"
                                                            << "1"
                                                            << "3" << zero;
        QTest::newRow("000 typed into the second denominator") << "1"
                                                               << "2"
                                                               << "1"
                                                               << "000" << zero;
        // With both denominators zero the check stops at the first one, so the pupil sees only one
        // notice.
        QTest::newRow("both denominators 0: one notice") << "1"
                                                         << "0"
                                                         << "1"
                                                         << "0" << zero;
        QTest::newRow("empty numerator") << ""
                                         << "2"
                                         << "1"
                                         << "3" << bad;
        QTest::newRow("lone minus") << "-"
                                    << "2"
                                    << "1"
                                    << "3" << bad;
        QTest::newRow("empty denominator") << "1"
                                           << "2"
                                           << "1"
                                           << "" << bad;
        // the failed conversion leaves the zero denominators after it unjudged
        QTest::newRow("empty numerator, zero denominators") << ""
                                                            << "0"
                                                            << "1"
                                                            << "0" << bad;
        QTest::newRow("empty first denominator, zero second") << "1"
                                                              << ""
                                                              << "1"
                                                              << "0" << bad;
    }
    // Each row is tried with all four operations. Before each one, 1/6 + 1/10 leaves a result and
    // a bar 16 wide, so the test can show that a notice clears the result but not the bar.
    void notices() {
        QFETCH(QString, l1);
        QFETCH(QString, m1);
        QFETCH(QString, l2);
        QFETCH(QString, m2);
        QFETCH(QString, message);
        for (const QString op : {"+", "-", "*", ":"}) {
            typeFractions("1", "6", "1", "10");
            QTest::mouseClick(suma->Dod, Qt::LeftButton); // a result to be cleared
            typeFractions(l1, m1, l2, m2);
            QCOMPARE(noticesOf(button(op)), QStringList{message});
            // The status text that carried the notice is empty again once the notice has been
            // answered.
            QCOMPARE(w.host->statusText(), QString());
            // After a notice, only division leaves "Brak wartości" in the whole part; the other
            // operations leave it empty.
            QCOMPARE(suma->SCale->text(), op == ":" ? QStringLiteral("Brak wartości") : QString());
            QCOMPARE(suma->Lsuma->text(), QString());
            QCOMPARE(suma->mSuma->text(), QString());
            QCOMPARE(suma->Kreska->width(), 16);
        }
    }

    // The field rejects the Tab because 0 is below its range, yet the compute button still has to
    // catch that zero.
    void zeroDenominatorLeftByTabStillGivesTheNotice() {
        typeFractions("1", "2", "1", "3");
        suma->activateWindow();
        QTRY_VERIFY(suma->isActiveWindow());
        suma->Mian1->setFocus();
        type(suma->Mian1, QStringLiteral("0"));
        QTest::keyClick(suma->Mian1, Qt::Key_Tab); // the field keeps the focus: 0 is below its range
        QTRY_VERIFY(suma->Mian1->hasFocus());
        QCOMPARE(suma->Mian1->text(), QStringLiteral("0"));
        QCOMPARE(noticesOf(suma->Odej), QStringList{QStringLiteral("Minownik musi być różny od zera!")});
    }

    // The typed keys are filtered: letters, commas, dots, spaces and any minus after the first
    // character are dropped.
    void keyRulesOfTheFields() {
        type(suma->Licznik1, QStringLiteral("a-1,.2 x"));
        QCOMPARE(suma->Licznik1->text(), QStringLiteral("-12"));
        type(suma->Licznik1, QStringLiteral("1-2"));
        QCOMPARE(suma->Licznik1->text(), QStringLiteral("12")); // a minus only first
        type(suma->Mian1, QStringLiteral("-12"));
        QCOMPARE(suma->Mian1->text(), QStringLiteral("12")); // no minus in a denominator
        type(suma->Mian2, QStringLiteral("12345"));
        QCOMPARE(suma->Mian2->text(), QStringLiteral("123")); // three characters at most
        QTest::keyClick(suma->Mian2, Qt::Key_Backspace);
        QCOMPARE(suma->Mian2->text(), QStringLiteral("12"));
    }

    // Pasting goes around the key filter, so these texts reach the computation unfiltered. An
    // empty message means no notice is expected.
    void pasted_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message"); // empty: it works
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        const QString zero = QStringLiteral("Minownik musi być różny od zera!");
        const QString bad = QStringLiteral("Podaj poprawne dane!");
        // A signed zero counts as a zero denominator, whether it is "-0" or "+0".
        QTest::newRow("-0 denominator") << "Mian1"
                                        << "-0" << zero << ""
                                        << ""
                                        << "";
        QTest::newRow("+0 denominator") << "Mian2"
                                        << "+0" << zero << ""
                                        << ""
                                        << "";
        QTest::newRow("blank") << "Licznik1"
                               << " 5" << bad << ""
                               << ""
                               << "";
        QTest::newRow("hexadecimal") << "Licznik2"
                                     << "0x1" << bad << ""
                                     << ""
                                     << "";
        QTest::newRow("letter") << "Mian2"
                                << "3a" << bad << ""
                                << ""
                                << "";
        QTest::newRow("decimal comma") << "Mian1"
                                       << "2,5" << bad << ""
                                       << ""
                                       << "";
        // 1/2 and 1/3 around the pasted text, added
        QTest::newRow("plus sign") << "Licznik1"
                                   << "+1"
                                   << ""
                                   << ""
                                   << "5"
                                   << "6";
        // A pasted negative denominator is accepted: 1/-2 + 1/3 = -1/6.
        QTest::newRow("negative denominator") << "Mian1"
                                              << "-2"
                                              << ""
                                              << "-"
                                              << "1"
                                              << "6";
        // The field keeps only "100" of the pasted text, and 3/6 + 200/6 = 203/6 = 33 5/6.
        QTest::newRow("long text cut to three") << "Licznik2"
                                                << "1000000"
                                                << ""
                                                << "33"
                                                << "5"
                                                << "6"; // 1/2 + 100/3
    }
    // The row names its field by object name; 1/2 and 1/3 are typed first and that one field is
    // then overwritten.
    void pasted() {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        QFETCH(QString, scale);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        typeFractions("1", "2", "1", "3");
        suma->findChild<QLineEdit*>(field)->setText(pasted);
        const QStringList seen = noticesOf(suma->Dod);
        QCOMPARE(seen, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(suma->SCale->text(), scale);
        QCOMPARE(suma->Lsuma->text(), numerator);
        QCOMPARE(suma->mSuma->text(), denominator);
    }

    void czystkaClearsFieldsResultsAndStatus() {
        typeFractions("1", "6", "1", "10");
        QTest::mouseClick(suma->Dod, Qt::LeftButton);
        // A non-empty status is set first, to show that the clear button empties it too.
        w.host->setStatusText(QStringLiteral("coś"));
        suma->Czystka->click();
        for (auto* field : {suma->Licznik1, suma->Mian1, suma->Licznik2, suma->Mian2})
            QCOMPARE(field->text(), QString());
        QCOMPARE(suma->SCale->text(), QString());
        QCOMPARE(suma->Lsuma->text(), QString());
        QCOMPARE(suma->mSuma->text(), QString());
        QCOMPARE(suma->Kreska->width(), 0);
        QCOMPARE(w.host->statusText(), QString());
        // Clearing leaves the window open.
        QVERIFY(suma->isVisible());
    }

    void closedWindowComesBackEmpty() {
        typeFractions("1", "6", "1", "10");
        QTest::mouseClick(suma->Dod, Qt::LeftButton);
        w.host->setStatusText(QStringLiteral("coś"));
        w.host->launch(w.host->BUZwykle); // closed (its close handler runs) and shown again
        QVERIFY(suma->isVisible());
        for (auto* field : {suma->Licznik1, suma->Mian1, suma->Licznik2, suma->Mian2})
            QCOMPARE(field->text(), QString());
        QCOMPARE(suma->SCale->text(), QString());
        QCOMPARE(suma->Lsuma->text(), QString());
        QCOMPARE(suma->Kreska->width(), 0);
        QCOMPARE(w.host->statusText(), QString());
        // After the close, all four fields are empty, so any operation gives the bad-data notice.
        QCOMPARE(noticesOf(suma->Mnoz), QStringList{QStringLiteral("Podaj poprawne dane!")});
    }

    // Hiding and showing without closing resets only the bar; the fields and results stay, as
    // shown by the 15 kept from 4/15.
    void showResetsOnlyTheBar() {
        typeFractions("1", "6", "1", "10");
        QTest::mouseClick(suma->Dod, Qt::LeftButton);
        QCOMPARE(suma->Kreska->width(), 16);
        suma->hide();
        suma->show(); // the show handler alone
        QCOMPARE(suma->Kreska->width(), 0);
        QCOMPARE(suma->mSuma->text(), QStringLiteral("15"));
        QCOMPARE(suma->Licznik1->text(), QStringLiteral("1"));
    }
};

// Creates the application object that these widget tests need and runs the slots in order.
QTEST_MAIN(TestOSumaUZw)
#include "test_OSumaUZw.moc"
