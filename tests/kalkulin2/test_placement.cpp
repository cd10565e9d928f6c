// Kalkulin 2's windows in their places under a real window manager (run by
// tests/x11/with_wm.sh): each tool window, the percent ones too, and the notice
// beside the main window's real frame, checked right after each is first shown,
// and the quiz wholly on the screen. The window manager may report the main
// window's frame only after the first tool window is placed.
#include "common/ui/StopP.h"
#include "common/ui/desktop.h"
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/startup.h"
#include "kalkulin2/words/OSlownyZap.h"
#include "placement_test.h"
#include "window_test.h"

#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

class TestPlacement : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;

private slots:
    void initTestCase() {
        w = kalkulin2::startUp();
        w.host->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.host));
    }

    // Pressed as soon as the main window is on the screen, as a quick pupil does,
    // and then each in turn: every window at its first showing.
    void toolWindowBesideTheRealFrame_data() {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<bool>("percent"); // on the "Procenty" panel
        for (const char* name : {"PiBut", "BRozw", "BZamiana", "BPierw", "BUZwykle"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
        for (const char* name : {"Proc1But", "Proc2But", "Proc3But", "Proc4But"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
    }
    void toolWindowBesideTheRealFrame() {
        QFETCH(QString, launcher);
        QFETCH(bool, percent);
        auto* button = w.host->findChild<QAbstractButton*>(launcher);
        QVERIFY(button);
        if (percent) w.host->BProcent->click();
        button->click();
        ui::ModuleWindow* module = w.host->moduleOf(button);
        QVERIFY(QTest::qWaitForWindowExposed(module));
        const QPoint frame = realFrame(w.host);
        QTRY_COMPARE_WITH_TIMEOUT(module->frameGeometry().topLeft(), frame + QPoint(125, 50), 1000);
        qInfo() << launcher << "main window frame at" << frame << "tool window at"
                << module->frameGeometry().topLeft() - frame << "from it";
    }

    void noticeBesideTheRealFrame() {
        QPoint at;
        whenModal([this, &at](QWidget* modal) {
            at = modal->frameGeometry().topLeft();
            w.stop->ColorButton1->click();
        });
        w.host->notice(QStringLiteral("Wpisz liczbę!"));
        QCOMPARE(at, realFrame(w.host) + QPoint(5, 225));
    }

    void quizWhollyOnTheScreen() {
        w.host->PisBut->click();
        checkWhollyOnScreen(w.form1);
        w.form1->close();
        QVERIFY(QTest::qWaitForWindowExposed(w.host));
    }
};

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
