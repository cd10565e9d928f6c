// Kalkulin 1's windows in their places under a real window manager (run by
// tests/x11/with_wm.sh): the first tool window and the notice beside the main
// window's real frame, checked right after they are first shown, and the drill
// wholly on the screen. The window manager may report the main window's frame
// only after the first tool window is placed.
#include "common/ui/StopP.h"
#include "common/ui/desktop.h"
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/drill/Glowne.h"
#include "kalkulin1/startup.h"
#include "placement_test.h"
#include "window_test.h"

#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

class TestPlacement : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;

private slots:
    void initTestCase() {
        w = kalkulin1::startUp();
        w.host->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.host));
    }

    void firstToolWindowBesideTheRealFrame() {
        // Pressed as soon as the main window is on the screen, as a quick pupil does.
        w.host->PotBut->click();
        ui::ModuleWindow* module = w.host->moduleOf(w.host->PotBut);
        QVERIFY(QTest::qWaitForWindowExposed(module));
        const QPoint frame = realFrame(w.host);
        qInfo() << "main window frame at" << frame << "(its widget says" << w.host->frameGeometry().topLeft()
                << "), tool window at" << module->frameGeometry().topLeft();
        QTRY_COMPARE_WITH_TIMEOUT(module->frameGeometry().topLeft(), frame + QPoint(125, 50), 1000);
    }

    void noticeBesideTheRealFrame() {
        QPoint at;
        whenModal([this, &at](QWidget* modal) {
            at = modal->frameGeometry().topLeft();
            w.stop->ColorButton1->click();
        });
        w.host->notice(QStringLiteral("Wpisz liczbę naturalną większą od 1"));
        QCOMPARE(at, realFrame(w.host) + QPoint(5, 225));
    }

    void drillWhollyOnTheScreen() {
        w.host->Rachuj->click();
        checkWhollyOnScreen(w.menue);
        w.menue->close();
    }
};

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
