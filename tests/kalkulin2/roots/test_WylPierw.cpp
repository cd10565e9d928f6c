// The root window as the pupil uses it: opened by its launcher, typed into, the
// factor taken out and laid out with its root sign, warned, cleared on every
// showing while the degree stays.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/roots/WylPierw.h"
#include "kalkulin2/startup.h"
#include "window_test.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/SvgPicture.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

// The slots share one TPierwiastki and run in declaration order. The degree in St survives from
// slot to slot, so extract always types both fields.
class TestWylPierw : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;
    roots::TPierwiastki* pierw = nullptr;

    // The radicand n comes first in the arguments but the degree is typed first; Badaj is then
    // clicked as the pupil would.
    void extract(const QString& n, const QString& k) {
        type(pierw->St, k);
        type(pierw->Pierw, n);
        QTest::mouseClick(pierw->Badaj, Qt::LeftButton);
    }
    // The result as it stands: factor, index, number under the root, root sign shown.
    QStringList result() const {
        // isVisibleTo asks about the sign relative to the window, so the result reads the same
        // after the window itself has been hidden.
        return {pierw->LbPrzed->text(), pierw->LbWyk->text(), pierw->Lbpod->text(),
                pierw->ImPierw->isVisibleTo(pierw) ? QStringLiteral("√") : QString()};
    }

