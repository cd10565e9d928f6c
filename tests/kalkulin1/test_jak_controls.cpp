// The "Jak?" control in every tool window of Kalkulin 1: in a free place of the
// window, covering nothing and moving nothing, disabled until the window offers a
// working, and the key F2 opening it as the control does.
#include "jak_layout.h"
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/drill/Glowne.h"
#include "kalkulin1/startup.h"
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
    {"TRozklad", "ArtLabel1", {4, 8, 271, 26}},
    {"TRozklad", "Label2", {24, 56, 140, 20}},
    {"TRozklad", "Liczba", {170, 55, 85, 21}},
    {"TRozklad", "Badaj", {99, 94, 80, 22}},
    {"TRozklad", "Wynik", {15, 126, 249, 56}},
    {"TRozklad", "Tempo", {9, 195, 260, 4}},
    {"TRozklad", "Czystka", {0, 0, 100, 30}},
    {"TNwdz", "ArtLabel1", {4, 8, 271, 26}},
    {"TNwdz", "Label2", {20, 50, 90, 20}},
    {"TNwdz", "Liczb1", {112, 49, 70, 21}},
    {"TNwdz", "Liczb2", {192, 49, 70, 21}},
    {"TNwdz", "Badaj", {70, 88, 140, 22}},
    {"TNwdz", "Wynik", {8, 126, 263, 22}},
    {"TNwdz", "Wynik2", {8, 156, 263, 22}},
    {"TNwdz", "Czystka", {0, 0, 100, 30}},
    {"TPierwsze", "ArtLabel1", {4, 8, 271, 26}},
    {"TPierwsze", "ColorPanel1", {8, 36, 263, 130}},
    {"TPierwsze", "Label2", {16, 43, 100, 20}},
    {"TPierwsze", "ZLewy", {118, 42, 68, 21}},
    {"TPierwsze", "ZPrawy", {194, 42, 68, 21}},
    {"TPierwsze", "listaWynikow", {16, 70, 247, 88}},
    {"TPierwsze", "Badaj", {99, 170, 80, 20}},
    {"TPierwsze", "Tempo", {9, 195, 260, 4}},
    {"TPierwsze", "Czystka", {0, 0, 100, 30}},
    {"TPotenga", "ArtLabel1", {4, 8, 271, 26}},
    {"TPotenga", "Label2", {12, 58, 168, 20}},
    {"TPotenga", "Podst", {188, 57, 46, 21}},
    {"TPotenga", "Wykl", {236, 47, 26, 18}},
    {"TPotenga", "Badaj", {100, 94, 80, 22}},
    {"TPotenga", "ColorPanel2", {23, 130, 233, 56}},
    {"TPotenga", "tPodst", {23, 150, 6, 15}},
    {"TPotenga", "TWykl", {23, 148, 5, 13}},
    {"TPotenga", "Wyn", {23, 150, 6, 15}},
    {"TPotenga", "Czystka", {0, 0, 100, 30}},
    {"TSilnia", "ArtLabel1", {4, 8, 271, 26}},
    {"TSilnia", "Label2", {36, 58, 150, 20}},
    {"TSilnia", "Liczba", {190, 57, 50, 21}},
    {"TSilnia", "Badaj", {100, 98, 80, 22}},
    {"TSilnia", "Wynik", {31, 144, 217, 22}},
    {"TSilnia", "Czystka", {0, 0, 100, 30}},
    {"TLBlizn", "ArtLabel1", {4, 8, 271, 26}},
    {"TLBlizn", "PanelBl", {8, 36, 263, 130}},
    {"TLBlizn", "Label2", {16, 43, 100, 20}},
    {"TLBlizn", "ZLewy", {118, 42, 68, 21}},
    {"TLBlizn", "ZPrawy", {194, 42, 68, 21}},
    {"TLBlizn", "listaWynikow", {16, 70, 247, 88}},
    {"TLBlizn", "Badaj", {99, 170, 80, 20}},
    {"TLBlizn", "Tempo", {9, 195, 260, 4}},
    {"TLBlizn", "Czystka", {0, 0, 100, 30}},
    {"TLDosk", "ArtLabel1", {4, 8, 271, 26}},
    {"TLDosk", "ColorPanel1", {8, 36, 263, 130}},
    {"TLDosk", "Label2", {16, 43, 100, 20}},
    {"TLDosk", "ZLewy", {118, 42, 68, 21}},
    {"TLDosk", "ZPrawy", {194, 42, 68, 21}},
    {"TLDosk", "listaWynikow", {16, 70, 247, 88}},
    {"TLDosk", "Badaj", {99, 170, 80, 20}},
    {"TLDosk", "Tempo", {9, 195, 260, 4}},
    {"TLDosk", "Czystka", {0, 0, 100, 30}},
    {"TSystemy", "ArtLabel1", {4, 8, 271, 26}},
    {"TSystemy", "Label2", {24, 52, 70, 20}},
    {"TSystemy", "EDana", {100, 51, 150, 21}},
    {"TSystemy", "Label1", {24, 86, 70, 20}},
    {"TSystemy", "EPodst", {100, 85, 32, 21}},
    {"TSystemy", "Label3", {138, 86, 74, 20}},
    {"TSystemy", "EPodst2", {218, 85, 32, 21}},
    {"TSystemy", "BadajS", {90, 120, 100, 22}},
    {"TSystemy", "LWynik", {29, 158, 220, 22}},
    {"TForm1", "ArtLabel1", {4, 8, 271, 26}},
    {"TForm1", "PanelArab", {8, 38, 263, 124}},
    {"TForm1", "Label1", {18, 42, 243, 18}},
    {"TForm1", "ENaRzym", {18, 60, 243, 21}},
    {"TForm1", "Label2", {18, 84, 243, 18}},
    {"TForm1", "ENaDz", {18, 102, 243, 21}},
    {"TForm1", "Komentarz", {55, 126, 169, 32}},
    {"TForm1", "NaRzym", {8, 172, 80, 22}},
    {"TForm1", "NaArab", {96, 172, 80, 22}},
    {"TForm1", "Badaj", {184, 172, 87, 22}},
    {"TForm1", "Czystka", {0, 0, 100, 30}},
    {"TMenue", "Panel1", {0, 17, 424, 321}},
    {"TMenue", "Label4", {120, 25, 120, 26}},
    {"TMenue", "Temat", {64, 57, 260, 26}},
    {"TMenue", "Pierwsza", {38, 97, 97, 25}},
    {"TMenue", "Label3", {138, 98, 16, 25}},
    {"TMenue", "Wynik", {156, 95, 65, 34}},
    {"TMenue", "Label2", {40, 145, 257, 23}},
    {"TMenue", "Label5", {40, 169, 257, 23}},
    {"TMenue", "Bevel1", {24, 209, 33, 33}},
    {"TMenue", "Label11", {24, 209, 33, 33}},
    {"TMenue", "Bevel2", {58, 209, 33, 33}},
    {"TMenue", "Label12", {58, 209, 33, 33}},
    {"TMenue", "Bevel3", {92, 209, 33, 33}},
    {"TMenue", "Label13", {92, 209, 33, 33}},
    {"TMenue", "Bevel4", {126, 209, 33, 33}},
    {"TMenue", "Label14", {126, 209, 33, 33}},
    {"TMenue", "Bevel5", {160, 209, 33, 33}},
    {"TMenue", "Label15", {160, 209, 33, 33}},
    {"TMenue", "Bevel6", {24, 243, 33, 33}},
    {"TMenue", "Label16", {24, 243, 33, 33}},
    {"TMenue", "Bevel7", {58, 243, 33, 33}},
    {"TMenue", "Label17", {58, 243, 33, 33}},
    {"TMenue", "Bevel8", {92, 243, 33, 33}},
    {"TMenue", "Label18", {92, 243, 33, 33}},
    {"TMenue", "Bevel9", {126, 243, 33, 33}},
    {"TMenue", "Label19", {126, 243, 33, 33}},
    {"TMenue", "Bevel10", {160, 243, 33, 33}},
    {"TMenue", "Label20", {160, 243, 33, 33}},
    {"TMenue", "P", {24, 209, 33, 33}},
    {"TMenue", "D", {58, 209, 33, 33}},
    {"TMenue", "T", {92, 209, 33, 33}},
    {"TMenue", "Cz", {126, 209, 33, 33}},
    {"TMenue", "Pi", {160, 209, 33, 33}},
    {"TMenue", "Sz", {24, 243, 33, 33}},
    {"TMenue", "Si", {58, 243, 33, 33}},
    {"TMenue", "O", {92, 243, 33, 33}},
    {"TMenue", "Dzi", {126, 243, 33, 33}},
    {"TMenue", "Z", {160, 243, 33, 33}},
    {"TMenue", "Cof", {200, 209, 81, 33}},
    {"TMenue", "Nast", {200, 249, 81, 57}},
    {"TMenue", "Sprawdz", {24, 281, 169, 25}},
    {"TMenue", "ListwaCzas", {24, 313, 257, 9}},
    {"TMenue", "Panel2", {328, 25, 73, 225}},
    {"TMenue", "Dob", {336, 33, 9, 161}},
    {"TMenue", "Panel3", {336, 203, 10, 10}},
    {"TMenue", "GoodLegend", {350, 200, 48, 16}},
    {"TMenue", "Zle", {360, 33, 9, 161}},
    {"TMenue", "Panel4", {336, 218, 10, 10}},
    {"TMenue", "BadLegend", {350, 215, 48, 16}},
    {"TMenue", "Cal", {384, 33, 9, 161}},
    {"TMenue", "Panel5", {336, 233, 10, 10}},
    {"TMenue", "TotalLegend", {350, 230, 48, 16}},
    {"TMenue", "Panel6", {288, 265, 121, 57}},
    {"TMenue", "Label10", {296, 269, 80, 18}},
    {"TMenue", "Ocenki", {296, 297, 105, 17}},
    {"TMenue", "LCloseOcena", {388, 269, 18, 16}},
    {"TMenue", "MainMenu1", {0, 0, 424, 17}},
};

} // namespace

