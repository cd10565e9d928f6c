// Start-up of Kalkulin 2: its title and help file, only the main window on the
// screen, every launcher bound, and each module window made when it is first needed.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/fractions/ORozw.h"
#include "kalkulin2/fractions/OSumaUZw.h"
#include "kalkulin2/fractions/OZamiana.h"
#include "kalkulin2/percent/OProcL1L2.h"
#include "kalkulin2/percent/OProcNaL.h"
#include "kalkulin2/percent/OProcSklad.h"
#include "kalkulin2/percent/OProcenty.h"
#include "kalkulin2/roots/OLiczbaPi.h"
#include "kalkulin2/roots/WylPierw.h"
#include "kalkulin2/startup.h"
#include "kalkulin2/words/OSlownyZap.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/StopP.h"
#include "common/ui/application.h"
#include "common/ui/help.h"

#include <QDir>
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

    // Kalkulin 2 brings its own help: a contents page with its section and a page
    // for each tool; no topic numbers, and nothing of Kalkulin 1's: its pages,
    // its sounds, its icon.
    void ownHelpPages() {
        QCOMPARE(ui::helpFolder(), QStringLiteral(":/help/kalkulin2"));
        QCOMPARE(QDir(QStringLiteral(":/help")).entryList(), QStringList{QStringLiteral("kalkulin2")});
        const QStringList faults = helpFaults(ui::helpFolder(), QStringLiteral("kalkulin2"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(ui::helpPageOfTopic(101), QStringLiteral("index.html"));
        QVERIFY(!QDir(QStringLiteral(":/sounds")).exists());
        QVERIFY(!QFile::exists(QStringLiteral(":/pictures/icon.svg")));
    }

    void noModuleWindowIsMadeAtStart() {
        for (auto* launcher : w.host->launchers()) {
            QVERIFY2(!w.host->madeModuleOf(launcher), qPrintable(launcher->objectName()));
            QVERIFY2(launcher->isEnabled(), qPrintable(launcher->objectName())); // bound
        }
        for (auto* launcher : w.host->percentLaunchers()) {
            QVERIFY2(!w.host->madeModuleOf(launcher), qPrintable(launcher->objectName()));
            QVERIFY(launcher->isEnabled());
        }
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<ui::ModuleWindow*>(top), qPrintable(top->objectName()));
        // The quiz is bound to "Pisownia" and made when it is first pressed.
        QVERIFY(!w.host->madeQuiz());
        QVERIFY(w.host->PisBut->isEnabled());
        QCOMPARE(w.host->currentLauncher(), w.host->BRozw);
    }

    // Pressed in this order, each launcher opens its window; the windows come into
    // being as they are first needed, the fraction window (current since start) made
    // by the first launcher, to be closed. A window opened again is the same one.
    void eachLauncherOpensItsWindowMadeWhenFirstNeeded() {
        struct Row {
            ui::ColorButton* launcher;
            const char* opens;
            QStringList madeAfter; // every module window made so far
        };
        auto* h = w.host;
        const QStringList first = {QStringLiteral("TRozw"), QStringLiteral("TZamiana")};
        QStringList made;
        const auto more = [&made](const char* name) {
            made << QString::fromLatin1(name);
            return made;
        };
        made = first;
        const std::vector<Row> rows = {
            {h->BZamiana, "TZamiana", first},
            {h->Proc1But, "TProcenty", more("TProcenty")},
            {h->Proc2But, "TProcNaL", more("TProcNaL")},
            {h->BUZwykle, "TSumaUZw", more("TSumaUZw")},
            {h->Proc3But, "TProcL1L2", more("TProcL1L2")},
            {h->Proc4But, "TProcSklad", more("TProcSklad")},
            {h->BPierw, "TPierwiastki", more("TPierwiastki")},
            {h->PiBut, "TLiczbaPi", more("TLiczbaPi")},
            {h->BRozw, "TRozw", made},
            {h->BZamiana, "TZamiana", made},
        };
        const auto madeNow = [] {
            QStringList now;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<ui::ModuleWindow*>(top)) now << top->objectName();
            now.sort();
            return now;
        };
        QHash<QString, ui::ModuleWindow*> windows;
        for (const Row& row : rows) {
            const QString opens = QString::fromLatin1(row.opens);
            if (row.launcher->parentWidget() == h->PProcent) QTest::mouseClick(h->BProcent, Qt::LeftButton);
            QTest::mouseClick(row.launcher, Qt::LeftButton);
            ui::ModuleWindow* module = h->madeModuleOf(row.launcher);
            QVERIFY2(module, row.opens);
            QCOMPARE(module->objectName(), opens);
            QVERIFY2(module->isVisible(), row.opens);
            QCOMPARE(h->currentModule(), module);
            QCOMPARE(module->pos(), h->frameGeometry().topLeft() + ui::HostWindow::kModuleOffset);
            if (windows.contains(opens)) QCOMPARE(windows.value(opens), module);
            windows.insert(opens, module);
            QStringList expected = row.madeAfter;
            expected.sort();
            QCOMPARE(madeNow(), expected);
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != h && top != module) QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
        }
        // The fields name the same windows the launchers open.
        QCOMPARE(h->moduleOf(h->BRozw), w.rozw.get());
        QCOMPARE(h->moduleOf(h->BZamiana), w.zamiana.get());
        QCOMPARE(h->moduleOf(h->BUZwykle), w.sumaUZw.get());
        QCOMPARE(h->moduleOf(h->BPierw), w.pierwiastki.get());
        QCOMPARE(h->moduleOf(h->PiBut), w.liczbaPi.get());
        QCOMPARE(h->moduleOf(h->Proc1But), w.procenty.get());
        QCOMPARE(h->moduleOf(h->Proc2But), w.procNaL.get());
        QCOMPARE(h->moduleOf(h->Proc3But), w.procL1L2.get());
        QCOMPARE(h->moduleOf(h->Proc4But), w.procSklad.get());
        h->PisBut->click();
        QVERIFY(h->madeQuiz());
        QCOMPARE(h->madeQuiz(), static_cast<QWidget*>(w.form1.get()));
        QCOMPARE(w.form1->objectName(), QStringLiteral("TForm1"));
        QVERIFY(w.form1->isVisible() && !h->isVisible());
        w.form1->Wyjcie1->trigger();
        QVERIFY(!w.form1->isVisible() && h->isVisible());
        made.sort();
        QCOMPARE(madeNow(), made); // the quiz made no module window
        for (ui::ModuleWindow* module : std::as_const(windows)) {
            if (module->objectName() == QStringLiteral("TRozw")) continue;
            QCOMPARE(module->size(), QSize(282, 206));
            QCOMPARE(module->palette().color(QPalette::Window), QColor(80, 146, 88));
        }
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
