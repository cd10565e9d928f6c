/*
 * Builds the window that turns a typed decimal fraction, with its period in parentheses, into a
 * common fraction, and lays the answer out in a sunken panel as a whole part, a numerator over a
 * bar, and a denominator. The constructor places every control and wires Badaj and Czystka.
 * BadajClick hands zamianaAction's outcome for the field text to showOutcome, together with a
 * callback that places and fills the result labels from the returned ZamianaLines, offers the
 * worked solution and announces the result. CzystkaClick empties the field and the panel and
 * withdraws the offer, and FormShow runs it on each show.
 */
#include "OZamiana.h"

#include "zamiana.h"
#include "zamiana_working.h"

#include "kalkulin2/look.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/HostWindow.h"
#include "common/ui/controls.h"
#include "common/ui/guard.h"
#include "common/ui/notice.h"
#include "common/ui/qtext.h"
#include "common/ui/spoken.h"
#include "common/ui/working_offer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kalkulin::fractions {

using namespace kalkulin::ui;

namespace {

// A label of the result panel in a bold font of `pixelSize`, heard as `meaning`.
// Whole-part digits are 12 px wide and fraction digits 9 px, as the layout counts them.
QLabel* makePanelLabel(QWidget* panel, const char* name, const QString& meaning, QRect where, int pixelSize) {
    auto* label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setBold(true);
    label->setFont(f);
    label->setGeometry(where);
    // Read where they stand; the whole result is announced as one number.
    if (!meaning.isEmpty()) speakAs(label, meaning, Heard::Never);
    return label;
}

// Moves the widget only horizontally and keeps its current top, so each result label stays on the
// row the constructor gave it.
void placeLeft(QWidget* widget, int left) {
    widget->move(left, widget->y());
}

} // namespace

TZamiana::TZamiana() : ModuleWindow(QStringLiteral("TZamiana"), kalkulin2::kLook) {
    ArtLabel1 = makeTitle(this, QStringLiteral("Zamiana ułamka dziesiętnego"));
    ArtLabel2 = new ArtLabel(QStringLiteral("na ułamek zwykły"), this, 15, look().title);
    ArtLabel2->setObjectName(QStringLiteral("ArtLabel2"));
    ArtLabel2->setGeometry(4, 32, width() - 8, 26);
    setAccessibleName(QStringLiteral("Zamiana ułamka dziesiętnego na ułamek zwykły"));

    Label5 = makeLabel(this, "Label5", QStringLiteral("Np. 2.54(345)"), {20, 62, 130, 18});
    Dana = makeTextField(this, "Dana", QStringLiteral("Ułamek dziesiętny"),
                         QStringLiteral("Tu wpisz ułamek dziesiętny, okres w nawiasie"), {20, 80, 130, 21},
                         kDanaLength, zamianaKeyFilter);
    Badaj = makeActionButton(this, "Badaj", QStringLiteral("Zamień"), {166, 80, 96, 22});
    Badaj->setAccessibleName(QStringLiteral("Zamień na ułamek zwykły"));
    onClick(Badaj, [this] { BadajClick(); });
    setActionButton(Badaj);
    placeJak({230, 59, 36, 19}); // above the action button
    setHelpPage(QStringLiteral("zamiana.html"));

    Label6 = makeLabel(this, "Label6", QStringLiteral("Po zamienie otrzymujemy:"), {20, 106, 240, 18});

    resultPanel = new ColorPanel(look().moduleBackground, this);
    resultPanel->setObjectName(QStringLiteral("resultPanel"));
    resultPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    resultPanel->setGeometry(8, 126, 266, 72);
    // The fixed "=" sits at kRwLeft, and every other result label starts 12 px to its right, which
    // is the width of one whole-part digit.
    LbRw = makePanelLabel(resultPanel, "LbRw", QString(), {kRwLeft, 26, 12, 24}, 17);
    LbRw->setText(QStringLiteral("="));
    LbRw->setAlignment(Qt::AlignCenter);
    LbCalk =
        makePanelLabel(resultPanel, "LbCalk", QStringLiteral("Całości"), {kRwLeft + 12, 26, 124, 24}, 17);
    // The numerator sits at top 14, the bar at 18 and the denominator at 36, while the whole part,
    // at 26, spans the middle of that stack.
    LbLicz = makePanelLabel(resultPanel, "LbLicz", QStringLiteral("Licznik"), {kRwLeft + 12, 14, 96, 16}, 13);
    // The bar starts with zero width, and only resizing the label shows part of the underscore
    // run: a result sets the width from barWidth, and Czystka sets it back to 0.
    lbKreska = makePanelLabel(resultPanel, "lbKreska", QString(), {kRwLeft + 12, 18, 0, 16}, 13);
    lbKreska->setText(QStringLiteral("_______________________"));
    lbKreska->setAccessibleName(QStringLiteral("Kreska ułamkowa"));
    LbMian =
        makePanelLabel(resultPanel, "LbMian", QStringLiteral("Mianownik"), {kRwLeft + 12, 36, 96, 16}, 13);

    Czystka = addCzystka(&TZamiana::CzystkaClick);
    // Tab moves from the input field straight to the convert button.
    setTabOrder(Dana, Badaj);
}

void TZamiana::FormShow() {
    // Clicking Czystka here clears the previous result and withdraws any offered working each time
    // the window is shown, before focus goes to the field.
    Czystka->click();
    Dana->setFocus();
}

void TZamiana::FormActivate() {
    Dana->setFocus();
}

void TZamiana::BadajClick() {
    showOutcome(zamianaAction(toStd(Dana->text())), [this](const ZamianaLines& lines) {
        placeLeft(LbCalk, lines.wholeLeft);
        LbCalk->setText(toQt(lines.whole));
        // Without a fractionLeft, the numerator, bar and denominator keep their previous left
        // edge, and only the whole part moves; the bar width is still set below.
        if (lines.fractionLeft) {
            placeLeft(LbLicz, *lines.fractionLeft);
            placeLeft(LbMian, *lines.fractionLeft);
            placeLeft(lbKreska, *lines.fractionLeft);
        }
        lbKreska->resize(lines.barWidth, lbKreska->height());
        LbLicz->setText(toQt(lines.numerator));
        LbMian->setText(toQt(lines.denominator));
        // The capture holds the field text as it was at this click, so editing the field
        // afterwards does not change the working that is offered.
        working().offer([text = toStd(Dana->text())] { return zamianaWorking(text); });
        // The announcement is read back from the labels just filled, so it speaks exactly what the
        // panel shows.
        announce(this, QStringLiteral("Po zamianie otrzymujemy: ") +
                           heardFraction(LbCalk->text(), LbLicz->text(), LbMian->text()));
    });
}

void TZamiana::CzystkaClick() {
    Dana->clear();
    lbKreska->resize(0, lbKreska->height());
    LbLicz->clear();
    LbMian->clear();
    LbCalk->clear();
    // Withdrawing keeps the working of a cleared result from staying on offer.
    working().withdraw();
}

} // namespace kalkulin::fractions
