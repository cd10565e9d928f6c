#include "Naturalne.h"

#include "look.h"

#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/ModuleWindow.h"
#include "common/ui/SvgPicture.h"
#include "common/ui/help.h"

#include <QKeyEvent>
#include <QPushButton>

namespace kalkulin1 {

using namespace kalkulin::ui;

namespace {

constexpr QColor kDrillFace(168, 0, 0);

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

} // namespace

TONaturalne::TONaturalne() : HostWindow(kLook, 200) {
    setObjectName(QStringLiteral("TONaturalne"));
    setWindowTitle(QStringLiteral("Kalkulin 1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(446, 283);
    move(214, 115);
    setStatusText(QStringLiteral("Startujemy"));

    auto* background = new SvgPicture(QStringLiteral(":/pictures/naturalne.svg"), this);
    background->setObjectName(QStringLiteral("Image1"));
    background->setFixedSize(446, 264);
    setCentralWidget(background);

    auto* column = new ColorPanel(QColor(128, 64, 64), background);
    column->setObjectName(QStringLiteral("Panel1"));
    column->setGeometry(-1, -9, 80, 214);

    Launcher** fields[] = {&RozklBut, &NwdBut,  &PierwBut, &PotBut,  &SilnBut,
                           &BliznBut, &doskBut, &BinarBut, &RzymBut, &Rachuj};
    for (std::size_t i = 0; i < std::size(kLaunchers); ++i)
        *fields[i] = addLauncher(background, kLaunchers[i]);

    P1 = new QPushButton(QStringLiteral("?"), background);
    P1->setObjectName(QStringLiteral("P1"));
    P1->setGeometry(424, 6, 17, 17);
    P1->setFocusPolicy(Qt::NoFocus);
    P1->setToolTip(QStringLiteral("Pomoc (F1)"));
    P1->setAccessibleName(QStringLiteral("Pomoc"));
    QFont bold = P1->font();
    bold.setBold(true);
    P1->setFont(bold);
    connect(P1, &QPushButton::clicked, this, &TONaturalne::P1Click);
}

std::array<TONaturalne::Launcher*, 10> TONaturalne::launchers() const {
    return {RozklBut, NwdBut, PierwBut, PotBut, SilnBut, BliznBut, doskBut, BinarBut, RzymBut, Rachuj};
}

void TONaturalne::bindDrill(WindowFactory make) {
    bindTrainer(Rachuj, std::move(make));
}

void TONaturalne::bindDrill(QWidget* drill) {
    bindDrill([drill] { return drill; });
}

void TONaturalne::keyPressEvent(QKeyEvent* event) {
    // "?" is left out of the focus order; F1 reaches the same help from the keyboard.
    if (event->key() == Qt::Key_F1) {
        P1Click();
        return;
    }
    HostWindow::keyPressEvent(event);
}

void TONaturalne::FormShow() {
    resetModules(NwdBut, RozklBut);
}

void TONaturalne::P1Click() {
    helpContents();
}

} // namespace kalkulin1
