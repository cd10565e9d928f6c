// The Roman-numeral window as the pupil uses it: both directions, the check of
// the writing, the letter keys, the error box, the mode buttons and the focus.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/numerals/ORzym.h"
#include "kalkulin1/startup.h"
#include "window_test.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/help.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

using namespace kalkulin;
using kalkulin::numerals::TForm1;
using namespace kalkulin::test;

// The slots share one window and depend on order. decimalToRoman relies on the ToRoman mode left
// by the launcher slot, and the Roman-to-decimal slots rely on the ToDecimal mode set by the
// NaArab click before them.
class TestORzym : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;
    TForm1* rzym = nullptr;

    // The error box's text, answered with OK.
    QString errorTextOf(const std::function<void()>& action) {
        // The checks sit in void lambdas because QCOMPARE and QVERIFY return from the enclosing
        // function on failure, and this function returns a QString.
        const ErrorBoxSeen box = kalkulin::test::errorBoxOf(action);
        [&] {
            QCOMPARE(box.title, QStringLiteral("Kalkulin 1"));
            QVERIFY(box.critical);
        }();
        // Offscreen there is no window manager to give the activation back after
        // the box; a desktop gives it back to the window the box belonged to.
        rzym->activateWindow();
        [&] { QTRY_VERIFY(rzym->isActiveWindow()); }();
        return box.text;
    }
    // In ToRoman mode, the pupil types up to four digits into ENaRzym and ENaDz only shows the
    // result. The button of the current mode is disabled, all three texts start empty, and the
    // focus is in ENaRzym.
    void expectToRomanMode() {
        QCOMPARE(rzym->mode(), TForm1::Mode::ToRoman);
        QVERIFY(!rzym->NaRzym->isEnabled());
        QVERIFY(rzym->NaArab->isEnabled());
        QVERIFY(!rzym->ENaRzym->isReadOnly());
        QVERIFY(rzym->ENaDz->isReadOnly());
        QCOMPARE(rzym->ENaRzym->maxLength(), 4);
        QCOMPARE(rzym->ENaRzym->text(), QString());
        QCOMPARE(rzym->ENaDz->text(), QString());
        QCOMPARE(rzym->Komentarz->text(), QString());
        QTRY_VERIFY(rzym->ENaRzym->hasFocus());
    }
    // ToDecimal mirrors it: ENaDz takes up to twelve letters, ENaRzym is read-only, and NaArab is
    // the disabled button.
    void expectToDecimalMode() {
        QCOMPARE(rzym->mode(), TForm1::Mode::ToDecimal);
        QVERIFY(rzym->NaRzym->isEnabled());
        QVERIFY(!rzym->NaArab->isEnabled());
        QVERIFY(rzym->ENaRzym->isReadOnly());
        QVERIFY(!rzym->ENaDz->isReadOnly());
        QCOMPARE(rzym->ENaDz->maxLength(), 12);
        QCOMPARE(rzym->ENaRzym->text(), QString());
        QCOMPARE(rzym->ENaDz->text(), QString());
        QCOMPARE(rzym->Komentarz->text(), QString());
        QTRY_VERIFY(rzym->ENaDz->hasFocus());
    }

