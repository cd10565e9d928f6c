// The factorial window as the pupil uses it: opened by its launcher, typed into,
// computed, warned, reset on the next showing.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/natural/OSilnia.h"
#include "kalkulin1/startup.h"
#include "window_test.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/StopP.h"
#include "common/ui/help.h"

#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

// The slots run in declaration order on shared windows. The launcher slot opens the factorial
// window that every later slot uses.
class TestOSilnia : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;
    natural::TSilnia* sil = nullptr;

    // The keys pass the field's key filter, then clicking Badaj computes n!.
    void compute(const QString& keys) {
        type(sil->Liczba, keys);
        QTest::mouseClick(sil->Badaj, Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        w = kalkulin1::startUp();
        QVERIFY(showAndWait(w.host));
        sil = w.silnia;
    }

    void launcherShowsTheWindowWithItsDefaults() {
        QVERIFY(w.host->SilnBut->isEnabled());
        QTest::mouseClick(w.host->SilnBut, Qt::LeftButton);
        QVERIFY(sil->isVisible());
        QVERIFY(!w.host->SilnBut->isEnabled());
        QCOMPARE(sil->pos(), besideHost(w.host));
        QCOMPARE(sil->size(), QSize(279, 203));
        QCOMPARE(sil->ArtLabel1->text(), QStringLiteral("Obliczanie wartości n-silnia"));
        QCOMPARE(sil->Label2->text(), QStringLiteral("Podaj liczbę naturalną:"));
        QCOMPARE(sil->Liczba->text(), QStringLiteral("2"));
        QCOMPARE(sil->Wynik->text(), QString());
        // The result line is 217 pixels wide and centred, and every line in results must fit
        // inside it.
        QCOMPARE(sil->Wynik->width(), 217);
        QVERIFY(sil->Wynik->alignment() & Qt::AlignHCenter);
    }

    // Results of up to 15 digits are written in full, as in 17! = 355687428096000. 18! =
    // 6402373705728000 has 16 digits, so it switches to exponent form: a comma, 15 significant
    // digits with trailing zeros dropped, giving 6,402373705728E15. The typed text is echoed, so
    // "007" stays 007.
    void results_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("start value") << "2"
                                     << "2!=2";
        QTest::newRow("10") << "10"
                            << "10!=3628800";
        QTest::newRow("0") << "0"
                           << "0!=1";
        QTest::newRow("echoed as typed") << "007"
                                         << "007!=5040";
        QTest::newRow("15 digits") << "17"
                                   << "17!=355687428096000";
        QTest::newRow("exponent form") << "18"
                                       << "18!=6,402373705728E15";
        // 171! lies beyond the largest double, and 999!, the largest three-digit input, still gets
        // a value.
        QTest::newRow("beyond doubles") << "171"
                                        << "171!=1,24101807021767E309";
        QTest::newRow("largest") << "999"
                                 << "999!=4,02387260077094E2564";
    }
    void results() {
        QFETCH(QString, typed);
        QFETCH(QString, line);
        compute(typed);
        QCOMPARE(sil->Wynik->text(), line);
        QVERIFY(sil->Wynik->fontMetrics().horizontalAdvance(line) <= sil->Wynik->width()); // never cut off
    }

    // The field takes three digits at most, so "x34" adds only the 3.
    void keyFilterKeepsDigitsAndTheLength() {
        type(sil->Liczba, QStringLiteral("a-1,.2 x34"));
        QCOMPARE(sil->Liczba->text(), QStringLiteral("123"));
    }

    void emptyFieldGivesTheNoticeAndKeepsTheResult() {
        compute("3");
        // An empty field gives a notice, and the earlier result 3!=6 stays on screen.
        QCOMPARE(noticeOf(w.host, [&] { compute(""); }), QStringLiteral("Wpisz poprawnie liczbę naturalną!"));
        QCOMPARE(w.host->statusText(), QString());
        QCOMPARE(sil->Wynik->text(), QStringLiteral("3!=6"));
    }

    void pastedTextGivesTheErrorBox_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "12a"
                                 << "'12a' is not a valid integer value.";
        QTest::newRow("a sign") << "-5"
                                << "'-5' is not a valid integer value.";
        // The three-character limit also cuts pasted text, so "1,55" becomes "1,5" before the
        // conversion fails.
        QTest::newRow("cut to three characters") << "1,55"
                                                 << "'1,5' is not a valid integer value.";
    }
    void pastedTextGivesTheErrorBox() {
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        compute("3");
        // The field is cleared and the clipboard is pasted with Ctrl+V, so the text reaches the
        // field without passing the key filter.
        const ErrorBoxSeen box = errorBoxOf([&] {
            sil->Liczba->clear();
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(sil->Liczba, Qt::Key_V, Qt::ControlModifier);
            QTest::mouseClick(sil->Badaj, Qt::LeftButton);
        });
        QCOMPARE(box.title, QStringLiteral("Kalkulin 1"));
        QCOMPARE(box.text, message);
        QCOMPARE(sil->Wynik->text(), QStringLiteral("3!=6"));
        compute("4"); // the window goes on working
        QCOMPARE(sil->Wynik->text(), QStringLiteral("4!=24"));
    }

    void closedWindowKeepsItsResultUntilShownAgain() {
        compute("5");
        // Opening the power window hides this one and enables SilnBut again. The field and the
        // result survive while the window is hidden. Clicking SilnBut then resets them to 2 and
        // empty.
        QTest::mouseClick(w.host->PotBut, Qt::LeftButton);
        QVERIFY(!sil->isVisible());
        QVERIFY(w.host->SilnBut->isEnabled());
        QCOMPARE(sil->Wynik->text(), QStringLiteral("5!=120"));
        QCOMPARE(sil->Liczba->text(), QStringLiteral("5"));
        QTest::mouseClick(w.host->SilnBut, Qt::LeftButton);
        QCOMPARE(sil->Liczba->text(), QStringLiteral("2"));
        QCOMPARE(sil->Wynik->text(), QString());
    }

    void czystkaEmptiesFieldAndResult() {
        compute("6");
        // Czystka is not visible, so click() is called on it directly. It empties the field rather
        // than putting back 2.
        sil->Czystka->click();
        QCOMPARE(sil->Wynik->text(), QString());
        QCOMPARE(sil->Liczba->text(), QString());
        QVERIFY(!sil->Czystka->isVisible());
    }

    void reachableAndNamedForScreenReaders() {
        QCOMPARE(sil->Liczba->accessibleName(), QStringLiteral("Liczba n"));
        QVERIFY(!spokenName(sil->Wynik).isEmpty());
        QVERIFY(sil->Liczba->toolTip().isEmpty());
        // Tab goes from the number field straight to Badaj, where Space computes 4!.
        QCOMPARE(sil->Liczba->nextInFocusChain(), static_cast<QWidget*>(sil->Badaj));
        sil->Liczba->setText(QStringLiteral("4"));
        sil->Badaj->setFocus();
        QTest::keyClick(sil->Badaj, Qt::Key_Space);
        QCOMPARE(sil->Wynik->text(), QStringLiteral("4!=24"));
    }

    // helpContents opens the viewer on a contents page that must link silnia.html. That page shows
    // the 999! value in the same form the window prints. helpQuit is called at the end to close
    // the viewer.
    void helpPageIsLinkedFromTheContents() {
        ui::helpContents();
        ui::HelpViewer* viewer = ui::HelpViewer::instance();
        QVERIFY(viewer);
        QVERIFY(viewer->toHtml().contains(QStringLiteral("silnia.html")));
        viewer->setSource(QUrl(QStringLiteral("silnia.html")));
        const QString text = viewer->toPlainText();
        QVERIFY(text.contains(QStringLiteral("5! = 1·2·3·4·5 = 120")));
        QVERIFY(text.contains(QStringLiteral("4,02387260077094E2564")));
        ui::helpQuit();
    }
};

QTEST_MAIN(TestOSilnia)
#include "test_OSilnia.moc"
