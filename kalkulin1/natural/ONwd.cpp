/*
 * Computes the GCD and LCM of two typed natural numbers. "Badaj" passes both field texts to
 * nwdAction, and showOutcome hands the resulting lines to a callback that fills the two result
 * labels and offers a working built from the same two texts. CzystkaClick empties the fields and
 * results, withdraws the working and blanks the main window's status line; closing the window runs
 * it too.
 */
#include "ONwd.h"

#include "natural_field.h"
#include "nwd.h"
#include "nwd_working.h"

#include "kalkulin1/look.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/HostWindow.h"
#include "common/ui/controls.h"
#include "common/ui/guard.h"
#include "common/ui/notice.h"
#include "common/ui/qtext.h"
#include "common/ui/working_offer.h"

#include <QLabel>
#include <QPushButton>

namespace kalkulin::natural {

using namespace kalkulin::ui;

TNwdz::TNwdz() : ModuleWindow(QStringLiteral("TNwdz"), kalkulin1::kLook) {
    ArtLabel1 = makeTitle(this, QStringLiteral("Obliczanie NWD i NWW dwóch liczb"));
    Label2 = makeLabel(this, "Label2", QStringLiteral("Podaj liczby:"), {20, 50, 90, 20});

    const QString hint = QStringLiteral("Tu wpisz liczbę naturalną");
    Liczb1 = makeNumberField(this, "Liczb1", QStringLiteral("Pierwsza liczba"), hint, {112, 49, 70, 21},
                             naturalField(5));
    Liczb2 = makeNumberField(this, "Liczb2", QStringLiteral("Druga liczba"), hint, {192, 49, 70, 21},
                             naturalField(5));

    Badaj = makeActionButton(this, "Badaj", QStringLiteral("Znajdź NWW i NWD"), {70, 88, 140, 22});
    onClick(Badaj, [this] { BadajClick(); });
    setActionButton(Badaj);
    setHelpPage(QStringLiteral("nwd.html"));

    Wynik = makeResultLabel(this, "Wynik", QStringLiteral("Największy wspólny dzielnik"), {8, 126, 263, 22});
    Wynik2 = makeResultLabel(this, "Wynik2", QStringLiteral("Najmniejsza wspólna wielokrotność"),
                             {8, 156, 263, 22});

    // The hidden clear button is tied to CzystkaClick, which FormClose also calls directly.
    Czystka = addCzystka(&TNwdz::CzystkaClick);
    setTabOrder(Liczb1, Liczb2);
    setTabOrder(Liczb2, Badaj);
}

void TNwdz::FormShow() {
    // Only the inputs are set here; the results are already empty, since closing the window
    // cleared them.
    Liczb1->setText(QStringLiteral("2"));
    Liczb2->setText(QStringLiteral("2"));
}

void TNwdz::FormActivate() {
    Liczb1->setFocus();
}

void TNwdz::FormClose() {
    CzystkaClick();
}

void TNwdz::BadajClick() {
    showOutcome(nwdAction(toStd(Liczb1->text()), toStd(Liczb2->text())), [this](const NwdLines& lines) {
        Wynik2->setText(toQt(lines.nww));
        Wynik->setText(toQt(lines.nwd));
        // The lambda holds copies of both texts as they stood when the result was shown, so a
        // working built later matches that result even if the fields have changed since.
        working().offer([a = toStd(Liczb1->text()), b = toStd(Liczb2->text())] { return nwdWorking(a, b); });
    });
}

void TNwdz::CzystkaClick() {
    Wynik->clear();
    Wynik2->clear();
    Liczb1->clear();
    Liczb2->clear();
    // The working is withdrawn together with the results so no offer outlives the numbers it
    // explains.
    working().withdraw();
    HostWindow::main()->setStatusText(QString());
}

} // namespace kalkulin::natural