// The tests share one set of windows made by startUp. Each test walks the windows from toolWindows
// in the same way: open() brings a window up and makes it the active one, the check runs, and
// leave() puts things back so the next window is opened with the main window showing.
class TestJakControls : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;

    // Collects, for each launcher in the main window's list, the module window that moduleOf gives
    // back; launchers with no module are skipped. The drill's window has no launcher module, so it
    // is appended on its own at the end.
    QList<QWidget*> toolWindows() {
        QList<QWidget*> out;
        for (ui::ColorButton* launcher : w.host->launcherList())
            if (ui::ModuleWindow* module = w.host->moduleOf(launcher)) out << module;
        out << w.menue.get();
        return out;
    }
    // A module window answers with its own offer. Any other window is cast straight to the drill's
    // TMenue with no check, so this must only be given windows from toolWindows, where the drill
    // is the single window that is not a module.
    static ui::WorkingOffer& offerOf(QWidget* window) {
        if (auto* module = qobject_cast<ui::ModuleWindow*>(window)) return module->working();
        return static_cast<drill::TMenue*>(window)->working();
    }
    // Opens the window as the pupil does: its launcher (the drill's hides the main window).
    void open(QWidget* window) {
        // Only the launcher whose made module is this very window is clicked, and only while it is
        // enabled. Whether the window was opened at all is settled by the visibility wait below.
        for (ui::ColorButton* launcher : w.host->launcherList())
            if (w.host->madeModuleOf(launcher) == window && launcher->isEnabled()) launcher->click();
        // The drill is not found by the loop above, because it is not a module, so its own
        // launcher Rachuj is clicked instead.
        if (window == w.menue.get()) w.host->Rachuj->click();
        // After the window is visible it is also made active, and the wait lasts until Qt reports
        // it active. Keys sent in the checks, F2 among them, go to the active window and would
        // otherwise land in the main window.
        QTRY_VERIFY(window->isVisible());
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }
    // Undoes open() just far enough for the next window. The "Jak?" working window is closed if
    // one is open. Only the drill is closed, while tool windows stay open. If the drill hid the
    // main window, the main window is shown again.
    void leave(QWidget* window) {
        if (auto* jak = ui::TJak::instance()) jak->close();
        if (window == w.menue.get()) window->close();
        // A failing QVERIFY inside this helper returns only from leave. The callers therefore
        // check currentTestFailed after it and stop their loop.
        if (!w.host->isVisible()) QVERIFY(showAndWait(w.host));
    }

