// The "Jak?" control in every tool window of Kalkulin 2: in a free place of the
// window, covering nothing and moving nothing, disabled until the window offers a
// working, and the key F2 opening it as the control does.
#include "jak_layout.h"
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/startup.h"
#include "kalkulin2/words/OSlownyZap.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/jak.h"
#include "common/ui/working_offer.h"

#include <QLineEdit>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

namespace {

// The windows' controls as they stood before the "Jak?" control came.
const std::vector<Placed> kLayout = {
    {"TRozw", "ArtLabel1", {4, 8, 274, 26}},
    {"TRozw", "Panel1", {8, 38, 266, 62}},
    {"TRozw", "Licznik", {12, 42, 40, 21}},
    {"TRozw", "Label1", {14, 52, 36, 16}},
    {"TRozw", "Mianownik", {12, 74, 40, 21}},
    {"TRozw", "Label2", {54, 60, 10, 16}},
    {"TRozw", "Kreska", {64, 55, 0, 14}}, // the bar is a line of the 12-px echo face
    {"TRozw", "LLicznik", {64, 54, 6, 14}},
    {"TRozw", "LMian", {64, 70, 6, 14}},
    {"TRozw", "Badaj", {66, 105, 150, 22}},
    {"TRozw", "Panel2", {8, 132, 266, 66}},
    {"TRozw", "Label3", {13, 156, 10, 16}},
    {"TRozw", "Wynik", {26, 136, 244, 58}},
    {"TRozw", "Czystka", {0, 0, 100, 30}},
    {"TZamiana", "ArtLabel1", {4, 8, 274, 26}},
    {"TZamiana", "ArtLabel2", {4, 32, 274, 26}},
    {"TZamiana", "Label5", {20, 62, 130, 18}},
    {"TZamiana", "Dana", {20, 80, 130, 21}},
    {"TZamiana", "Badaj", {166, 80, 96, 22}},
    {"TZamiana", "Label6", {20, 106, 240, 18}},
    {"TZamiana", "resultPanel", {8, 126, 266, 72}},
    {"TZamiana", "LbRw", {46, 152, 12, 24}},
    {"TZamiana", "LbCalk", {58, 152, 124, 24}},
    {"TZamiana", "LbLicz", {58, 140, 96, 16}},
    {"TZamiana", "lbKreska", {58, 144, 0, 16}},
    {"TZamiana", "LbMian", {58, 162, 96, 16}},
    {"TZamiana", "Czystka", {0, 0, 100, 30}},
    {"TPierwiastki", "ArtLabel1", {4, 8, 274, 26}},
    {"TPierwiastki", "ArtLabel2", {4, 32, 274, 26}},
    {"TPierwiastki", "Image2", {14, 60, 150, 46}},
    {"TPierwiastki", "St", {15, 61, 18, 20}},
    {"TPierwiastki", "Pierw", {52, 71, 104, 22}},
    {"TPierwiastki", "Badaj", {170, 71, 102, 22}},
    {"TPierwiastki", "Label6", {20, 108, 250, 18}},
    {"TPierwiastki", "resultPanel", {8, 128, 266, 70}},
    {"TPierwiastki", "LbRw", {50, 150, 12, 24}},
    {"TPierwiastki", "LbPrzed", {62, 150, 100, 24}},
    {"TPierwiastki", "ImPierw", {64, 155, 16, 16}},
    {"TPierwiastki", "LbWyk", {62, 144, 12, 14}},
    {"TPierwiastki", "Lbpod", {74, 150, 104, 24}},
    {"TPierwiastki", "lbKreska", {62, 150, 0, 24}},
    {"TPierwiastki", "Czystka", {0, 0, 100, 30}},
    {"TSumaUZw", "ArtLabel1", {4, 8, 274, 26}},
    {"TSumaUZw", "Licznik1", {44, 42, 40, 20}},
    {"TSumaUZw", "Label3", {44, 54, 40, 14}},
    {"TSumaUZw", "Mian1", {44, 70, 40, 20}},
    {"TSumaUZw", "Dod", {107, 42, 30, 20}},
    {"TSumaUZw", "Odej", {145, 42, 30, 20}},
    {"TSumaUZw", "Mnoz", {107, 70, 30, 20}},
    {"TSumaUZw", "Dziel", {145, 70, 30, 20}},
    {"TSumaUZw", "Licznik2", {198, 42, 40, 20}},
    {"TSumaUZw", "Label1", {198, 54, 40, 14}},
    {"TSumaUZw", "Mian2", {198, 70, 40, 20}},
    {"TSumaUZw", "Label6", {20, 102, 250, 18}},
    {"TSumaUZw", "resultPanel", {0, 124, 282, 76}},
    {"TSumaUZw", "LbRw", {66, 142, 12, 20}},
    {"TSumaUZw", "SCale", {78, 142, 120, 20}},
    {"TSumaUZw", "Lsuma", {78, 132, 0, 18}},
    {"TSumaUZw", "Kreska", {78, 134, 0, 18}},
    {"TSumaUZw", "mSuma", {78, 151, 0, 18}},
    {"TSumaUZw", "Czystka", {0, 0, 100, 30}},
    {"TLiczbaPi", "ArtLabel1", {4, 8, 274, 26}},
    {"TLiczbaPi", "s", {24, 46, 150, 18}},
    {"TLiczbaPi", "Prec", {176, 44, 32, 22}},
    {"TLiczbaPi", "Badaj", {71, 74, 140, 22}},
    {"TLiczbaPi", "WartPi", {12, 104, 258, 94}},
    {"TLiczbaPi", "Czystka", {0, 0, 100, 30}},
    {"TProcenty", "ArtLabel1", {4, 12, 274, 20}},
    {"TProcenty", "Panel1", {16, 48, 250, 44}},
    {"TProcenty", "IlProcx", {24, 59, 72, 21}},
    {"TProcenty", "IlLiczbyx", {180, 59, 78, 21}},
    {"TProcenty", "Label4", {98, 61, 80, 18}},
    {"TProcenty", "Panel2", {24, 112, 233, 32}},
    {"TProcenty", "Wyn", {32, 118, 217, 20}},
    {"TProcenty", "Badaj", {24, 178, 233, 20}},
    {"TProcenty", "Czystka", {0, 0, 100, 30}},
    {"TProcNaL", "ArtLabel1", {4, 6, 274, 20}},
    {"TProcNaL", "ArtLabel2", {4, 25, 274, 20}},
    {"TProcNaL", "Panel1", {16, 54, 250, 44}},
    {"TProcNaL", "IlProc", {24, 65, 72, 21}},
    {"TProcNaL", "IlLiczb", {180, 65, 78, 21}},
    {"TProcNaL", "Label6", {98, 67, 80, 18}},
    {"TProcNaL", "Panel2", {40, 114, 201, 32}},
    {"TProcNaL", "WynNapx", {48, 120, 185, 20}},
    {"TProcNaL", "Badaj", {24, 178, 233, 20}},
    {"TProcNaL", "Czystka", {0, 0, 100, 30}},
    {"TProcL1L2", "ArtLabel1", {4, 6, 274, 20}},
    {"TProcL1L2", "ArtLabel2", {4, 25, 274, 20}},
    {"TProcL1L2", "Panel1", {88, 50, 105, 67}},
    {"TProcL1L2", "IlProcxx", {96, 56, 89, 21}},
    {"TProcL1L2", "IlLiczbxx", {96, 90, 89, 21}},
    {"TProcL1L2", "Label1", {96, 67, 89, 16}},
    {"TProcL1L2", "Panel2", {8, 128, 266, 28}},
    {"TProcL1L2", "WynNapxx", {16, 134, 249, 16}},
    {"TProcL1L2", "Badaj", {24, 178, 233, 20}},
    {"TProcL1L2", "Czystka", {0, 0, 100, 30}},
    {"TProcSklad", "ArtLabel1", {4, 12, 274, 20}},
    {"TProcSklad", "Panel1", {22, 40, 238, 72}},
    {"TProcSklad", "Kwota", {30, 62, 70, 21}},
    {"TProcSklad", "Czas", {108, 62, 66, 21}},
    {"TProcSklad", "Stopa", {182, 62, 70, 21}},
    {"TProcSklad", "Label11", {30, 44, 70, 16}},
    {"TProcSklad", "Label13", {108, 44, 66, 16}},
    {"TProcSklad", "Label14", {182, 44, 70, 16}},
    {"TProcSklad", "Label1", {30, 88, 222, 18}},
    {"TProcSklad", "Panel2", {8, 126, 265, 27}},
    {"TProcSklad", "WynNapSkl", {8, 129, 265, 20}},
    {"TProcSklad", "Badaj", {24, 178, 233, 20}},
    {"TProcSklad", "Czystka", {0, 0, 100, 30}},
    {"TForm1", "wordsPanel", {4, 23, 381, 81}},
    {"TForm1", "Label2", {12, 29, 365, 16}},
    {"TForm1", "esLOWNY", {12, 53, 365, 41}},
    {"TForm1", "answerPanel", {4, 107, 185, 97}},
    {"TForm1", "Label1", {12, 115, 100, 16}},
    {"TForm1", "ECyfra", {12, 137, 65, 21}},
    {"TForm1", "Sprawdz", {12, 171, 81, 25}},
    {"TForm1", "Nastepny", {100, 171, 81, 25}},
    {"TForm1", "scorePanel", {192, 107, 193, 97}},
    {"TForm1", "Grat", {216, 115, 145, 20}},
    {"TForm1", "NapisWyn", {200, 139, 177, 25}},
    {"TForm1", "Listwa", {200, 175, 177, 6}},
    {"TForm1", "ListwaDb", {200, 187, 177, 6}},
    {"TForm1", "MainMenu1", {0, 0, 388, 19}},
};

} // namespace

