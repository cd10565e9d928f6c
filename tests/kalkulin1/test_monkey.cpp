// A monkey drives Kalkulin 1 with a few thousand random but valid user events from
// a printed seed: launchers, typing and pasting random texts, button clicks, menu
// choices, timer ticks, keys, closing windows, minimising the main window,
// answering notices and error boxes. It passes when nothing crashes, hangs or
// reports, and every window is still usable at the end; then the program's own
// event loop takes more random events and must keep running until its main window
// is closed.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/natural/ONwd.h"
#include "kalkulin1/startup.h"
#include "monkey.h"

#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/help.h"

#include <QLabel>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

namespace {

// Texts a pupil might paste: numbers at every edge, separators, signs, blanks,
// letters, Polish letters, long runs.
const QStringList kPasted = {
    QString(),
    QStringLiteral("0"),
    QStringLiteral("00"),
    QStringLiteral("1"),
    QStringLiteral("2"),
    QStringLiteral("12"),
    QStringLiteral("99999"),
    QStringLiteral("2147483647"),
    QStringLiteral("2147483648"),
    QStringLiteral("-1"),
    QStringLiteral("-2147483648"),
    QStringLiteral("+5"),
    QStringLiteral(" 7"),
    QStringLiteral("0x1F"),
    QStringLiteral("1,5"),
    QStringLiteral("1.5"),
    QStringLiteral(","),
    QStringLiteral("1e9999"),
    QStringLiteral("MCMXCIV"),
    QStringLiteral("IIII"),
    QStringLiteral("mmmm"),
    QStringLiteral("FF"),
    QStringLiteral("zażółć"),
    QStringLiteral("999999999999999999999"),
    QString(300, QLatin1Char('9')),
    QStringLiteral("12a"),
    QStringLiteral("\t"),
    QStringLiteral("-"),
};

Monkey makeMonkey(quint32 seed) {
    return Monkey(seed, kPasted, QStringLiteral("0123456789-+,. eEIVXLCDMabcfxząęł"),
                  QStringLiteral("0123456789-+,. eEIVXLCDMivxlcdmabfz"));
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;
    std::unique_ptr<ModalAnswerer> answerer;
    Playground ground;

    void backToTheMainWindow() {
        for (QWidget* window : visibleWindows())
            if (window != w.host) window->close();
        ui::helpQuit();
        if (!w.host->isVisible()) w.host->show();
    }

    // Each launcher with a window is enabled, and the GCD window still computes.
    QStringList problems() {
        QStringList out;
        backToTheMainWindow();
        if (!w.host->isVisible()) out << QStringLiteral("the main window is hidden");
        for (auto* launcher : w.host->launchers())
            if (w.host->moduleOf(launcher) && launcher != w.host->currentLauncher() && !launcher->isEnabled())
                out << launcher->objectName() + QStringLiteral(" disabled");
        w.host->launch(w.host->NwdBut);
        if (!w.nwdz->isVisible()) out << QStringLiteral("NWD(x,y) does not open");
        w.nwdz->Liczb1->setText(QStringLiteral("12"));
        w.nwdz->Liczb2->setText(QStringLiteral("18"));
        w.nwdz->Badaj->click();
        if (w.nwdz->Wynik->text() != QStringLiteral("NWD(12,18)=6")) out << w.nwdz->Wynik->text();
        if (w.nwdz->Wynik2->text() != QStringLiteral("NWW(12,18)=36")) out << w.nwdz->Wynik2->text();
        return out;
    }

private slots:
    void initTestCase() {
        w = kalkulin1::startUp();
        QVERIFY(showAndWait(w.host));
        answerer = std::make_unique<ModalAnswerer>();
        ground = {w.host, [this] {
                      QList<QAbstractButton*> out;
                      for (auto* launcher : w.host->launchers()) out << launcher;
                      return out;
                  }};
    }

    void randomEvents() {
        const quint32 seed = monkeySeed();
        qInfo("monkey seed %u", seed);
        Monkey monkey = makeMonkey(seed);
        QSet<QString> visited;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 5000 && clock.elapsed() < 120000; ++i) {
            if (QWidget* window = randomEvent(monkey, ground).window) visited.insert(window->objectName());
            if (i % 50 == 0) QTest::qWait(1);
        }
        qInfo("modal windows answered: %d; windows driven: %s", answerer->answered(),
              qPrintable(QStringList(visited.begin(), visited.end()).join(QLatin1Char(' '))));
        // Every launcher's window, the drill's and the main window got events.
        QVERIFY2(visited.size() >= 11, "the monkey did not reach every window");
    }

    void everyWindowIsStillUsable() {
        const QStringList found = problems();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    // The program's own event loop: more random events, the same checks, and only
    // closing the main window ends it.
    void theProgramKeepsRunningInItsOwnLoop() {
        const quint32 seed = monkeySeed();
        qInfo("event-loop monkey seed %u", seed);
        Monkey monkey = makeMonkey(seed);
        keepsRunningUntilTheMainWindowCloses(monkey, ground, 600, [this] { return problems(); },
                                             [this] { backToTheMainWindow(); });
    }
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
