// Kalkulin 2 on Wayland with no XWayland (run by tests/wayland/with_weston.sh):
// every tool window, the percent ones too, inside the main window at its place
// beside it, by keyboard, closed again; the notice, the error box, the help and
// the quiz usable there.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/startup.h"
#include "wayland_test.h"

#include <QGuiApplication>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

class TestWayland : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        w = kalkulin2::startUp();
        w.host->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.host));
    }

    void toolWindow_data() {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<bool>("percent"); // on the "Procenty" panel
        for (const char* name : {"BRozw", "BZamiana", "BPierw", "BUZwykle", "PiBut"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
        for (const char* name : {"Proc1But", "Proc2But", "Proc3But", "Proc4But"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
    }
    void toolWindow() {
        QFETCH(QString, launcher);
        QFETCH(bool, percent);
        auto* button = w.host->findChild<QAbstractButton*>(launcher);
        QVERIFY(button);
        checkToolWindow(w.host, button, [this, button, percent] {
            if (percent) w.host->BProcent->click();
            button->click();
        });
    }

    void notice() { checkNotice(w.host); }
    void errorBox() { checkErrorBox(); }
    void help() { checkHelp(w.host); }
    void quiz() { checkTrainer(w.host, w.host->PisBut); }
};

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
