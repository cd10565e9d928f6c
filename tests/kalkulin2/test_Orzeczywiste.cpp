// The main window of Kalkulin 2 and its switching protocol: the column, the percent
// sub-panel, the quiz launcher and the follow timer, with stand-in module windows
// that count their show and close handlers.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/look.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/ModuleWindow.h"
#include "common/ui/StopP.h"
#include "common/ui/application.h"
#include "common/ui/help.h"

#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;
using kalkulin2::TRzeczywiste;

namespace {

// A ModuleWindow with the given object name and kalkulin2's kLook that only counts how often the
// host calls its FormShow and FormClose.
class StandIn : public ui::ModuleWindow {
public:
    explicit StandIn(const char* name) : ModuleWindow(QLatin1String(name), kalkulin2::kLook) {}
    int shown = 0, closed = 0;

protected:
    void FormShow() override { ++shown; }
    void FormClose() override { ++closed; }
};

// A quiz that knows nothing of the host: the host itself comes back when it closes.
class QuizStandIn : public QWidget {
public:
    // A plain QWidget named TForm1 with no show or close handlers; closing it alone must bring the
    // host back.
    QuizStandIn() { setObjectName(QStringLiteral("TForm1")); }
};

} // namespace

// Builds the host by hand and binds the counting windows to its launchers. The slots run in
// declaration order, and each one starts from the module, panel and position the slot before left.
class TestOrzeczywiste : public QObject {
    Q_OBJECT
    TRzeczywiste* host = nullptr;
    StandIn *rozw = nullptr, *zamiana = nullptr, *suma = nullptr, *procenty = nullptr;
    QuizStandIn* quiz = nullptr;
    // Launcher tooltips as they stood before the host was first shown.
    QStringList hintsBeforeShowing;

    // True only when every launcher is enabled; an empty column also gives true.
    bool columnEnabled() const {
        for (auto* launcher : host->launchers())
            if (!launcher->isEnabled()) return false;
        return true;
    }

private slots:
    void initTestCase() {
        // The application is set up before any widget is created.
        ui::startApplication({QStringLiteral("Kalkulin 2"), QStringLiteral("kalkulin2"),
                              QStringLiteral("pl.kalkulin.Kalkulin2"), QStringLiteral("Kalkulin")});
        host = new TRzeczywiste;
        rozw = new StandIn("TRozw");
        new ui::TStop(host);
        zamiana = new StandIn("TZamiana");
        suma = new StandIn("TSumaUZw");
        procenty = new StandIn("TProcenty");
        quiz = new QuizStandIn;
        host->bindModule(host->BRozw, rozw);
        host->bindModule(host->BZamiana, zamiana);
        // The windows bound to BPierw and PiBut are not kept, and no slot clicks those launchers.
        host->bindModule(host->BPierw, new StandIn("TPierwiastki"));
        host->bindModule(host->BUZwykle, suma);
        host->bindModule(host->PiBut, new StandIn("TLiczbaPi"));
        host->bindPercent(host->Proc1But, procenty);
        host->bindQuiz(quiz);
        for (auto* launcher : host->launchers()) hintsBeforeShowing << launcher->toolTip();
        QVERIFY(showAndWait(host));
    }

