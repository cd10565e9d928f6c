// Start-up of Kalkulin 2: its title and help file, every window made and bound to
// its launcher, and only the main window on the screen.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/fractions/ORozw.h"
#include "kalkulin2/fractions/OSumaUZw.h"
#include "kalkulin2/fractions/OZamiana.h"
#include "kalkulin2/roots/OLiczbaPi.h"
#include "kalkulin2/roots/WylPierw.h"
#include "kalkulin2/percent/OProcL1L2.h"
#include "kalkulin2/percent/OProcNaL.h"
#include "kalkulin2/percent/OProcSklad.h"
#include "kalkulin2/percent/OProcenty.h"
#include "kalkulin2/startup.h"
#include "kalkulin2/words/OSlownyZap.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/StopP.h"
#include "common/ui/application.h"
#include "common/ui/help.h"

#include <QIcon>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

class TestStartup : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;

private slots:
    void initTestCase() {
        w = kalkulin2::startUp();
        QVERIFY(showAndWait(w.host));
    }

    void startsWithOnlyTheMainWindow() {
        QCOMPARE(ui::applicationTitle(), QStringLiteral("Kalkulin 2"));
        QCOMPARE(ui::helpFile(), QStringLiteral("Kalkulin"));
        QCOMPARE(ui::helpContentsPage(), QStringLiteral("index.html#kalkulin2"));
        // Kalkulin 2's own icon, the one installed for the desktop.
        QCOMPARE(QApplication::windowIcon().pixmap(32).toImage(),
                 QIcon(QStringLiteral(":/pictures/icon2.svg")).pixmap(32).toImage());
        QVERIFY(QApplication::windowIcon().pixmap(32).toImage() !=
                QIcon(QStringLiteral(":/pictures/icon.svg")).pixmap(32).toImage());
        QCOMPARE(ui::HostWindow::main(), w.host);
        QCOMPARE(w.host->noticeWindow(), w.stop);
        QCOMPARE(w.host->statusText(), kalkulin2::TRzeczywiste::kStartText);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.host) QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
        QVERIFY(w.host->followTimer()->isActive());
    }

    void eachLauncherOpensItsWindow() {
        QCOMPARE(w.host->moduleOf(w.host->BRozw), w.rozw);
        QCOMPARE(w.host->currentModule(), w.rozw);
        QCOMPARE(w.host->moduleOf(w.host->BZamiana), w.zamiana);
        QCOMPARE(w.host->moduleOf(w.host->BUZwykle), w.sumaUZw);
        QCOMPARE(w.host->moduleOf(w.host->BPierw), w.pierwiastki);
        QCOMPARE(w.host->moduleOf(w.host->PiBut), w.liczbaPi);
        QCOMPARE(w.form1->objectName(), QStringLiteral("TForm1"));
        QVERIFY(!w.form1->isVisible());
        QVERIFY(w.host->PisBut->isEnabled()); // bound to the quiz
        QCOMPARE(w.zamiana->objectName(), QStringLiteral("TZamiana"));
        QCOMPARE(w.sumaUZw->objectName(), QStringLiteral("TSumaUZw"));
        QCOMPARE(w.pierwiastki->objectName(), QStringLiteral("TPierwiastki"));
        QCOMPARE(w.liczbaPi->objectName(), QStringLiteral("TLiczbaPi"));
        // The percent panel's launchers, one window each.
        QCOMPARE(w.host->moduleOf(w.host->Proc1But), w.procenty);
        QCOMPARE(w.host->moduleOf(w.host->Proc2But), w.procNaL);
        QCOMPARE(w.host->moduleOf(w.host->Proc3But), w.procL1L2);
        QCOMPARE(w.host->moduleOf(w.host->Proc4But), w.procSklad);
        QCOMPARE(w.procenty->objectName(), QStringLiteral("TProcenty"));
        QCOMPARE(w.procNaL->objectName(), QStringLiteral("TProcNaL"));
        QCOMPARE(w.procL1L2->objectName(), QStringLiteral("TProcL1L2"));
        QCOMPARE(w.procSklad->objectName(), QStringLiteral("TProcSklad"));
        for (auto* launcher : w.host->percentLaunchers()) QVERIFY(launcher->isEnabled());
        for (auto* module :
             {static_cast<ui::ModuleWindow*>(w.zamiana), static_cast<ui::ModuleWindow*>(w.sumaUZw),
              static_cast<ui::ModuleWindow*>(w.pierwiastki), static_cast<ui::ModuleWindow*>(w.liczbaPi),
              static_cast<ui::ModuleWindow*>(w.procenty), static_cast<ui::ModuleWindow*>(w.procNaL),
              static_cast<ui::ModuleWindow*>(w.procL1L2), static_cast<ui::ModuleWindow*>(w.procSklad)}) {
            QCOMPARE(module->size(), QSize(282, 206));
            QCOMPARE(module->palette().color(QPalette::Window), QColor(80, 146, 88));
        }
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