// Runs its checks over every tool window in turn, opening each through its launcher and leaving it
// before the next, so only one tool window is worked on at a time and the main window is shown
// again between windows.
class TestJakControls : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;

    // Collects the module window of each launcher for which moduleOf gives one, skipping launchers
    // where it gives null, then adds the quiz window last; both checks walk windows in this order.
    QList<QWidget*> toolWindows() {
        QList<QWidget*> out;
        for (ui::ColorButton* launcher : w.host->launcherList())
            if (ui::ModuleWindow* module = w.host->moduleOf(launcher)) out << module;
        // The quiz window is appended unconditionally, so every list ends with it and the helpers
        // below must treat it apart from the module windows.
        out << w.form1.get();
        return out;
    }
    // A ModuleWindow carries its own offer; any other window is cast to the quiz without a check,
    // so only windows from toolWindows() may be passed here.
    static ui::WorkingOffer& offerOf(QWidget* window) {
        if (auto* module = qobject_cast<ui::ModuleWindow*>(window)) return module->working();
        return static_cast<words::TForm1*>(window)->working();
    }
    // Opens the window as the pupil does: its launcher (the quiz's hides the main window).
    void open(QWidget* window) {
        // The window's own launcher is found by comparing madeModuleOf with it, and only an
        // enabled launcher is clicked; a window already open keeps its state, since a disabled
        // launcher is left alone.
        for (ui::ColorButton* launcher : w.host->launcherList())
            if (w.host->madeModuleOf(launcher) == window && launcher->isEnabled()) launcher->click();
        // The quiz is opened by its own button, which hides the main window; leave() brings the
        // main window back.
        if (window == w.form1.get()) w.host->PisBut->click();
        // Showing and activating go through the event loop, so both are waited for with QTRY
        // rather than read at once; the later checks read the active window and would otherwise
        // see the main window.
        QTRY_VERIFY(window->isVisible());
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }
    // Closes the working window if one was opened, closes the quiz but leaves tool windows open,
    // and restores the main window, so the next open() starts from the same place.
    void leave(QWidget* window) {
        if (auto* jak = ui::TJak::instance()) jak->close();
        if (window == w.form1.get()) window->close();
        // A failing QVERIFY here returns only from leave(), not from the test slot; the slots
        // check currentTestFailed() for that reason.
        if (!w.host->isVisible()) QVERIFY(showAndWait(w.host));
    }

