/*
 * Runs the two-fraction calculator window: four fields for two fractions, four operation buttons
 * and a result strip of whole part, numerator, bar and denominator. Every button ends in
 * operationClick, which clears the old result and working offer, passes the operation and the four
 * field texts to sumaAction, and shows its notice and lines. Only when there is no notice does it
 * offer the worked solution and announce the result. showLines places the result labels from the
 * layout sumaAction returns; Czystka, and closing the window, empty inputs and result alike.
 */
#include "OSumaUZw.h"

#include "suma_uzw.h"
#include "suma_uzw_working.h"

#include "kalkulin2/look.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/HostWindow.h"
#include "common/ui/controls.h"
#include "common/ui/guard.h"
#include "common/ui/notice.h"
#include "common/ui/qtext.h"
#include "common/ui/spoken.h"
#include "common/ui/working_offer.h"

#include <array>

#include <QLabel>
#include <QPushButton>

namespace kalkulin::fractions {

using namespace kalkulin::ui;

namespace {

// Numerators take a leading minus (their Min is below 0), denominators do not.
const FieldRule kNumerator{3, 0, -100, Real(99999999.9L), signedDigitKeyFilter};
// Same as numerators except the lower bound, 1 instead of -100.
const FieldRule kDenominator{3, 0, 1, Real(99999999.9L), signedDigitKeyFilter};

// Every fraction field starts at "2", so pressing + on an untouched window works on 2/2 and 2/2.
FloatEdit* fractionField(QWidget* window, const char* name, const QString& spoken, const QString& hint,
                         QRect where, const FieldRule& rule) {
    FloatEdit* field = makeNumberField(window, name, spoken, hint, where, rule);
    field->setAlignment(Qt::AlignCenter);
    field->setToolTip(QString()); // the hint is for screen readers, not a pop-up
    field->setText(QStringLiteral("2"));
    return field;
}

// The whole part is drawn at 11 px bold, numerator and denominator at 12 px plain; the last two
// start 0 wide and stay unseen until showLines sizes them.
QLabel* resultText(QWidget* panel, const char* name, const QString& meaning, QRect where, int pixels,
                   bool bold) {
    QLabel* label = makeLabel(panel, name, QString(), where);
    QFont f = label->font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    label->setFont(f);
    speakAs(label, meaning, Heard::Never); // the result is announced as one number
    return label;
}

// The bar between the two fields of an input fraction.
QLabel* fractionBar(QWidget* window, const char* name, QRect where) {
    // Top-aligned so the underscores sit between the numerator field above and the denominator
    // field below.
    QLabel* bar = makeLabel(window, name, QStringLiteral("____"), where);
    bar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return bar;
}

ColorButton* operationButton(QWidget* window, const char* name, const QString& caption, const QString& spoken,
                             QRect where) {
    ColorButton* button = makeActionButton(window, name, caption, where);
    button->setAccessibleName(spoken);
    // One symbol on the face: large enough that its strokes are more than a pixel thick.
    QFont f = button->font();
    f.setPixelSize(16);
    button->setFont(f);
    return button;
}

} // namespace

// The first fraction stands at x 44, the second at 198, and the four buttons in a two-by-two grid
// between them at the fields' heights.
TSumaUZw::TSumaUZw() : ModuleWindow(QStringLiteral("TSumaUZw"), kalkulin2::kLook) {
    ArtLabel1 = makeTitle(this, QStringLiteral("Działania na ułamkach zwykłych"));

    Licznik1 = fractionField(this, "Licznik1", QStringLiteral("Licznik pierwszego ułamka"),
                             QStringLiteral("Licznik pierwszego ułamka"), {44, 42, 40, 20}, kNumerator);
    Label3 = fractionBar(this, "Label3", {44, 54, 40, 14});
    Mian1 = fractionField(this, "Mian1", QStringLiteral("Mianownik pierwszego ułamka"),
                          QStringLiteral("Mianownik pierwszego ułamka"), {44, 70, 40, 20}, kDenominator);

    Dod = operationButton(this, "Dod", QStringLiteral("+"), QStringLiteral("Dodaj"), {107, 42, 30, 20});
    Odej = operationButton(this, "Odej", QStringLiteral("-"), QStringLiteral("Odejmij"), {145, 42, 30, 20});
    Mnoz = operationButton(this, "Mnoz", QStringLiteral("*"), QStringLiteral("Pomnóż"), {107, 70, 30, 20});
    Dziel = operationButton(this, "Dziel", QStringLiteral(":"), QStringLiteral("Podziel"), {145, 70, 30, 20});
    onClick(Dod, [this] { DodClick(); });
    onClick(Odej, [this] { OdejClick(); });
    onClick(Mnoz, [this] { MnozClick(); });
    onClick(Dziel, [this] { DzielClick(); });

    Licznik2 = fractionField(this, "Licznik2", QStringLiteral("Licznik drugiego ułamka"),
                             QStringLiteral("Licznik drugiego ułamka"), {198, 42, 40, 20}, kNumerator);
    Label1 = fractionBar(this, "Label1", {198, 54, 40, 14});
    Mian2 = fractionField(this, "Mian2", QStringLiteral("Mianownik drugiego ułamka"),
                          QStringLiteral("Mianownik drugiego ułamka"), {198, 70, 40, 20}, kDenominator);

    Label6 =
        makeLabel(this, "Label6", QStringLiteral("Po wykonaniu działania otrzymujemy:"), {20, 102, 250, 18});

    // The result labels share this strip, as wide as the window is at this point; their x
    // positions start at kEqualsLeft + 12, just right of the 12 px "=".
    resultPanel = new QWidget(this);
    resultPanel->setObjectName(QStringLiteral("resultPanel"));
    resultPanel->setGeometry(0, 124, width(), 76);
    LbRw = makeLabel(resultPanel, "LbRw", QStringLiteral("="), {kEqualsLeft, 18, 12, 20});
    SCale = resultText(resultPanel, "SCale", QStringLiteral("Wynik, całości"),
                       {kEqualsLeft + 12, 18, 120, 20}, 11, true);
    Lsuma = resultText(resultPanel, "Lsuma", QStringLiteral("Licznik wyniku"), {kEqualsLeft + 12, 8, 0, 18},
                       12, false);
    Lsuma->setAlignment(Qt::AlignCenter);
    // Starts 0 wide, like the numerator and denominator, so no bar shows before a result.
    Kreska = makeLabel(resultPanel, "Kreska", QStringLiteral("__________"), {kEqualsLeft + 12, 10, 0, 18});
    Kreska->setAccessibleName(QStringLiteral("Kreska ułamkowa wyniku"));
    mSuma = resultText(resultPanel, "mSuma", QStringLiteral("Mianownik wyniku"),
                       {kEqualsLeft + 12, 27, 0, 18}, 12, false);
    mSuma->setAlignment(Qt::AlignCenter);

    // Four operations and no single default one: Enter in a field presses nothing.
    setHelpPage(QStringLiteral("ulamki.html"));
    placeJak({241, 57, 36, 18}); // right of the second fraction
    Czystka = addCzystka(&TSumaUZw::CzystkaClick);
    // The tab chain runs through both fractions, then the four operations; the other controls are
    // not chained here.
    setTabOrder(Licznik1, Mian1);
    setTabOrder(Mian1, Licznik2);
    setTabOrder(Licznik2, Mian2);
    setTabOrder(Mian2, Dod);
    setTabOrder(Dod, Odej);
    setTabOrder(Odej, Mnoz);
    setTabOrder(Mnoz, Dziel);
}

void TSumaUZw::FormShow() {
    // Only the bar is collapsed here; the texts were already emptied when the window closed.
    Kreska->resize(0, Kreska->height());
}

void TSumaUZw::FormClose() {
    // Leaving the window empties fields, result, status and offer, so it reopens blank; the fields
    // do not get their "2" back.
    CzystkaClick();
}

void TSumaUZw::DodClick() {
    operationClick(Operation::Add);
}

void TSumaUZw::OdejClick() {
    operationClick(Operation::Subtract);
}

void TSumaUZw::MnozClick() {
    operationClick(Operation::Multiply);
}

void TSumaUZw::DzielClick() {
    operationClick(Operation::Divide);
}

void TSumaUZw::operationClick(Operation op) {
    // Old result, status text and offer go first, so an input that only yields a notice leaves
    // nothing of the last result on screen.
    HostWindow::main()->setStatusText(QString());
    SCale->clear();
    Lsuma->clear();
    mSuma->clear();
    working().withdraw();
    const SumaAnswer answer = sumaAction(op, toStd(Licznik1->text()), toStd(Mian1->text()),
                                         toStd(Licznik2->text()), toStd(Mian2->text()));
    if (answer.notice) notice(*answer.notice);
    // Shown whether or not there is a notice; what the lines hold in that case is up to
    // sumaAction.
    showLines(answer.lines);
    // The four texts are copied when the button is pressed, so edits made afterwards do not change
    // the working this offer builds.
    if (!answer.notice)
        working().offer(
            [op, t = std::array{toStd(Licznik1->text()), toStd(Mian1->text()), toStd(Licznik2->text()),
                                toStd(Mian2->text())}] { return sumaWorking(op, t[0], t[1], t[2], t[3]); });
    // Read back from the labels, so the announcement says exactly what is shown.
    const QString heard = heardFraction(SCale->text(), Lsuma->text(), mSuma->text());
    if (!answer.notice && !heard.isEmpty()) announce(this, QStringLiteral("Wynik: ") + heard);
}

void TSumaUZw::showLines(const SumaLines& lines) {
    SCale->setText(toQt(lines.scale));
    Lsuma->setText(toQt(lines.numerator));
    mSuma->setText(toQt(lines.denominator));
    // Without a layout the texts change but every label keeps its previous place and width.
    if (!lines.layout) return;
    const SumaLayout& at = *lines.layout;
    SCale->move(at.scaleLeft, SCale->y());
    // Numerator, denominator and bar each get their own left and width; SCale only moves and keeps
    // its 120 px width.
    mSuma->setGeometry(at.denominatorLeft, mSuma->y(), at.denominatorWidth, mSuma->height());
    Lsuma->setGeometry(at.numeratorLeft, Lsuma->y(), at.numeratorWidth, Lsuma->height());
    Kreska->setGeometry(at.barLeft, Kreska->y(), at.barWidth, Kreska->height());
}

void TSumaUZw::CzystkaClick() {
    HostWindow::main()->setStatusText(QString());
    SCale->clear();
    Lsuma->clear();
    mSuma->clear();
    Licznik1->clear();
    Mian1->clear();
    Licznik2->clear();
    Mian2->clear();
    // Collapsing the bar to zero width hides it along with the emptied texts.
    Kreska->resize(0, Kreska->height());
    working().withdraw();
}

} // namespace kalkulin::fractions