    void rightAfterStart() {
        QCOMPARE(host->windowTitle(), QStringLiteral("Kalkulin 2"));
        QCOMPARE(host->size(), QSize(446, 283));
        QCOMPARE(host->statusText(),
                 QStringLiteral(
                     "Nie rozumiesz - zrozum. Nie wiesz - zapytaj. Nie masz kogo zapytać - zrezygnuj. "));
        QVERIFY(!host->statusBar()->isSizeGripEnabled());
        for (QWidget* module : {static_cast<QWidget*>(rozw), static_cast<QWidget*>(zamiana),
                                static_cast<QWidget*>(suma), static_cast<QWidget*>(procenty)})
            QVERIFY(!module->isVisible());
        QVERIFY(!host->PProcent->isVisible());
        // rozw is the current module from the start while hidden, which is why the first press of
        // BRozw runs its close handler.
        QCOMPARE(host->currentModule(), rozw);
        QCOMPARE(host->currentLauncher(), host->BRozw);
        for (const QString& hint : hintsBeforeShowing) QVERIFY(hint.isEmpty()); // hints come with the showing
        const char* hints[] = {"Rozwinięcie dziesiętne ułamka zwykłego",
                               "Zamiana ułamka dziesiętnego na zwykły",
                               "Wyłączanie czynnika przed znak pierwiastka",
                               "Działania na ułamkach zwykłych",
                               "Obliczenie wartości liczby pi z zadaną dokładnością",
                               "Obliczenia procentowe",
                               "Zapis liczby słownie"};
        const char* captions[] = {"Zw. -> Dz.", "Dz. -> Zw.", "Pierwiastek", "Uł. zwykłe",
                                  "Pi",         "Procenty",   "Pisownia"};
        // Launchers stand 20 px apart, with one extra pixel before Procenty and again before
        // Pisownia: 80, 101, 122.
        const int tops[] = {0, 20, 40, 60, 80, 101, 122};
        const auto column = host->launchers();
        for (std::size_t i = 0; i < column.size(); ++i) {
            QCOMPARE(column[i]->toolTip(), QString::fromUtf8(hints[i]));
            QCOMPARE(column[i]->text(), QString::fromUtf8(captions[i]));
            QCOMPARE(column[i]->mapTo(host->centralWidget(), QPoint(0, 0)), QPoint(1, tops[i]));
            QCOMPARE(column[i]->size(), QSize(75, 20));
        }
        QCOMPARE(host->PisBut->faceColor(), QColor(128, 0, 64));
        QCOMPARE(host->BRozw->faceColor(), QColor(24, 73, 10));
        const char* percentHints[] = {
            "Obliczenie procentu z liczby", "Obliczenie liczby na podstawie jej procentu",
            "Obliczenie jakim procentem liczby jest inna liczba", "Obliczenie procentu składanego"};
        const int widths[] = {168, 256, 344, 200};
        const auto percent = host->percentLaunchers();
        for (std::size_t i = 0; i < percent.size(); ++i) {
            QCOMPARE(percent[i]->toolTip(), QString::fromUtf8(percentHints[i]));
            QCOMPARE(percent[i]->width(), widths[i]);
        }
        QCOMPARE(host->PProcent->geometry(), QRect(77, 102, 353, 89));
        // Button1 is the 16×16 button at the top right that opens the help.
        QCOMPARE(host->Button1->geometry(), QRect(424, 8, 16, 16));
        QCOMPARE(host->Button1->focusPolicy(), Qt::TabFocus); // reached by Tab, not taken by a click
        QCOMPARE(host->focusWidget(), host->BRozw);             // the keyboard starts on the first launcher
        QCOMPARE(host->Button1->toolTip(), QStringLiteral("Pomoc"));
    }

    // The centre may be off by up to 2 px in Manhattan distance, which allows for rounding.
    void centredOnTheScreenAtStart() {
        const QPoint centre = host->screen()->availableGeometry().center();
        QVERIFY((host->frameGeometry().center() - centre).manhattanLength() <= 2);
    }

    // The first press closes the current module, rozw, even though it was never shown, and then
    // shows it: one close and one show.
    void firstPressClosesTheHiddenExpansionWindow() {
        host->BRozw->click();
        QCOMPARE(rozw->closed, 1);
        QCOMPARE(rozw->shown, 1);
        QVERIFY(rozw->isVisible());
        QCOMPARE(rozw->pos(), besideHost(host));
        QVERIFY(!host->BRozw->isEnabled());
    }

    // BProcent closes the current module and shows PProcent with every launcher enabled. BRozw
    // stays the current launcher through both presses.
    void procentyClosesTheModuleAndShowsTheSubPanel() {
        host->BProcent->click();
        QVERIFY(!rozw->isVisible());
        QVERIFY(host->BRozw->isEnabled());
        QVERIFY(host->PProcent->isVisible());
        QVERIFY(columnEnabled());
        const int closed = rozw->closed;
        host->BProcent->click(); // twice in a row: the close handler runs once more, the panel stays
        QCOMPARE(rozw->closed, closed + 1);
        QVERIFY(host->PProcent->isVisible());
        QCOMPARE(host->currentLauncher(), host->BRozw);
    }