private slots:
    void initTestCase() {
        w = kalkulin1::startUp();
        QVERIFY(showAndWait(w.host));
        rzym = w.rzym;
        QVERIFY(w.host->RzymBut->isEnabled());
    }

    void launcherShowsTheWindowInDecimalMode() {
        QTest::mouseClick(w.host->RzymBut, Qt::LeftButton);
        QVERIFY(rzym->isVisible());
        QCOMPARE(rzym->pos(), besideHost(w.host));
        QCOMPARE(rzym->size(), QSize(279, 203));
        QVERIFY(!w.host->RzymBut->isEnabled());
        QCOMPARE(rzym->ArtLabel1->text(), QStringLiteral("Zapis liczby w systemie rzymskim"));
        expectToRomanMode();
    }

    void decimalToRoman_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("numeral");
        QTest::addColumn<QString>("comment");
        const QString range = QStringLiteral("Wpisz liczbę z zakresu <1..3999>");
        QTest::newRow("1994") << "1994"
                              << "MCMXCIV"
                              << "";
        QTest::newRow("3999") << "3999"
                              << "MMMCMXCIX"
                              << "";
        QTest::newRow("3888, 15 letters") << "3888"
                                          << "MMMDCCCLXXXVIII"
                                          << "";
        QTest::newRow("4") << "4"
                           << "IV"
                           << "";
        QTest::newRow("40") << "40"
                            << "XL"
                            << "";
        QTest::newRow("900") << "900"
                             << "CM"
                             << "";
        QTest::newRow("0") << "0"
                           << "" << range;
        QTest::newRow("4000") << "4000"
                              << "" << range;
        QTest::newRow("9999") << "9999"
                              << "" << range;
    }
    // The output and comment are first set to stale text, so each row proves both are overwritten.
    // Values are built from the largest parts down, so 1994 is M, CM, XC, IV. 0, 4000 and 9999
    // leave the numeral empty and put the range prompt in the comment.
    void decimalToRoman() {
        QFETCH(QString, typed);
        QFETCH(QString, numeral);
        QFETCH(QString, comment);
        rzym->ENaDz->setText(QStringLiteral("XX")); // an earlier result
        rzym->Komentarz->setText(QStringLiteral("stary komentarz"));
        type(rzym->ENaRzym, typed);
        QTest::mouseClick(rzym->Badaj, Qt::LeftButton);
        QCOMPARE(rzym->ENaDz->text(), numeral);
        QCOMPARE(rzym->Komentarz->text(), comment);
        QCOMPARE(rzym->ENaRzym->text(), typed);
    }

    // Letters, signs and punctuation are dropped and the fifth digit is refused, leaving 1234.
    // Backspace still gets through the filter.
    void decimalFieldTakesFourDigits() {
        type(rzym->ENaRzym, QStringLiteral("a-1 2x.3,45"));
        QCOMPARE(rzym->ENaRzym->text(), QStringLiteral("1234"));
        QTest::keyClick(rzym->ENaRzym, Qt::Key_Backspace);
        QCOMPARE(rzym->ENaRzym->text(), QStringLiteral("123"));
    }

    // Converting 0 first fills the comment with the range prompt. Then Badaj with an empty field
    // clears that comment, fails the conversion and shows the box, while the old numeral IV and
    // the status text stay.
    void emptyDecimalGivesTheErrorBox() {
        type(rzym->ENaRzym, QStringLiteral("0"));
        QTest::mouseClick(rzym->Badaj, Qt::LeftButton);
        rzym->ENaDz->setText(QStringLiteral("IV"));
        rzym->ENaRzym->clear();
        w.host->setStatusText(QStringLiteral("bez zmian"));
        const QString text = errorTextOf([&] { QTest::mouseClick(rzym->Badaj, Qt::LeftButton); });
        QCOMPARE(text, QStringLiteral("'' is not a valid integer value."));
        QCOMPARE(rzym->Komentarz->text(), QString()); // emptied before the conversion failed
        QCOMPARE(rzym->ENaDz->text(), QStringLiteral("IV"));
        QCOMPARE(w.host->statusText(), QStringLiteral("bez zmian")); // no notice
    }

    void pastedDecimalOtherThanDigitsIsRefused_data() {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("blank") << " 12";
        QTest::newRow("plus") << "+5";
        QTest::newRow("minus") << "-5";
        QTest::newRow("hex") << "0x1F";
    }
    void pastedDecimalOtherThanDigitsIsRefused() {
        QFETCH(QString, pasted);
        rzym->ENaDz->clear();
        // A blank, a sign or a hex prefix thus reaches the conversion, which quotes the text in
        // its refusal.
        rzym->ENaRzym->setText(pasted); // pasting bypasses the key filter
        const QString text = errorTextOf([&] { QTest::mouseClick(rzym->Badaj, Qt::LeftButton); });
        QCOMPARE(text, QStringLiteral("'%1' is not a valid integer value.").arg(pasted));
        QCOMPARE(rzym->ENaDz->text(), QString());
    }

    // NaArab after a conversion must empty both fields and the comment and move the focus to
    // ENaDz.
    void switchingToRomanModeEmptiesAndMovesTheFocus() {
        type(rzym->ENaRzym, QStringLiteral("12"));
        QTest::mouseClick(rzym->Badaj, Qt::LeftButton);
        rzym->Komentarz->setText(QStringLiteral("coś"));
        QTest::mouseClick(rzym->NaArab, Qt::LeftButton);
        expectToDecimalMode();
    }

    void romanToDecimal_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("comment");
        QTest::newRow("XII") << "XII"
                             << "XII"
                             << "12"
                             << "";
        QTest::newRow("lower case") << "mcmxciv"
                                    << "MCMXCIV"
                                    << "1994"
                                    << "";
        QTest::newRow("12 letters") << "dccclxxxviii"
                                    << "DCCCLXXXVIII"
                                    << "888"
                                    << "";
        QTest::newRow("IIII") << "IIII"
                              << "IIII"
                              << "4"
                              << "Błąd! Poprawnie - IV";
        QTest::newRow("IC") << "IC"
                            << "IC"
                            << "99"
                            << "Błąd! Poprawnie - XCIX";
        QTest::newRow("XM") << "XM"
                            << "XM"
                            << "990"
                            << "Błąd! Poprawnie - CMXC";
        QTest::newRow("CCCC") << "CCCC"
                              << "CCCC"
                              << "400"
                              << "Błąd! Poprawnie - CD";
        QTest::newRow("MMMM") << "MMMM"
                              << "MMMM"
                              << "4000"
                              << "Błąd! Poprawnie - ";
        QTest::newRow("12 times M") << "MMMMMMMMMMMM"
                                    << "MMMMMMMMMMMM"
                                    << "12000"
                                    << "Błąd! Poprawnie - ";
        QTest::newRow("empty") << ""
                               << ""
                               << "0"
                               << "Wpisz liczbę z zakresu <1..3999>";
        QTest::newRow("other keys dropped") << "x1 i.a-b9v"
                                            << "XIV"
                                            << "14"
                                            << "";
    }
    // The filter upper-cases letters and drops other keys as they are typed. The value is summed
    // even when the writing is not standard, and the comment then gives the standard form: IIII is
    // 4 with IV, and IC is 99 with XCIX. From 4000 up there is no standard form, so the comment
    // ends after the dash. An empty field gives 0 with the range prompt.
    void romanToDecimal() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, value);
        QFETCH(QString, comment);
        rzym->Komentarz->setText(QStringLiteral("stary komentarz"));
        type(rzym->ENaDz, typed);
        QCOMPARE(rzym->ENaDz->text(), shown);
        QTest::mouseClick(rzym->Badaj, Qt::LeftButton);
        QCOMPARE(rzym->ENaRzym->text(), value);
        QCOMPARE(rzym->Komentarz->text(), comment);
        QCOMPARE(rzym->ENaDz->text(), shown);
    }

    void romanFieldTakesTwelveLettersAndBackspace() {
        // Input stops at the twelfth letter, so three of the fifteen are refused.
        type(rzym->ENaDz, QStringLiteral("MMMDCCCLXXXVIII"));
        QCOMPARE(rzym->ENaDz->text(), QStringLiteral("MMMDCCCLXXXV"));
        QTest::keyClick(rzym->ENaDz, Qt::Key_Backspace);
        QCOMPARE(rzym->ENaDz->text(), QStringLiteral("MMMDCCCLXXX"));
    }

    // A pasted text that is not empty but sums to 0 gets the error comment with nothing after the
    // dash, unlike an empty field, which gets the range prompt.
    void pastedRomanTextIsReportedInTheComment() {
        rzym->ENaDz->setText(QStringLiteral("xii")); // pasted: not upper-cased, lower case counts nothing
        QTest::mouseClick(rzym->Badaj, Qt::LeftButton);
        QCOMPARE(rzym->ENaRzym->text(), QStringLiteral("0"));
        QCOMPARE(rzym->Komentarz->text(), QStringLiteral("Błąd! Poprawnie - "));
    }

    // Walks the Tab order in both modes: the disabled mode button is skipped. Space on a focused
    // button acts like a click, so Space on NaRzym brings back ToRoman with all its expectations.
    void keyboardReachesTheModeButtonsAndConverts() {
        type(rzym->ENaDz, QStringLiteral("IX"));
        rzym->ENaDz->setFocus();
        QTRY_VERIFY(rzym->ENaDz->hasFocus());
        QTest::keyClick(rzym->ENaDz, Qt::Key_Tab); // NaArab is disabled in this mode
        QTRY_VERIFY(rzym->NaRzym->hasFocus());
        QTest::keyClick(rzym->NaRzym, Qt::Key_Tab);
        QTRY_VERIFY(rzym->Badaj->hasFocus());
        QTest::keyClick(rzym->Badaj, Qt::Key_Space);
        QCOMPARE(rzym->ENaRzym->text(), QStringLiteral("9"));
        rzym->NaRzym->setFocus();
        QTRY_VERIFY(rzym->NaRzym->hasFocus());
        QTest::keyClick(rzym->NaRzym, Qt::Key_Space);
        expectToRomanMode();
        QTest::keyClicks(rzym->ENaRzym, QStringLiteral("2024"));
        QTest::keyClick(rzym->ENaRzym, Qt::Key_Tab);
        QTRY_VERIFY(rzym->ENaDz->hasFocus()); // read-only, but it can be read from the keyboard
        QTest::keyClick(rzym->ENaDz, Qt::Key_Tab);
        QTRY_VERIFY(rzym->NaArab->hasFocus());
        QTest::keyClick(rzym->NaArab, Qt::Key_Tab);
        QTRY_VERIFY(rzym->Badaj->hasFocus());
        QTest::keyClick(rzym->Badaj, Qt::Key_Space);
        QCOMPARE(rzym->ENaDz->text(), QStringLiteral("MMXXIV"));
    }

    void fieldsKeepTheirTextUntilTheNextShow() {
        QTest::mouseClick(rzym->NaArab, Qt::LeftButton);
        type(rzym->ENaDz, QStringLiteral("IIII"));
        QTest::mouseClick(rzym->Badaj, Qt::LeftButton);
        // The hidden window keeps its fields exactly as left, and showing it again resets it to
        // ToRoman with everything emptied.
        QTest::mouseClick(w.host->BinarBut, Qt::LeftButton); // another tool: this window is closed
        QVERIFY(!rzym->isVisible());
        QCOMPARE(rzym->ENaDz->text(), QStringLiteral("IIII"));
        QCOMPARE(rzym->ENaRzym->text(), QStringLiteral("4"));
        QCOMPARE(rzym->Komentarz->text(), QStringLiteral("Błąd! Poprawnie - IV"));
        QTest::mouseClick(w.host->RzymBut, Qt::LeftButton);
        QVERIFY(rzym->isVisible());
        expectToRomanMode();
    }

    void helpPageIsLinkedFromTheContents() {
        // The contents must link rzymski.html, and that page must show the example 1994 = MCMXCIV.
        // helpQuit is called once the checks are done.
        ui::helpContents();
        auto* viewer = ui::HelpViewer::instance();
        QVERIFY(viewer);
        QVERIFY(viewer->toHtml().contains(QStringLiteral("rzymski.html")));
        viewer->showPage(QStringLiteral("rzymski.html"));
        QVERIFY(viewer->toPlainText().contains(QStringLiteral("1994 = MCMXCIV")));
        ui::helpQuit();
    }

    // The two fields carry fixed accessible descriptions, every control must give a screen reader
    // a name, and Czystka stays hidden in this window.
    void everyControlIsNamedForScreenReaders() {
        QCOMPARE(rzym->ENaRzym->accessibleDescription(), QStringLiteral("Liczba naturalna"));
        QCOMPARE(rzym->ENaDz->accessibleDescription(), QStringLiteral("Zapis rzymski"));
        for (QWidget* control : {static_cast<QWidget*>(rzym->ENaRzym), static_cast<QWidget*>(rzym->ENaDz),
                                 static_cast<QWidget*>(rzym->NaRzym), static_cast<QWidget*>(rzym->NaArab),
                                 static_cast<QWidget*>(rzym->Badaj), static_cast<QWidget*>(rzym->Komentarz)})
            QVERIFY2(!spokenName(control).isEmpty(), qPrintable(control->objectName()));
        QVERIFY(!rzym->Czystka->isVisible());
    }
};

// The moc include is needed because this .cpp declares a Q_OBJECT class.
QTEST_MAIN(TestORzym)
#include "test_ORzym.moc"
