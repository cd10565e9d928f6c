/*
 * Builds the Kalkulin 1 main window on the shared host window: a coloured column panel holding ten
 * launchers laid out from one table, and the help button the host provides. The last launcher
 * opens the drill, which is bound later through bindDrill.
 */
#include "Naturalne.h"

#include "look.h"

#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/ModuleWindow.h"
#include <QPushButton>

namespace kalkulin1 {

using namespace kalkulin::ui;

namespace {

// Face colour given only to the last launcher; the other table entries leave that member out.
constexpr QColor kDrillFace(168, 0, 0);

// Launchers stand 20 pixels apart from the top. The last starts at 181 with width 76, a pixel
// lower and wider than the rest.
const LauncherPlace kLaunchers[] = {
    {"RozklBut", "Rozkład", "Rozkład liczby na czynniki pierwsze", {1, 0, 75, 20}},
    {"NwdBut",
     "NWD(x,y)",
     "Największy wspólny dzielnik i najmniejsza wspólna wielokrotność",
     {1, 20, 75, 20}},
    {"PierwBut", "Pierwsze", "Liczby pierwsze w przedziale", {1, 40, 75, 20}},
    {"PotBut", "Potęga", "Potęga liczby naturalnej", {1, 60, 75, 20}},
    {"SilnBut", "Silnia", "Silnia liczby naturalnej", {1, 80, 75, 20}},
    {"BliznBut", "Bliźniacze", "Liczby pierwsze bliźniacze w przedziale", {1, 100, 75, 20}},
    {"doskBut", "Doskonałe", "Liczby doskonałe w przedziale", {1, 120, 75, 20}},
    {"BinarBut", "Inne systemy", "Zamiana liczb między systemami pozycyjnymi", {1, 140, 75, 20}},
    {"RzymBut", "Rzymski", "Liczby rzymskie", {1, 160, 75, 20}},
    {"Rachuj", "Zliczanki", "Zliczanki — ćwiczenia w rachowaniu", {1, 181, 76, 20}, kDrillFace},
};

const MainFrame kFrame{
    .name = QStringLiteral("TONaturalne"),
    .title = QStringLiteral("Kalkulin 1"),
    .picture = QStringLiteral(":/pictures/naturalne.svg"),
    .startText = QStringLiteral("Startujemy"),
    .place = QPoint(214, 115),
    .helpName = "P1",
    .helpPlace = {424, 6, 17, 17},
    .helpTip = QStringLiteral("Pomoc (F1)"),
};

} // namespace

TONaturalne::TONaturalne() : HostWindow(kLook, kFrame) {
    QWidget* background = this->background();
    auto* column = new ColorPanel(QColor(128, 64, 64), background);
    column->setObjectName(QStringLiteral("Panel1"));
    column->setGeometry(-1, -9, 80, 214);

    // Paired with kLaunchers by index: entry i fills *fields[i]. A launcher added or moved here
    // must be added or moved the same way in the table and in launchers().
    Launcher** fields[] = {&RozklBut, &NwdBut,  &PierwBut, &PotBut,  &SilnBut,
                           &BliznBut, &doskBut, &BinarBut, &RzymBut, &Rachuj};
    for (std::size_t i = 0; i < std::size(kLaunchers); ++i)
        *fields[i] = addLauncher(background, kLaunchers[i]);
    P1 = helpButton();
}

std::array<TONaturalne::Launcher*, 10> TONaturalne::launchers() const {
    return {RozklBut, NwdBut, PierwBut, PotBut, SilnBut, BliznBut, doskBut, BinarBut, RzymBut, Rachuj};
}

void TONaturalne::bindDrill(WindowFactory make) {
    bindTrainer(Rachuj, std::move(make));
}

// Wraps an existing window in a factory that hands back the same widget each time it is asked.
void TONaturalne::bindDrill(QWidget* drill) {
    bindDrill([drill] { return drill; });
}

void TONaturalne::FormShow() {
    resetModules(NwdBut, RozklBut);
}

} // namespace kalkulin1
