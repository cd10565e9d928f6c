/*
 * Computes n! for a number of up to three digits. "Badaj" passes the typed text to
 * factorialAction, and showOutcome hands the value line to a callback that shows it on one
 * condensed, unwrapped result line and offers a working built from the same n. Nothing runs on
 * close, so showing the window resets n to 2, clears the result and withdraws any earlier offer;
 * Czystka empties the field, the result and the offer.
 */
#include "OSilnia.h"

#include "factorial_working.h"
#include "natural_field.h"

#include "kalkulin1/look.h"

#include "factorial.h"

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

TSilnia::TSilnia() : ModuleWindow(QStringLiteral("TSilnia"), kalkulin1::kLook) {
    ArtLabel1 = makeTitle(this, QStringLiteral("Obliczanie wartości n-silnia"));
    Label2 = makeLabel(this, "Label2", QStringLiteral("Podaj liczbę naturalną:"), {36, 58, 150, 20});

    Liczba = makeNumberField(this, "Liczba", QStringLiteral("Liczba n"), QString(), {190, 57, 50, 21},
                             naturalField(3));
    Liczba->setAccessibleDescription(QStringLiteral("Liczba naturalna, najwyżej trzy cyfry"));

    Badaj = makeActionButton(this, "Badaj", QStringLiteral("Badaj"), {100, 98, 80, 22});
    Badaj->setAccessibleDescription(QStringLiteral("Oblicza silnię"));
    onClick(Badaj, [this] { BadajClick(); });
    setActionButton(Badaj);
    setHelpPage(QStringLiteral("silnia.html"));

    // The longest line, "999!=4,02387260077094E2564", fits the 217 pixels in a condensed face.
    Wynik = makeResultLabel(this, "Wynik", QStringLiteral("Wartość silni"), {31, 144, 217, 22});
    QFont f = Wynik->font();
    // A stretch of 88 percent narrows the glyphs so the longest value stays within the label's
    // width.
    f.setStretch(88);
    Wynik->setFont(f);
    // With wrapping off, the value stays on one line instead of breaking into a second line the
    // label has no room for.
    Wynik->setWordWrap(false);

    Czystka = addCzystka(&TSilnia::CzystkaClick);
    setTabOrder(Liczba, Badaj);
}

void TSilnia::FormShow() {
    Liczba->setText(QStringLiteral("2"));
    Wynik->clear();
    // The offer is withdrawn together with the result it explained, so no stale working remains
    // from the last time the window was open.
    working().withdraw();
}

void TSilnia::BadajClick() {
    showOutcome(factorialAction(toStd(Liczba->text())), [this](const std::string& value) {
        Wynik->setText(toQt(value));
        // n is copied at the moment the result is shown, so the working matches the value
        // displayed even if the field is edited afterwards.
        working().offer([n = toStd(Liczba->text())] { return factorialWorking(n); });
    });
}

void TSilnia::CzystkaClick() {
    Wynik->clear();
    working().withdraw();
    Liczba->clear();
}

} // namespace kalkulin::natural
