// A monkey drives Kalkulin 2 with a few thousand random but valid user events from
// a printed seed: the column's launchers, the percent sub-panel and its launchers,
// typing and pasting random texts, button clicks, menu choices, timer ticks, keys,
// closing windows, minimising the main window, answering notices and error boxes.
// Then every window found through the launchers must still work, and the program's
// own event loop takes more random events and must keep running until its main
// window is closed.
//
// It knows the windows only through the main window: each launcher's module
// window, each percent launcher's, and the quiz "Pisownia" opens. A launcher still
// without its window is disabled and clicking it does nothing; a window bound
// later is driven and checked without a change here.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/fractions/ORozw.h"
#include "kalkulin2/startup.h"
#include "monkey.h"

#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/ModuleWindow.h"
#include "common/ui/help.h"

#include <QPlainTextEdit>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;
using kalkulin2::TRzeczywiste;

namespace {

// Texts a pupil might paste: fractions, periods, percents, numbers at every edge,
// signs, blanks, letters, Polish letters and number words, long runs.
const QStringList kPasted = {
    QString(),
    QStringLiteral("0"),
    QStringLiteral("1"),
    QStringLiteral("3"),
    QStringLiteral("7"),
    QStringLiteral("9999"),
    QStringLiteral("9998"),
    QStringLiteral("983"),
    QStringLiteral("2147483647"),
    QStringLiteral("2147483648"),
    QStringLiteral("-2147483648"),
    QStringLiteral("-1"),
    QStringLiteral("+5"),
    QStringLiteral(" 7"),
    QStringLiteral("2.54(345)"),
    QStringLiteral("0,(3)"),
    QStringLiteral("1.(9)"),
    QStringLiteral("0,1(6"),
    QStringLiteral("1,2)"),
    QStringLiteral("(("),
    QStringLiteral("3,14"),
    QStringLiteral("3.14159"),
    QStringLiteral("1/3"),
    QStringLiteral("12,5%"),
    QStringLiteral("100"),
    QStringLiteral("1e9999"),
    QStringLiteral("pi"),
    QStringLiteral("sto dwadzieścia trzy"),
    QStringLiteral("zażółć"),
    QString(300, QLatin1Char('9')),
    QStringLiteral("12a"),
    QStringLiteral("\t"),
    QStringLiteral("-"),
    QStringLiteral(","),
};

Monkey makeMonkey(quint32 seed) {
    return Monkey(seed, kPasted, QStringLiteral("0123456789-+,.()% eEabcxząęłśćż"),
                  QStringLiteral("0123456789-+,.() eEabcxz"));
}

// The launchers a pupil can click now: the column while the main window is shown,
// the percent launchers while the sub-panel is open.
QList<QAbstractButton*> clickable(TRzeczywiste* host) {
    QList<QAbstractButton*> out;
    for (auto* launcher : host->launchers())
        if (launcher->isVisible()) out << launcher;
    for (auto* launcher : host->percentLaunchers())
        if (launcher->isVisible()) out << launcher;
    return out;
}

// Every window the launchers lead to: module windows and the quiz.
QList<QWidget*> windowsOf(TRzeczywiste* host) {
    QList<QWidget*> out;
    for (auto* launcher : host->launcherList())
        if (ui::ModuleWindow* module = host->moduleOf(launcher)) out << module;
    if (host->quiz()) out << host->quiz();
    return out;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;
    std::unique_ptr<ModalAnswerer> answerer;
    Playground ground;

    // Closes every window but the main one and shows the main window.
    void backToTheMainWindow() {
        for (QWidget* window : visibleWindows())
            if (window != w.host) window->close();
        ui::helpQuit();
        if (!w.host->isVisible()) w.host->show();
    }

    // What every window must still do: each launcher opens its window beside the
    // main window and is disabled while it is open, closing the window enables it;
    // a launcher without a window stays disabled ("Procenty" and "Pisownia" apart);
    // each percent launcher opens its window from the sub-panel; "Pisownia" hides
    // the main window for the quiz, whose closing brings it back; and 1/3 is 0,(3).
    // The problems found, in words.
    QStringList problems() {
        QStringList out;
        const auto expect = [&out](bool holds, const QString& what) {
            if (!holds) out << what;
        };
        backToTheMainWindow();
        TRzeczywiste* host = w.host;
        expect(host->isVisible(), QStringLiteral("the main window is hidden"));
        for (auto* launcher : host->launchers()) {
            const QString name = launcher->objectName();
            ui::ModuleWindow* module = host->moduleOf(launcher);
            if (!module) {
                if (launcher == host->BProcent) {
                    launcher->click();
                    expect(host->PProcent->isVisible(),
                           QStringLiteral("Procenty does not open the sub-panel"));
                    host->PProcent->hide();
                } else if (launcher != host->PisBut || !host->quiz()) {
                    expect(!launcher->isEnabled(), name + QStringLiteral(" has no window but is enabled"));
                }
                continue;
            }
            expect(launcher->isEnabled() || launcher == host->currentLauncher(),
                   name + QStringLiteral(" disabled"));
            launcher->click();
            expect(module->isVisible(), name + QStringLiteral(" does not show ") + module->objectName());
            expect(module->pos() == besideHost(host),
                   module->objectName() + QStringLiteral(" does not stand beside the main window"));
            expect(!launcher->isEnabled(), name + QStringLiteral(" enabled while its window is open"));
            module->close();
            expect(!module->isVisible(), module->objectName() + QStringLiteral(" does not close"));
            expect(launcher->isEnabled(), name + QStringLiteral(" disabled after its window closed"));
        }
        for (auto* launcher : host->percentLaunchers()) {
            ui::ModuleWindow* module = host->moduleOf(launcher);
            if (!module) {
                expect(!launcher->isEnabled(),
                       launcher->objectName() + QStringLiteral(" has no window but is enabled"));
                continue;
            }
            host->BProcent->click();
            launcher->click();
            expect(module->isVisible(), launcher->objectName() + QStringLiteral(" does not show its window"));
            expect(!host->PProcent->isVisible(),
                   QStringLiteral("the sub-panel stays after ") + launcher->objectName());
            module->close();
        }
        if (QWidget* quiz = host->quiz()) {
            expect(host->PisBut->isEnabled(), QStringLiteral("Pisownia disabled"));
            host->PisBut->click();
            expect(QTest::qWaitFor([quiz] { return quiz->isVisible(); }),
                   QStringLiteral("Pisownia does not show the quiz"));
            expect(!host->isVisible(), QStringLiteral("the main window stays beside the quiz"));
            quiz->close();
            expect(QTest::qWaitFor([host] { return host->isVisible(); }),
                   QStringLiteral("the main window does not come back after the quiz"));
            expect(host->PisBut->isEnabled(), QStringLiteral("Pisownia disabled after the quiz"));
        }
        host->BRozw->click();
        expect(w.rozw->isVisible(), QStringLiteral("Zw. -> Dz. does not open its window"));
        w.rozw->Licznik->setText(QStringLiteral("1"));
        w.rozw->Mianownik->setText(QStringLiteral("3"));
        w.rozw->Badaj->click();
        expect(w.rozw->Wynik->toPlainText() == QStringLiteral("0,(3)"),
               QStringLiteral("1/3 = ") + w.rozw->Wynik->toPlainText());
        return out;
    }

private slots:
    void initTestCase() {
        w = kalkulin2::startUp();
        QVERIFY(showAndWait(w.host));
        answerer = std::make_unique<ModalAnswerer>();
        ground = {w.host, [this] { return clickable(w.host); }};
    }

    void randomEvents() {
        const quint32 seed = monkeySeed();
        qInfo("monkey seed %u", seed);
        Monkey monkey = makeMonkey(seed);
        QSet<QWidget*> driven;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 5000 && clock.elapsed() < 120000; ++i) {
            if (QWidget* window = randomEvent(monkey, ground).window) driven.insert(window);
            if (i % 50 == 0) QTest::qWait(1);
        }
        QStringList names;
        for (QWidget* window : std::as_const(driven)) names << window->objectName();
        names.sort();
        qInfo("modal windows answered: %d; windows driven: %s", answerer->answered(),
              qPrintable(names.join(' ')));
        // The main window and every window its launchers lead to got events.
        QVERIFY(driven.contains(w.host));
        for (QWidget* window : windowsOf(w.host))
            QVERIFY2(driven.contains(window),
                     qPrintable(window->objectName() + QStringLiteral(" not reached")));
    }

    void everyWindowStillWorks() {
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
