// Kalkulin 1 on Wayland with no XWayland (run by tests/wayland/with_weston.sh):
// every tool window inside the main window at its place beside it, by keyboard,
// closed again; the notice, the error box, the help and the drill usable there.
#include "common/ui/StopP.h"
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/startup.h"
#include "wayland_test.h"

#include <QGuiApplication>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

class TestWayland : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        w = kalkulin1::startUp();
        w.host->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.host));
    }

    void toolWindow_data() {
        QTest::addColumn<QString>("launcher");
        for (const char* name : {"RozklBut", "NwdBut", "PierwBut", "PotBut", "SilnBut", "BliznBut", "doskBut",
                                 "BinarBut", "RzymBut"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void toolWindow() {
        QFETCH(QString, launcher);
        auto* button = w.host->findChild<QAbstractButton*>(launcher);
        QVERIFY(button);
        checkToolWindow(w.host, button, [button] { button->click(); });
    }

    void notice() { checkNotice(w.host); }
    void errorBox() { checkErrorBox(); }
    void help() { checkHelp(w.host); }
    void drill() { checkTrainer(w.host, w.host->Rachuj); }
};

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
