/*
 * Computes a power and lays it out as written by hand. "Badaj" passes the base and exponent texts
 * to powerAction; the returned lines carry the three texts and a left offset for each, and the
 * window writes them into three bold labels on a sunken panel, sizes each to its text and moves it
 * to its offset. The exponent label is smaller and sits higher, which makes it read as raised.
 * Czystka resets both fields to 2 and empties the labels, and showing the window runs it through
 * the button.
 */
#include "OPotenga.h"

#include "natural_field.h"

#include "kalkulin1/look.h"

#include "power.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/HostWindow.h"
#include "common/ui/controls.h"
#include "common/ui/guard.h"
#include "common/ui/keyfilter.h"
#include "common/ui/notice.h"
#include "common/ui/qtext.h"
#include "common/ui/spoken.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kalkulin::natural {

using namespace kalkulin::ui;

namespace {

// The layout counts 7 pixels a character for the base and the value and 5 for the
// exponent; a condensed face keeps the bold digits within that.
QLabel* makePowerLabel(QWidget* panel, const char* name, int pixelSize, int top,
                       const QString& accessibleName) {
    auto* label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setStretch(78);
    label->setFont(f);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    speakAs(label, accessibleName);
    // Only the top is fixed here; placeAt sets the left after each result.
    label->move(0, top);
    return label;
}

void placeAt(QLabel* label, int left) {
    // The label is sized to its current text before it is moved, so the text must be set first;
    // its top stays where makePowerLabel put it.
    label->adjustSize();
    label->move(left, label->y());
}

} // namespace

TPotenga::TPotenga() : ModuleWindow(QStringLiteral("TPotenga"), kalkulin1::kLook) {
    ArtLabel1 = makeTitle(this, QStringLiteral("Obliczanie potęgi liczby naturalnej"));
    QFont titleFont = ArtLabel1->font();
    titleFont.setStretch(92); // the long title within the window's width
    ArtLabel1->setFont(titleFont);
    Label2 = makeLabel(this, "Label2", QStringLiteral("Podaj podstawę i wykładnik: "), {12, 58, 168, 20});

    Podst = makeNumberField(this, "Podst", QStringLiteral("Podstawa potęgi"), QString(), {188, 57, 46, 21},
                            naturalField(4));
    Podst->setAccessibleDescription(QStringLiteral("Liczba naturalna, najwyżej cztery cyfry"));

    // The exponent is a plain text field limited to two characters behind a key filter, not a
    // number field like the base.
    Wykl = makeTextField(this, "Wykl", QStringLiteral("Wykładnik potęgi"),
                         QStringLiteral("Liczba naturalna, najwyżej dwie cyfry"), {236, 47, 26, 18}, 2,
                         digitKeyFilter1);
    QFont small = Wykl->font();
    small.setPixelSize(11);
    Wykl->setFont(small);

    Badaj = makeActionButton(this, "Badaj", QStringLiteral("Badaj"), {100, 94, 80, 22});
    Badaj->setAccessibleDescription(QStringLiteral("Oblicza potęgę"));
    onClick(Badaj, [this] { BadajClick(); });
    setActionButton(Badaj);
    placeJak({228, 96, 36, 18}); // right of the action button
    setHelpPage(QStringLiteral("potega.html"));

    ColorPanel2 = new ColorPanel(QColor(255, 251, 240), this);
    ColorPanel2->setObjectName(QStringLiteral("ColorPanel2"));
    ColorPanel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ColorPanel2->setGeometry(23, 130, 233, 56);
    tPodst = makePowerLabel(ColorPanel2, "tPodst", 13, 20, QStringLiteral("Podstawa"));
    // The exponent uses 11 pixels against 13 and a top of 18 against 20, which sets it higher and
    // smaller than the base and value.
    TWykl = makePowerLabel(ColorPanel2, "TWykl", 11, 18, QStringLiteral("Wykładnik"));
    Wyn = makePowerLabel(ColorPanel2, "Wyn", 13, 20, QStringLiteral("Wartość potęgi"));

    Czystka = addCzystka(&TPotenga::CzystkaClick);
    setTabOrder(Podst, Wykl);
    setTabOrder(Wykl, Badaj);
}

void TPotenga::FormShow() {
    // Clicking the button runs CzystkaClick through the same path as a user's click.
    Czystka->click();
    Podst->setText(QStringLiteral("2"));
    Wykl->setText(QStringLiteral("2"));
}

void TPotenga::BadajClick() {
    showOutcome(powerAction(toStd(Podst->text()), toStd(Wykl->text())), [this](const PowerLines& lines) {
        tPodst->setText(toQt(lines.podst));
        TWykl->setText(toQt(lines.wykl));
        Wyn->setText(toQt(lines.layout.wynCaption));
        // Placement follows the three setText calls above, since placeAt sizes each label to the
        // text it holds.
        placeAt(tPodst, lines.layout.podstLeft);
        placeAt(TWykl, lines.layout.wyklLeft);
        placeAt(Wyn, lines.layout.wynLeft);
    });
}

void TPotenga::CzystkaClick() {
    // The fields go back to 2 rather than to empty, unlike the other windows' clear buttons.
    Podst->setText(QStringLiteral("2"));
    Wykl->setText(QStringLiteral("2"));
    tPodst->clear();
    TWykl->clear();
    Wyn->clear();
}

} // namespace kalkulin::natural