    // A percent window takes the panel's place but disables no launcher, not even Proc1But. The
    // current module becomes procenty while the current launcher stays BRozw.
    void aPercentWindowLeavesEveryLauncherEnabled() {
        host->Proc1But->click();
        QVERIFY(!host->PProcent->isVisible());
        QVERIFY(procenty->isVisible());
        QCOMPARE(procenty->pos(), besideHost(host));
        QVERIFY(columnEnabled());
        QVERIFY(host->Proc1But->isEnabled());
        QCOMPARE(host->currentModule(), procenty);
        QCOMPARE(host->currentLauncher(), host->BRozw);
    }

    // The follow timer moves the window beside the moved host, and QTRY polls for up to 150 ms.
    void thePercentWindowFollowsTheHost() {
        host->move(host->pos() + QPoint(30, -20));
        QTRY_COMPARE_WITH_TIMEOUT(procenty->pos(), besideHost(host), 150);
    }

    // Pressing BRozw again counts as a switch: procenty gets one more close, and rozw is shown.
    void theLauncherAgainClosesThePercentWindow() {
        const int closed = procenty->closed;
        host->BRozw->click();
        QCOMPARE(procenty->closed, closed + 1);
        QVERIFY(!procenty->isVisible());
        QVERIFY(rozw->isVisible());
        QVERIFY(!host->BRozw->isEnabled());
    }

    // Switching from one launcher to another hides the first window, enables its launcher again
    // and disables the new one.
    void launcherAThenB() {
        host->BZamiana->click();
        QVERIFY(!rozw->isVisible());
        QVERIFY(host->BRozw->isEnabled());
        QVERIFY(zamiana->isVisible());
        QVERIFY(!host->BZamiana->isEnabled());
        QCOMPARE(zamiana->pos(), besideHost(host));
    }

    void aModuleFollowsTheHost() {
        host->move(host->pos() + QPoint(-40, 25));
        QTRY_COMPARE_WITH_TIMEOUT(zamiana->pos(), besideHost(host), 150);
    }

    // BUZwykle pressed from the panel hides the panel and shows suma. PisBut then hides the host
    // and suma and shows the quiz. Closing the quiz brings the host back with every module hidden,
    // every launcher enabled, and rozw with BRozw current again.
    void pisowniaAndBack() {
        host->BProcent->click();
        host->BUZwykle->click();
        QVERIFY(!host->PProcent->isVisible());
        const QPoint where = host->pos();
        host->PisBut->click();
        QVERIFY(!host->isVisible());
        QVERIFY(!suma->isVisible());
        QVERIFY(quiz->isVisible());
        QVERIFY(!host->PisBut->isEnabled());
        QVERIFY(host->BUZwykle->isEnabled());
        QCOMPARE(host->currentModule(), suma); // the module reference is kept
        QCOMPARE(host->currentLauncher(), host->PisBut);
        quiz->close();
        QVERIFY(host->isVisible());
        QVERIFY(host->PisBut->isEnabled());
        QCOMPARE(host->pos(), where); // back where it was, not centred again
        QVERIFY(columnEnabled());
        QVERIFY(!host->PProcent->isVisible());
        for (QWidget* module : {static_cast<QWidget*>(rozw), static_cast<QWidget*>(zamiana),
                                static_cast<QWidget*>(suma), static_cast<QWidget*>(procenty)})
            QVERIFY(!module->isVisible());
        QCOMPARE(host->currentModule(), rozw);
        QCOMPARE(host->currentLauncher(), host->BRozw);
    }

    // Both open the contents at Kalkulin 2's own section.
    void helpFromTheQuestionMarkAndF1() {
        // helpQuit between the two ways makes the second check see a viewer opened by F1, not the
        // one left from the click.
        host->Button1->click();
        QVERIFY(ui::HelpViewer::instance()->isVisible());
        QVERIFY(helpShowsSection(QStringLiteral("kalkulin2")));
        ui::helpQuit();
        QTest::keyClick(host, Qt::Key_F1);
        QVERIFY(ui::HelpViewer::instance()->isVisible());
        QVERIFY(helpShowsSection(QStringLiteral("kalkulin2")));
        ui::helpQuit();
    }
};

QTEST_MAIN(TestOrzeczywiste)
#include "test_Orzeczywiste.moc"