private slots:
    void initTestCase() {
        w = kalkulin2::startUp();
        QVERIFY(showAndWait(w.host));
        pierw = w.pierwiastki;
    }

    // The first showing gives degree 2, an empty radicand, an empty result, a 16×16 sign, and
    // lbKreska hidden with width 0. LbRw stands at x 42, left of the factor's 54.
    void launcherShowsTheWindowEmptyBesideTheHost() {
        QTest::mouseClick(w.host->BPierw, Qt::LeftButton);
        QVERIFY(pierw->isVisible());
        QCOMPARE(w.host->currentModule(), pierw);
        QCOMPARE(pierw->pos(), besideHost(w.host));
        QCOMPARE(pierw->size(), QSize(282, 206));
        QVERIFY(!w.host->BPierw->isEnabled());
        QCOMPARE(pierw->ArtLabel1->text(), QStringLiteral("Wyłączanie czynnika przed"));
        QCOMPARE(pierw->ArtLabel2->text(), QStringLiteral("znak pierwiastka"));
        QCOMPARE(pierw->Label6->text(), QStringLiteral("Po wyłączeniu czynnika otrzymujemy:"));
        QCOMPARE(pierw->Badaj->text(), QStringLiteral("Wyłącz czynnik"));
        QCOMPARE(pierw->St->text(), QStringLiteral("2"));
        QCOMPARE(pierw->St->toolTip(), QStringLiteral("Stopień pierwiastka"));
        QCOMPARE(pierw->Pierw->toolTip(), QString()); // its hint is no pop-up
        QCOMPARE(pierw->Pierw->accessibleDescription(), QStringLiteral("Liczba podpierwiastkowa"));
        QCOMPARE(pierw->Pierw->text(), QString());
        QCOMPARE(pierw->LbRw->text(), QStringLiteral("="));
        QCOMPARE(pierw->LbRw->x(), 42);
        QCOMPARE(result(), QStringList({"", "", "", ""}));
        QCOMPARE(pierw->ImPierw->size(), QSize(16, 16));
        QVERIFY(!pierw->lbKreska->isVisibleTo(pierw));
        QCOMPARE(pierw->lbKreska->width(), 0);
        QTRY_VERIFY(pierw->Pierw->hasFocus());
    }

    // The sign's left edge is 56 plus 10 px per digit of the factor: empty 56, one digit 66, three
    // digits 86, five digits 106. The degree and the number under the root do not move it.
    void layouts_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("signLeft"); // ImPierw; LbWyk 2 px left of it, Lbpod 10 px right
        QTest::newRow("8, 2") << "8"
                              << "2" << QStringList{"2", "2", "2", "√"} << 66;
        QTest::newRow("12, 2") << "12"
                               << "2" << QStringList{"2", "2", "3", "√"} << 66;
        // 72 = 6²·2, so 6 comes out and 2 stays under the root.
        QTest::newRow("72, 2") << "72"
                               << "2" << QStringList{"6", "2", "2", "√"} << 66;
        // 7 has no square factor, so the factor stays empty and the sign stands at 56.
        QTest::newRow("7, 2") << "7"
                              << "2" << QStringList{"", "2", "7", "√"} << 56;
        QTest::newRow("0, 2") << "0"
                              << "2" << QStringList{"", "2", "0", "√"} << 56;
        QTest::newRow("54, 3") << "54"
                               << "3" << QStringList{"3", "3", "2", "√"} << 66;
        // 100000000 = 100³·100, a three-digit factor.
        QTest::newRow("100000000, 3") << "100000000"
                                      << "3" << QStringList{"100", "3", "100", "√"} << 86;
        // 999999999 = 9²·12345679.
        QTest::newRow("999999999, 2") << "999999999"
                                      << "2" << QStringList{"9", "2", "12345679", "√"} << 66;
        // 536870912 = 2^29 = (2^14)²·2, so the factor is 16384.
        QTest::newRow("536870912, 2") << "536870912"
                                      << "2" << QStringList{"16384", "2", "2", "√"} << 106;
    }
    // The status text is read before and after the extraction to show that no notice appeared.
    // LbPrzed must stay at 54 whatever the factor.
    void layouts() {
        QFETCH(QString, n);
        QFETCH(QString, k);
        QFETCH(QStringList, shown);
        QFETCH(int, signLeft);
        const QString status = w.host->statusText();
        extract(n, k);
        QCOMPARE(result(), shown);
        QCOMPARE(pierw->LbPrzed->x(), 54);
        QCOMPARE(pierw->ImPierw->x(), signLeft);
        QCOMPARE(pierw->LbWyk->x(), signLeft - 2);
        QCOMPARE(pierw->Lbpod->x(), signLeft + 10);
        QCOMPARE(w.host->statusText(), status); // no notice
    }

    // A whole result hides the root sign; it and its labels stay where they stood.
    void aWholeResultStandsAlone_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("factor");
        QTest::newRow("16, 2") << "16"
                               << "2"
                               << "4";
        QTest::newRow("1, 2") << "1"
                              << "2"
                              << "1";
        QTest::newRow("12, 1") << "12"
                               << "1"
                               << "12";
        QTest::newRow("999999937, 1") << "999999937"
                                      << "1"
                                      << "999999937";
        // 512 = 2^9, so under degree 9 it comes out whole.
        QTest::newRow("512, 9") << "512"
                                << "9"
                                << "2";
    }
    // The first extraction moves the sign to 86 and Lbpod to 96. The whole result must leave both
    // there, which shows a hidden sign is not laid out again.
    void aWholeResultStandsAlone() {
        QFETCH(QString, n);
        QFETCH(QString, k);
        QFETCH(QString, factor);
        extract("100000000", "3");
        extract(n, k);
        QCOMPARE(result(), QStringList({factor, "", "", ""}));
        QCOMPARE(pierw->LbPrzed->x(), 54);
        QCOMPARE(pierw->ImPierw->x(), 86);
        QCOMPARE(pierw->Lbpod->x(), 96);
    }

    // With 999999999, each result label's spoken name is a fixed prefix followed by its text, and
    // the window's name joins both title parts. Every input control needs some spoken name, and a
    // failure names the control by its objectName.
    void resultsAreHeard() {
        extract("999999999", "2");
        QCOMPARE(spokenName(pierw->LbPrzed), QStringLiteral("Czynnik przed pierwiastkiem: 9"));
        QCOMPARE(spokenName(pierw->LbWyk), QStringLiteral("Stopień pierwiastka: 2"));
        QCOMPARE(spokenName(pierw->Lbpod), QStringLiteral("Liczba pod pierwiastkiem: 12345679"));
        QCOMPARE(spokenName(pierw->ImPierw), QStringLiteral("Znak pierwiastka"));
        QCOMPARE(spokenName(pierw), QStringLiteral("Wyłączanie czynnika przed znak pierwiastka"));
        for (QWidget* control : {static_cast<QWidget*>(pierw->St), static_cast<QWidget*>(pierw->Pierw),
                                 static_cast<QWidget*>(pierw->Badaj)})
            QVERIFY2(!spokenName(control).isEmpty(), qPrintable(control->objectName()));
    }

    // Signs, blanks, letters, dots and commas are all dropped by the filters, and Backspace still
    // works.
    void keyFiltersKeepDigitsOnly() {
        type(pierw->Pierw, QStringLiteral("-a 1.2,3+x"));
        QCOMPARE(pierw->Pierw->text(), QStringLiteral("123"));
        QTest::keyClick(pierw->Pierw, Qt::Key_Backspace);
        QCOMPARE(pierw->Pierw->text(), QStringLiteral("12"));
        type(pierw->Pierw, QStringLiteral("1234567890"));
        QCOMPARE(pierw->Pierw->text(), QStringLiteral("123456789")); // nine digits at most
        type(pierw->St, QStringLiteral("-,x3"));
        QCOMPARE(pierw->St->text(), QStringLiteral("3"));
        type(pierw->St, QStringLiteral("45"));
        QCOMPARE(pierw->St->text(), QStringLiteral("4")); // one digit
    }

    // Typed or pasted, a text that is not a number, or the degree 0, gets the
    // window's one notice; the result stays as it was.
    void badInputGetsTheNotice_data() {
        // Typed rows pass through the key filters, so only empty fields and the degree 0 can be
        // typed wrong; every other bad text needs pasting.
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("k");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("empty radicand") << ""
                                        << "2" << false;
        QTest::newRow("empty degree") << "12"
                                      << "" << false;
        QTest::newRow("degree 0") << "12"
                                  << "0" << false;
        QTest::newRow("degree 0 of 0") << "0"
                                       << "0" << false;
        QTest::newRow("-4") << "-4"
                            << "2" << true;
        QTest::newRow("0x1F") << "0x1F"
                              << "2" << true;
        QTest::newRow("+5") << "+5"
                            << "2" << true;
        QTest::newRow(" 5") << " 5"
                            << "2" << true;
        QTest::newRow("degree -") << "12"
                                  << "-" << true;
    }
    // 72 with degree 2 first gives 6√2, with Lbpod at 76 (sign 66 plus 10). The bad text must stay
    // in Pierw and that result must stand untouched.
    void badInputGetsTheNotice() {
        QFETCH(QString, n);
        QFETCH(QString, k);
        QFETCH(bool, pasted);
        extract("72", "2");
        const QString seen = noticeOf(w.host, [&] {
            if (pasted) { // pasting bypasses the key filter
                pierw->Pierw->setText(n);
                pierw->St->setText(k);
                QTest::mouseClick(pierw->Badaj, Qt::LeftButton);
            } else {
                extract(n, k);
            }
        });
        QCOMPARE(seen, QStringLiteral("Podaj poprawnie dane!"));
        QCOMPARE(pierw->Pierw->text(), n);
        QCOMPARE(result(), QStringList({"6", "2", "2", "√"}));
        QCOMPARE(pierw->Lbpod->x(), 76);
        QCOMPARE(w.host->statusText(), QString());
    }

    // Return in Pierw and Enter in St both extract. The second uses the 54 left in Pierw with the
    // new degree 2, and the one-digit factor keeps the sign at 66.
    void enterInAFieldExtracts() {
        type(pierw->St, QStringLiteral("3"));
        type(pierw->Pierw, QStringLiteral("54"));
        QTest::keyClick(pierw->Pierw, Qt::Key_Return);
        QCOMPARE(result(), QStringList({"3", "3", "2", "√"}));
        type(pierw->St, QStringLiteral("2"));
        QTest::keyClick(pierw->St, Qt::Key_Enter);
        QCOMPARE(result(), QStringList({"3", "2", "6", "√"})); // 54 stood there still: 3·3·6
        QCOMPARE(pierw->ImPierw->x(), 66);
    }

    // BPierw is enabled again, and the hidden window still holds 6√2, which result reads through
    // isVisibleTo.
    void closingKeepsTheResultUntilTheNextShowing() {
        extract("72", "2");
        QTest::mouseClick(w.host->BProcent, Qt::LeftButton); // closes the current module
        QVERIFY(!pierw->isVisible());
        QVERIFY(w.host->BPierw->isEnabled());
        QCOMPARE(result(), QStringList({"6", "2", "2", "√"}));
    }

    // Each showing, by launch or by switching to PiBut and back through BPierw, empties the
    // radicand and the result but keeps the degree 3.
    void reopeningClearsAllButTheDegree() {
        QTest::mouseClick(w.host->BPierw, Qt::LeftButton);
        extract("54", "3");
        w.host->launch(w.host->BPierw); // the window is closed and shown again
        QVERIFY(pierw->isVisible());
        QCOMPARE(pierw->St->text(), QStringLiteral("3"));
        QCOMPARE(pierw->Pierw->text(), QString());
        QCOMPARE(result(), QStringList({"", "", "", ""}));
        QTRY_VERIFY(pierw->Pierw->hasFocus());
        QTest::mouseClick(w.host->PiBut, Qt::LeftButton);
        QTest::mouseClick(w.host->BPierw, Qt::LeftButton);
        QCOMPARE(pierw->St->text(), QStringLiteral("3"));
    }
};

QTEST_MAIN(TestWylPierw)
#include "test_WylPierw.moc"