private slots:
    // The main window must be shown before any launcher is clicked. The optional run under
    // KALKULIN_LAYOUT_ROWS runs before the tests.
    void initTestCase() {
        w = kalkulin1::startUp();
        QVERIFY(showAndWait(w.host));
        // With KALKULIN_LAYOUT_ROWS set, every window is opened and left once, so each has been
        // laid out on screen. Then layoutRows for all of them is written to standard output.
        if (qEnvironmentVariableIsSet("KALKULIN_LAYOUT_ROWS")) {
            QList<QWidget*> windows = toolWindows();
            for (QWidget* window : windows) {
                open(window);
                leave(window);
            }
            QTextStream(stdout) << layoutRows(windows);
        }
    }

    // For each window, checkJakPlace is given kLayout, the controls' rectangles before the "Jak?"
    // control, to check the control against. The test stops at the first window that fails, so
    // later windows are not opened on top of a failed state.
    void jakCoversNothingAndMovesNothing() {
        for (QWidget* window : toolWindows()) {
            open(window);
            checkJakPlace(window, kLayout);
            leave(window);
            // currentTestFailed stays true after a failed check inside a helper. Because such a
            // check returns only from the helper, this is what ends the loop.
            if (QTest::currentTestFailed()) return;
        }
    }

    // Disabled before any result, enabled while one is offered; F2 in the window's
    // field opens the working, as the control does, beside the window.
    void jakFollowsTheOfferAndF2OpensIt() {
        // Follows the same walk as the layout test. offerOf supplies the offer that the window's
        // "Jak?" control must follow: the module's own offer, or the drill's.
        for (QWidget* window : toolWindows()) {
            open(window);
            // The window has been made active by open(), so F2 pressed in the check reaches this
            // window's field.
            checkJakFollowsOffer(window, offerOf(window));
            leave(window);
            if (QTest::currentTestFailed()) return;
        }
    }
};

// QTEST_MAIN creates the application and runs the private slots in the order they are declared,
// initTestCase first. The moc include below supplies the Q_OBJECT code for a class defined in a
// .cpp file.
QTEST_MAIN(TestJakControls)
#include "test_jak_controls.moc"
