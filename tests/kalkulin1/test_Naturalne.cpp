// Start-up of Kalkulin 1 and its main window.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/natural/ONwd.h"
#include "kalkulin1/startup.h"

#include "common/ui/ColorButton.h"
#include "common/ui/StopP.h"
#include "common/ui/application.h"
#include "common/ui/help.h"

#include <QLabel>
#include <QStatusBar>
#include <QtTest>

using namespace kalkulin;

class TestNaturalne : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;

private slots:
    void initTestCase() {
        w = kalkulin1::startUp();
        w.host->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.host));
    }

    void startsWithOnlyTheMainWindow() {
        QCOMPARE(ui::applicationTitle(), QStringLiteral("Kalkulin 1"));
        QCOMPARE(ui::helpFile(), QStringLiteral("Kalkulin"));
        QCOMPARE(w.host->windowTitle(), QStringLiteral("Kalkulin 1"));
        QCOMPARE(w.host->size(), QSize(446, 283));
        QCOMPARE(w.host->statusText(), QStringLiteral("Startujemy"));
        QVERIFY(!w.host->statusBar()->isSizeGripEnabled());
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.host) QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
        QVERIFY(w.host->followTimer()->isActive());
        QCOMPARE(w.host->followTimer()->interval(), 100);
    }

    void hostShownResetsTheReferences() {
        QCOMPARE(w.host->currentModule(), w.nwdz);
        QCOMPARE(w.host->currentLauncher(), w.host->RozklBut);
    }

    void launchersStandInTheirColumn() {
        const char* captions[] = {"Rozkład",    "NWD(x,y)",  "Pierwsze",     "Potęga",  "Silnia",
                                  "Bliźniacze", "Doskonałe", "Inne systemy", "Rzymski", "Zliczanki"};
        const int tops[] = {0, 20, 40, 60, 80, 100, 120, 140, 160, 181};
        const auto launchers = w.host->launchers();
        for (std::size_t i = 0; i < launchers.size(); ++i) {
            QCOMPARE(launchers[i]->text(), QString::fromUtf8(captions[i]));
            QCOMPARE(launchers[i]->y(), tops[i]);
            QVERIFY(!launchers[i]->accessibleName().isEmpty());
            QVERIFY(launchers[i]->focusPolicy() & Qt::TabFocus);
        }
        QVERIFY(w.host->NwdBut->isEnabled());
        QCOMPARE(w.host->Rachuj->width(), 76);
        QCOMPARE(w.host->P1->geometry(), QRect(424, 6, 17, 17));
        QCOMPARE(w.host->P1->focusPolicy(), Qt::NoFocus);
    }

    void firstLaunchClosesTheHiddenGcdWindow() {
        w.nwdz->Wynik->setText(QStringLiteral("stare"));
        QTest::mouseClick(w.host->NwdBut, Qt::LeftButton);
        QCOMPARE(w.nwdz->Wynik->text(), QString());
        QVERIFY(w.nwdz->isVisible());
        QVERIFY(!w.host->NwdBut->isEnabled());
    }

    void helpOpensTheContentsAndQuitsWithTheHost() {
        QTest::mouseClick(w.host->P1, Qt::LeftButton);
        QVERIFY(ui::HelpViewer::instance());
        QVERIFY(ui::HelpViewer::instance()->isVisible());
        QVERIFY(ui::HelpViewer::instance()->toPlainText().contains(QStringLiteral("Kalkulin 1")));
        ui::helpQuit();
        QVERIFY(!ui::HelpViewer::instance()->isVisible());
        QTest::keyClick(w.host, Qt::Key_F1);
        QVERIFY(ui::HelpViewer::instance()->isVisible());
        ui::helpQuit();
    }
};

QTEST_MAIN(TestNaturalne)
#include "test_Naturalne.moc"
