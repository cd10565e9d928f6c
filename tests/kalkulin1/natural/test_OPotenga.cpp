// The power window as the pupil uses it: opened by its launcher, typed into,
// computed and laid out, warned, cleared on the next showing.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/natural/ONwd.h"
#include "kalkulin1/natural/OPotenga.h"
#include "kalkulin1/startup.h"
#include "window_test.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/StopP.h"
#include "common/ui/help.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

// As in the other window tests, the slots run in declaration order on shared windows. The launcher
// slot opens the power window. Results computed in one slot are what later slots expect to be
// kept, such as =1024 from compute("2", "10").
class TestOPotenga : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;
    natural::TPotenga* pot = nullptr;

    // The field is cleared, then the clipboard is pasted with Ctrl+V, so the text arrives by the
    // field's paste path and not key by key. The key filter sees only the shortcut. The field's
    // length limit still cuts the text, as "0x1F2" becoming "0x1F" shows.
    static void paste(QLineEdit* field, const QString& text) {
        field->clear();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    // Both texts pass the key filter. Clicking Badaj then fills in and lays out the three labels.
    void compute(const QString& base, const QString& exponent) {
        type(pot->Podst, base);
        type(pot->Wykl, exponent);
        QTest::mouseClick(pot->Badaj, Qt::LeftButton);
    }
    // The labels are returned in reading order: base, exponent, result.
    QStringList labels() const { return {pot->tPodst->text(), pot->TWykl->text(), pot->Wyn->text()}; }

private slots:
    void initTestCase() {
        w = kalkulin1::startUp();
        QVERIFY(showAndWait(w.host));
        pot = w.potenga;
    }

    void launcherShowsTheWindowWithItsDefaults() {
        QVERIFY(w.host->PotBut->isEnabled());
        QTest::mouseClick(w.host->PotBut, Qt::LeftButton);
        QVERIFY(pot->isVisible());
        // Opening the power window hides the GCD/LCM window that was shown before.
        QVERIFY(!w.nwdz->isVisible());
        QVERIFY(!w.host->PotBut->isEnabled());
        QCOMPARE(pot->pos(), besideHost(w.host));
        QCOMPARE(pot->size(), QSize(279, 203));
        QCOMPARE(pot->ArtLabel1->text(), QStringLiteral("Obliczanie potęgi liczby naturalnej"));
        QCOMPARE(pot->Label2->text(), QStringLiteral("Podaj podstawę i wykładnik: "));
        QCOMPARE(pot->Podst->text(), QStringLiteral("2"));
        QCOMPARE(pot->Wykl->text(), QStringLiteral("2"));
        QCOMPARE(labels(), QStringList({"", "", ""}));
        QCOMPARE(pot->ColorPanel2->width(), 233);
        // The exponent field sits above and to the right of the base field, the way a power is
        // written.
        QVERIFY(pot->Wykl->y() < pot->Podst->y());
        QVERIFY(pot->Wykl->x() > pot->Podst->x());
    }

    // lefts holds the expected left edges of the base, exponent and result labels, which shift
    // with the width of the texts. Results longer than 15 digits switch to exponent form with a
    // comma. For example, 2^50 = 1125899906842624 is shown as =1,12589990684262E15.
    void results_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<int>>("lefts");
        QTest::newRow("start values") << "2"
                                      << "2" << QStringList{"2", "2", "=4"} << QList<int>{91, 101, 113};
        QTest::newRow("2^10") << "2"
                              << "10" << QStringList{"2", "10", "=1024"} << QList<int>{83, 93, 110};
        QTest::newRow("exponent form")
            << "2"
            << "50" << QStringList{"2", "50", "=1,12589990684262E15"} << QList<int>{30, 40, 57};
        // 9999^99 is about 9.9E395, beyond the range of a double, yet it still gets a value.
        QTest::newRow("widest") << "9999"
                                << "99" << QStringList{"9999", "99", "=9,90148353526723E395"}
                                << QList<int>{16, 47, 64};
        // 0 to the power 0 has no value, so the result reads " - Brak wartości" where the equals
        // sign would be.
        QTest::newRow("no value") << "0"
                                  << "0" << QStringList{"0", "0", " - Brak wartości"}
                                  << QList<int>{70, 82, 92};
        // Unlike the GCD/LCM window, the shown base and exponent drop leading zeros, so "0007" and
        // "02" appear as 7 and 2.
        QTest::newRow("leading zeros") << "0007"
                                       << "02" << QStringList{"7", "2", "=49"} << QList<int>{87, 97, 109};
        QTest::newRow("base 1") << "1"
                                << "99" << QStringList{"1", "99", "=1"} << QList<int>{93, 103, 120};
    }
    void results() {
        QFETCH(QString, base);
        QFETCH(QString, exponent);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, lefts);
        compute(base, exponent);
        QCOMPARE(labels(), shown);
        QCOMPARE((QList<int>{pot->tPodst->x(), pot->TWykl->x(), pot->Wyn->x()}), lefts);
        // The exponent label sits 2 pixels higher than the other two, raised like a superscript.
        QCOMPARE(pot->tPodst->y(), 20);
        QCOMPARE(pot->TWykl->y(), 18);
        QCOMPARE(pot->Wyn->y(), 20);
        // Written as by hand: the three texts side by side, none over another, all inside the panel.
        QVERIFY(pot->tPodst->x() + pot->tPodst->fontMetrics().horizontalAdvance(shown[0]) <= pot->TWykl->x());
        QVERIFY(pot->TWykl->x() + pot->TWykl->fontMetrics().horizontalAdvance(shown[1]) <= pot->Wyn->x());
        QVERIFY(pot->Wyn->geometry().right() < pot->ColorPanel2->width());
        QVERIFY(pot->Wyn->width() >= pot->Wyn->fontMetrics().horizontalAdvance(shown[2]));
    }

    // The base takes four digits and the exponent two. In "a-1,.2 x34567" only 3 and 4 follow the
    // "12". In "-e9+7x5" the 5 is dropped as a third digit.
    void keyFilterKeepsDigitsAndTheLengths() {
        type(pot->Podst, QStringLiteral("a-1,.2 x34567"));
        QCOMPARE(pot->Podst->text(), QStringLiteral("1234"));
        QTest::keyClick(pot->Podst, Qt::Key_Backspace);
        QCOMPARE(pot->Podst->text(), QStringLiteral("123"));
        type(pot->Wykl, QStringLiteral("-e9+7x5"));
        QCOMPARE(pot->Wykl->text(), QStringLiteral("97"));
    }

    void emptyTextGivesTheNoticeAndKeepsTheResult() {
        compute("2", "10");
        // An empty field on either side gives the same notice. The 2^10 result and its layout stay
        // as they were, with the base label still at 83.
        QCOMPARE(noticeOf(w.host, [&] { compute("2", ""); }), QStringLiteral("Wpisz poprawnie liczby!"));
        QCOMPARE(noticeOf(w.host, [&] { compute("", "3"); }), QStringLiteral("Wpisz poprawnie liczby!"));
        QCOMPARE(w.host->statusText(), QString());
        QCOMPARE(labels(), QStringList({"2", "10", "=1024"}));
        QCOMPARE(pot->tPodst->x(), 83);
    }

    // Each row pastes into both fields. "0x1F2" shows the four-character limit applying to pasted
    // text before conversion, so the message quotes "0x1F".
    void pastedTextGivesTheErrorBox_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters in the base") << "12a"
                                             << "2"
                                             << "'12a' is not a valid integer value.";
        QTest::newRow("a sign in the exponent") << "2"
                                                << "-1"
                                                << "'-1' is not a valid integer value.";
        QTest::newRow("a blank") << " 9"
                                 << "2"
                                 << "' 9' is not a valid integer value.";
        QTest::newRow("cut to four characters") << "0x1F2"
                                                << "2"
                                                << "'0x1F' is not a valid integer value.";
    }
    void pastedTextGivesTheErrorBox() {
        QFETCH(QString, base);
        QFETCH(QString, exponent);
        QFETCH(QString, message);
        // A known result is computed first, so the test can show that a failed conversion leaves
        // it in place.
        compute("2", "10");
        const ErrorBoxSeen box = errorBoxOf([&] {
            paste(pot->Podst, base);
            paste(pot->Wykl, exponent);
            QTest::mouseClick(pot->Badaj, Qt::LeftButton);
        });
        QCOMPARE(box.title, QStringLiteral("Kalkulin 1"));
        QCOMPARE(box.text, message);
        QCOMPARE(labels(), QStringList({"2", "10", "=1024"}));
        QCOMPARE(w.host->statusText(), QString());
        compute("3", "2"); // the window goes on working
        QCOMPARE(pot->Wyn->text(), QStringLiteral("=9"));
    }

    // Clicking another launcher, SilnBut, hides this window and enables PotBut again. While the
    // window is hidden its labels keep the 2^50 result. Text set in the hidden field is thrown
    // away when PotBut shows the window again with its defaults.
    void closedWindowKeepsItsResultUntilShownAgain() {
        compute("2", "50");
        QTest::mouseClick(w.host->SilnBut, Qt::LeftButton);
        QVERIFY(!pot->isVisible());
        QVERIFY(w.host->PotBut->isEnabled());
        QCOMPARE(labels(), QStringList({"2", "50", "=1,12589990684262E15"}));
        pot->Podst->setText(QStringLiteral("77"));
        QTest::mouseClick(w.host->PotBut, Qt::LeftButton);
        QCOMPARE(labels(), QStringList({"", "", ""}));
        QCOMPARE(pot->Podst->text(), QStringLiteral("2"));
        QCOMPARE(pot->Wykl->text(), QStringLiteral("2"));
    }

    // Czystka is not visible, so click() is called on it directly. It empties the labels and puts
    // both fields back to 2 in one step.
    void czystkaResetsTheWindow() {
        compute("5", "3");
        pot->Czystka->click();
        QCOMPARE(labels(), QStringList({"", "", ""}));
        QCOMPARE(pot->Podst->text(), QStringLiteral("2"));
        QCOMPARE(pot->Wykl->text(), QStringLiteral("2"));
        QVERIFY(!pot->Czystka->isVisible());
    }

    // Focus moves from the base to the exponent to Badaj. Pressing Space on the focused button
    // computes, here 3^3 = 27.
    void reachableAndNamedForScreenReaders() {
        QCOMPARE(pot->Podst->accessibleName(), QStringLiteral("Podstawa potęgi"));
        QCOMPARE(pot->Wykl->accessibleName(), QStringLiteral("Wykładnik potęgi"));
        QVERIFY(pot->Podst->toolTip().isEmpty());
        QCOMPARE(pot->Podst->nextInFocusChain(), pot->Wykl);
        QCOMPARE(pot->Wykl->nextInFocusChain(), static_cast<QWidget*>(pot->Badaj));
        QVERIFY(pot->Badaj->focusPolicy() & Qt::TabFocus);
        // Space on the focused button computes.
        type(pot->Podst, "3");
        type(pot->Wykl, "3");
        pot->Badaj->setFocus();
        QTest::keyClick(pot->Badaj, Qt::Key_Space);
        QCOMPARE(pot->Wyn->text(), QStringLiteral("=27"));
    }

    // helpContents opens the viewer on a contents page that must link potega.html. That page's
    // large example is written in the same comma-and-E form the window shows. helpQuit is called
    // at the end to close the viewer.
    void helpPageIsLinkedFromTheContents() {
        ui::helpContents();
        ui::HelpViewer* viewer = ui::HelpViewer::instance();
        QVERIFY(viewer);
        QVERIFY(viewer->toHtml().contains(QStringLiteral("potega.html")));
        viewer->setSource(QUrl(QStringLiteral("potega.html")));
        const QString text = viewer->toPlainText();
        QVERIFY(text.contains(QStringLiteral("2·2·2·2·2·2·2·2·2·2 = 1024")));
        QVERIFY(text.contains(QStringLiteral("1,12589990684262E15")));
        ui::helpQuit();
    }
};

QTEST_MAIN(TestOPotenga)
#include "test_OPotenga.moc"
