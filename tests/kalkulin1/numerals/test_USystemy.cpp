// The positional-base window as the pupil uses it: typing through the key
// filters, converting, the notices of the base check in their order, the error
// box for pasted texts, and the focus coming back to the number.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/numerals/USystemy.h"
#include "kalkulin1/startup.h"
#include "window_test.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/StopP.h"
#include "common/ui/help.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

// The tests share one started set of windows. QtTest runs these slots in the order they are
// declared, so launcherShowsTheEmptyWindow opens the window before any later test types into its
// fields.
class TestUSystemy : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;
    // Stays null until initTestCase runs, so every helper and test below depends on initTestCase
    // having run first.
    numerals::TSystemy* sys = nullptr;

    // Offscreen there is no window manager to give the activation back after an
    // error box; a desktop gives it back to the window the box belonged to.
    void activate() {
        sys->activateWindow();
        // Activation arrives asynchronously, so QTRY_VERIFY keeps polling until the window reports
        // itself active or the timeout fails the test.
        QTRY_VERIFY(sys->isActiveWindow());
    }
    // Types the three texts, leaves the focus in the target base and presses "Zamień".
    void convert(const QString& number, const QString& source, const QString& target) {
        // Activating first means the keystrokes and the click reach this window even when an
        // earlier row left an error box or a notice holding the activation.
        activate();
        type(sys->EDana, number);
        type(sys->EPodst, source);
        type(sys->EPodst2, target);
        // The press starts with the focus in the target base, not in EDana. Because of that, the
        // later checks that the focus is back in EDana prove the window moved it there, rather
        // than finding it already in place.
        sys->EPodst2->setFocus();
        QTRY_VERIFY(sys->EPodst2->hasFocus());
        QTest::mouseClick(sys->BadajS, Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        // startUp builds every window. Only the host is shown here; this window appears later
        // through its launcher button.
        w = kalkulin1::startUp();
        QVERIFY(showAndWait(w.host));
        sys = w.systemy;
        // The launcher button must start enabled, so that launcherShowsTheEmptyWindow can see it
        // turn off once the window is open.
        QVERIFY(w.host->BinarBut->isEnabled());
    }

    void launcherShowsTheEmptyWindow() {
        QTest::mouseClick(w.host->BinarBut, Qt::LeftButton);
        QVERIFY(sys->isVisible());
        // The window opens at the place computed from the host's position by besideHost, with a
        // fixed size and a fixed result-label width.
        QCOMPARE(sys->pos(), besideHost(w.host));
        QCOMPARE(sys->size(), QSize(279, 203));
        // The launcher button stays off while this window is shown, so it cannot be opened twice.
        QVERIFY(!w.host->BinarBut->isEnabled());
        QCOMPARE(sys->ArtLabel1->text(), QStringLiteral("Zamiana liczb z systemu na system"));
        for (QLineEdit* field : {sys->EDana, sys->EPodst, sys->EPodst2}) QCOMPARE(field->text(), QString());
        QCOMPARE(sys->LWynik->text(), QString());
        QCOMPARE(sys->LWynik->width(), 220);
        // Focus is given after the show events are processed, hence the polling check instead of
        // QVERIFY.
        QTRY_VERIFY(sys->EDana->hasFocus());
    }

    // Each row gives the three typed texts and the digits expected in LWynik.
    void conversions_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("digits");
        QTest::newRow("255 10 16") << "255"
                                   << "10"
                                   << "16"
                                   << "FF";
        // Lower-case letters are typed here. The check on EDana compares against number.toUpper(),
        // so the field must show "FF".
        QTest::newRow("ff typed") << "ff"
                                  << "16"
                                  << "2"
                                  << "11111111";
        QTest::newRow("777 8 10") << "777"
                                  << "8"
                                  << "10"
                                  << "511";
        QTest::newRow("1010 2 10") << "1010"
                                   << "2"
                                   << "10"
                                   << "10";
        QTest::newRow("0 10 2") << "0"
                                << "10"
                                << "2"
                                << "0";
        // The result drops the leading zeros, while EDana keeps the text "00012" exactly as typed.
        QTest::newRow("leading zeros") << "00012"
                                       << "10"
                                       << "10"
                                       << "12";
        QTest::newRow("123456789 10 16") << "123456789"
                                         << "10"
                                         << "16"
                                         << "75BCD15";
        // Nine nines, the most the number field holds in base 10, give 30 binary digits.
        // thirtyDigitsFitTheResultLine reuses this longest result.
        QTest::newRow("30 binary digits") << "999999999"
                                          << "10"
                                          << "2"
                                          << "111011100110101100100111111111";
        // Seven hexadecimal digits are the most the seven-digit notice allows in base 16.
        QTest::newRow("FFFFFFF 16 10") << "FFFFFFF"
                                       << "16"
                                       << "10"
                                       << "268435455";
        // The base text "02" is read as 2. So "11" is 1·2 + 1 = 3, which written in base 9 is
        // still "3".
        QTest::newRow("base typed 02") << "11"
                                       << "02"
                                       << "9"
                                       << "3";
    }
    // Besides the result, each row checks that the number keeps its typed text in upper case and
    // that the focus returns to EDana after the click.
    void conversions() {
        QFETCH(QString, number);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, digits);
        convert(number, source, target);
        QCOMPARE(sys->LWynik->text(), digits);
        QCOMPARE(sys->EDana->text(), number.toUpper());
        QTRY_VERIFY(sys->EDana->hasFocus());
    }

    void thirtyDigitsFitTheResultLine() {
        convert("999999999", "10", "2");
        // The 30-digit result must be drawn within the label's width in the font the label is
        // using at that moment.
        QVERIFY(sys->LWynik->fontMetrics().horizontalAdvance(sys->LWynik->text()) <= sys->LWynik->width());
        const int smaller = sys->LWynik->font().pixelSize();
        convert("255", "10", "16");
        // The font size depends on the result's length: a two-digit result gets a larger pixel
        // size than the 30-digit one.
        QVERIFY(sys->LWynik->font().pixelSize() > smaller); // short results stay large
        QVERIFY(sys->LWynik->font().bold());
    }

    // Each row gives the three texts and the notice they must raise. The notice for a wrong digit
    // quotes the base as it was typed, and the seven-digit rule wins even when the target is
    // empty.
    void badInputGivesTheNotice_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        const QString bases = QStringLiteral("Podstawy muszą należeć do zbioru [2..10,16]");
        const QString seven = QStringLiteral("Przy podstawie 16 możesz podać liczbę co najwyżej 7-cyfrową");
        QTest::newRow("digit 2 in base 2") << "123"
                                           << "2"
                                           << "10"
                                           << "W systemie o podstawie 2 nie ma cyfry 2";
        QTest::newRow("base as typed") << "19"
                                       << "02"
                                       << "10"
                                       << "W systemie o podstawie 02 nie ma cyfry 9";
        QTest::newRow("A in base 10") << "A"
                                      << "10"
                                      << "2"
                                      << "W systemie o podstawie 10 nie ma cyfry A";
        QTest::newRow("source 11") << "12"
                                   << "11"
                                   << "2" << bases;
        QTest::newRow("source 1") << "12"
                                  << "1"
                                  << "2" << bases;
        QTest::newRow("target 17") << "12"
                                   << "10"
                                   << "17" << bases;
        QTest::newRow("target 0") << "12"
                                  << "10"
                                  << "0" << bases;
        QTest::newRow("empty number") << ""
                                      << "10"
                                      << "2"
                                      << "Wpisz dane";
        QTest::newRow("empty target") << "12"
                                      << "10"
                                      << ""
                                      << "Wpisz dane";
        QTest::newRow("eight hex digits") << "FFFFFFFF"
                                          << "16"
                                          << "2" << seven;
        QTest::newRow("seven-digit rule first") << "12345678"
                                                << "16"
                                                << "" << seven;
    }
    void badInputGivesTheNotice() {
        QFETCH(QString, number);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, message);
        // A good conversion first puts "FF" in LWynik. This lets the check below show that a
        // refused conversion leaves the earlier result untouched.
        convert("255", "10", "16");
        // noticeOf captures the notice text raised while the conversion runs. Afterwards the
        // host's status text is empty, so the notice does not stay there.
        QCOMPARE(noticeOf(w.host, [&] { convert(number, source, target); }), message);
        QCOMPARE(w.host->statusText(), QString());
        QCOMPARE(sys->LWynik->text(), QStringLiteral("FF")); // the earlier result stays
        QTRY_VERIFY(sys->EDana->hasFocus());
    }

    void keyFiltersOfTheThreeFields() {
        // EDana keeps only 0–9 and A–F and upper-cases the letters, so "1a-g F.9 x" becomes "1AF9"
        // once g, the dash, the blanks, the dot and x are dropped.
        type(sys->EDana, QStringLiteral("1a-g F.9 x"));
        QCOMPARE(sys->EDana->text(), QStringLiteral("1AF9"));
        type(sys->EDana, QStringLiteral("123456789ABC"));
        QCOMPARE(sys->EDana->text(), QStringLiteral("123456789")); // nine characters at most
        // Backspace still works in the number field, because the key filter lets that control code
        // through.
        QTest::keyClick(sys->EDana, Qt::Key_Backspace);
        QCOMPARE(sys->EDana->text(), QStringLiteral("12345678"));
        // Both base fields keep only decimal digits, so letters, signs and blanks are dropped, and
        // they hold at most two characters.
        for (QLineEdit* base : {sys->EPodst, sys->EPodst2}) {
            type(base, QStringLiteral("a1-F 6"));
            QCOMPARE(base->text(), QStringLiteral("16"));
            type(base, QStringLiteral("123"));
            QCOMPARE(base->text(), QStringLiteral("12")); // two digits at most
        }
    }

    void pastedLettersAreUpperCase() {
        // Upper-casing also happens for text set from code or inserted, not only for typed keys.
        // Pasted lower-case letters therefore reach the conversion already in upper case.
        sys->EDana->setText(QStringLiteral("ff"));
        QCOMPARE(sys->EDana->text(), QStringLiteral("FF"));
        sys->EDana->clear();
        sys->EDana->insert(QStringLiteral("1abc")); // what a paste does
        QCOMPARE(sys->EDana->text(), QStringLiteral("1ABC"));
    }

    // Pasted text skips the key filters and reaches the conversion, which answers with an error
    // box instead of a notice. For the number the box names only the bad character, while for a
    // base field it quotes the whole text.
    void pastedNonDigitsGiveTheErrorBox_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");
        QTest::newRow("blank in the number") << "1 2"
                                             << "10"
                                             << "2"
                                             << "' ' is not a valid integer value.";
        QTest::newRow("G in the number") << "1G"
                                         << "16"
                                         << "2"
                                         << "'G' is not a valid integer value.";
        QTest::newRow("signed source") << "12"
                                       << "+8"
                                       << "2"
                                       << "'+8' is not a valid integer value.";
        QTest::newRow("blank in the target") << "12"
                                             << "10"
                                             << " 2"
                                             << "' 2' is not a valid integer value.";
    }
    void pastedNonDigitsGiveTheErrorBox() {
        QFETCH(QString, number);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, text);
        convert("255", "10", "16");
        sys->EDana->setText(number); // pasting bypasses the key filters
        sys->EPodst->setText(source);
        sys->EPodst2->setText(target);
        sys->EPodst2->setFocus();
        QTRY_VERIFY(sys->EPodst2->hasFocus());
        // errorBoxOf records the title and text of the box raised by the click. Unlike a notice,
        // this path leaves the focus in the target base.
        const ErrorBoxSeen box = errorBoxOf([&] { QTest::mouseClick(sys->BadajS, Qt::LeftButton); });
        QCOMPARE(box.title, QStringLiteral("Kalkulin 1"));
        QCOMPARE(box.text, text);
        QCOMPARE(sys->LWynik->text(), QStringLiteral("FF"));
        QCOMPARE(sys->focusWidget(), sys->EPodst2); // the focus stays where it was
        // An offscreen run does not give the activation back after the box closes, so activate
        // does it before the final focus check.
        activate();
        QTRY_VERIFY(sys->EPodst2->hasFocus());
    }

    void keyboardAlone() {
        // The conversion is reached by keyboard alone. Tab moves from EDana to EPodst, then to
        // EPodst2, then to BadajS, and Space presses the button.
        activate();
        sys->EDana->setFocus();
        QTRY_VERIFY(sys->EDana->hasFocus());
        type(sys->EDana, QStringLiteral("777"));
        QTest::keyClick(sys->EDana, Qt::Key_Tab);
        QTRY_VERIFY(sys->EPodst->hasFocus());
        type(sys->EPodst, QStringLiteral("8"));
        QTest::keyClick(sys->EPodst, Qt::Key_Tab);
        QTRY_VERIFY(sys->EPodst2->hasFocus());
        type(sys->EPodst2, QStringLiteral("10"));
        QTest::keyClick(sys->EPodst2, Qt::Key_Tab);
        QTRY_VERIFY(sys->BadajS->hasFocus());
        QTest::keyClick(sys->BadajS, Qt::Key_Space);
        // 777 in base 8 is 7·64 + 7·8 + 7 = 511.
        QCOMPARE(sys->LWynik->text(), QStringLiteral("511"));
        QTRY_VERIFY(sys->EDana->hasFocus());
    }

    void fieldsKeepTheirTextUntilTheNextShow() {
        convert("255", "10", "16");
        // Opening another tool hides this window, yet the texts and the result survive the hiding.
        QTest::mouseClick(w.host->RzymBut, Qt::LeftButton); // another tool: this window is closed
        QVERIFY(!sys->isVisible());
        QCOMPARE(sys->EDana->text(), QStringLiteral("255"));
        QCOMPARE(sys->LWynik->text(), QStringLiteral("FF"));
        QTest::mouseClick(w.host->BinarBut, Qt::LeftButton);
        QVERIFY(sys->isVisible());
        // Showing the window again clears all three fields and the result. The clearing happens on
        // show, not on close.
        for (QLineEdit* field : {sys->EDana, sys->EPodst, sys->EPodst2}) QCOMPARE(field->text(), QString());
        QCOMPARE(sys->LWynik->text(), QString());
        QTRY_VERIFY(sys->EDana->hasFocus());
    }

    void helpPageIsLinkedFromTheContents() {
        // The help contents must link to the page of this window, and that page must contain the
        // worked example "255 = FF".
        ui::helpContents();
        auto* viewer = ui::HelpViewer::instance();
        QVERIFY(viewer);
        QVERIFY(viewer->toHtml().contains(QStringLiteral("systemy.html")));
        viewer->showPage(QStringLiteral("systemy.html"));
        QVERIFY(viewer->toPlainText().contains(QStringLiteral("255 = FF")));
        ui::helpQuit();
    }

    void everyControlIsNamedForScreenReaders() {
        // Each field carries its own accessible description.
        QCOMPARE(sys->EDana->accessibleDescription(), QStringLiteral("Dana liczba"));
        QCOMPARE(sys->EPodst->accessibleDescription(), QStringLiteral("System wyjściowy"));
        QCOMPARE(sys->EPodst2->accessibleDescription(), QStringLiteral("System docelowy"));
        for (QWidget* control : {static_cast<QWidget*>(sys->EDana), static_cast<QWidget*>(sys->EPodst),
                                 static_cast<QWidget*>(sys->EPodst2), static_cast<QWidget*>(sys->BadajS),
                                 static_cast<QWidget*>(sys->LWynik)})
            QVERIFY2(!spokenName(control).isEmpty(), qPrintable(control->objectName()));
        // The window has no child widget named "Czystka".
        QVERIFY(!sys->findChild<QWidget*>(QStringLiteral("Czystka")));
    }
};

// QTEST_MAIN supplies main. The moc include that follows is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestUSystemy)
#include "test_USystemy.moc"