private slots:
    void initTestCase() {
        w = kalkulin2::startUp();
        QVERIFY(showAndWait(w.host));
        // With KALKULIN_LAYOUT_ROWS set, every window is opened and left once before any test, and
        // layoutRows prints their controls' places to standard output; without it, initTestCase
        // only shows the main window.
        if (qEnvironmentVariableIsSet("KALKULIN_LAYOUT_ROWS")) {
            QList<QWidget*> windows = toolWindows();
            for (QWidget* window : windows) {
                open(window);
                leave(window);
            }
            QTextStream(stdout) << layoutRows(windows);
        }
    }

    // Each window's controls are compared with kLayout by checkJakPlace, which decides whether the
    // "Jak?" control covers or moves any of them.
    void jakCoversNothingAndMovesNothing() {
        for (QWidget* window : toolWindows()) {
            open(window);
            checkJakPlace(window, kLayout);
            leave(window);
            // Stops at the first failing window: the QVERIFY and QCOMPARE inside open(), leave()
            // and the check helpers only return from those helpers, so without this the loop would
            // go on over later windows in a failed state.
            if (QTest::currentTestFailed()) return;
        }
    }

    // Disabled before any result, enabled while one is offered; F2 in the window's
    // field opens the working, as the control does, beside the window.
    void jakFollowsTheOfferAndF2OpensIt() {
        // Tool windows and the quiz go through the same check; only the source of the offer
        // differs, chosen by offerOf.
        for (QWidget* window : toolWindows()) {
            open(window);
            // The offer is passed in so the check can change it and watch the control's enabled
            // state follow it, and press F2 in the window's field.
            checkJakFollowsOffer(window, offerOf(window));
            leave(window);
            // Same early return as in the layout test, so a failure names the first window where
            // it happened.
            if (QTest::currentTestFailed()) return;
        }
    }
};

// QTEST_MAIN creates the application object and runs the private slots in their declared order,
// initTestCase first, so the main window is shown before either check opens a tool window.
QTEST_MAIN(TestJakControls)
#include "test_jak_controls.moc"
