// Kalkulin 1 as it really runs: its own event loop, driven along the paths a pupil
// takes through every window and dialog. After each step the program must still be
// running; only closing the main window may end it, and then it ends at once.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/drill/Glowne.h"
#include "kalkulin1/natural/ONwd.h"
#include "kalkulin1/startup.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/ModuleWindow.h"
#include "common/ui/help.h"

#include <QAction>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <vector>

using namespace kalkulin;
using namespace kalkulin::test;

class TestEventLoop : public QObject {
    Q_OBJECT

private slots:
    void onlyTheMainWindowEndsTheProgram() {
        const kalkulin1::Windows w = kalkulin1::startUp();
        Path path;
        const auto add = [&path](const QString& what, std::function<void()> act) {
            path.add(what, std::move(act));
        };

        // Every tool window, made and opened by its launcher inside the running loop and
        // closed by the desktop (Alt+F4).
        for (ui::ColorButton* launcher : w.host->launcherList())
            if (launcher != w.host->Rachuj) path.openAndClose(w.host, launcher);
        // A notice and an error box, each closed every way.
        for (const auto& [closing, way] : kClosings) {
            add(QStringLiteral("komunikat, ") + closing, [&w, how = way] {
                w.host->NwdBut->click();
                w.nwdz->Liczb1->setText(QStringLiteral("0"));
                w.nwdz->Liczb2->setText(QStringLiteral("5"));
                withModal(how, [&w] { w.nwdz->Badaj->click(); });
            });
            add(QStringLiteral("okno błędu, ") + closing, [&w, how = way] {
                w.nwdz->Liczb1->setText(QStringLiteral("12a"));
                withModal(how, [&w] { w.nwdz->Badaj->click(); });
            });
        }
        // Help, from the main window and from a tool window.
        add(QStringLiteral("pomoc z głównego okna"), [&w] { w.host->P1->click(); });
        add(QStringLiteral("zamknięcie pomocy"), [] { ui::HelpViewer::instance()->close(); });
        add(QStringLiteral("F1 w oknie NWD"), [&w] { QTest::keyClick(w.nwdz->Liczb1, Qt::Key_F1); });
        add(QStringLiteral("Escape w pomocy"),
            [] { QTest::keyClick(ui::HelpViewer::instance(), Qt::Key_Escape); });
        // Minimising the main window and bringing it back.
        add(QStringLiteral("minimalizacja"), [&w] { w.host->showMinimized(); });
        add(QStringLiteral("przywrócenie"), [&w] { w.host->showNormal(); });
        // The drill, with its About window closed every way, left by the menu and by closing.
        add(QStringLiteral("wejście do Zliczanek"), [&w] { w.host->Rachuj->click(); });
        for (const auto& [closing, way] : kClosings)
            add(QStringLiteral("O autorze, ") + closing,
                [&w, how = way] { withModal(how, [&w] { w.menue->Oautorze1->trigger(); }); });
        add(QStringLiteral("Wyjście z Zliczanek"), [&w] { w.menue->Wyjcie1->trigger(); });
        add(QStringLiteral("ponowne wejście do Zliczanek"), [&w] { w.host->Rachuj->click(); });
        add(QStringLiteral("zamknięcie Zliczanek"), [&w] { w.menue->close(); });
        const QString last = QStringLiteral("zamknięcie głównego okna");
        add(last, [&w] { w.host->close(); });

        w.host->show();
        const LoopEnd end = runSteps(path.steps);
        QCOMPARE(end.running, last); // the program ended at this step and no earlier
        QCOMPARE(end.stepsRun, path.steps.size());
        QCOMPARE(end.code, 0);
        QVERIFY2(path.unopened.isEmpty(), qPrintable(path.unopened.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestEventLoop)
#include "test_event_loop.moc"
