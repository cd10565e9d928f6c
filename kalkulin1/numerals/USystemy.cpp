/*
 * Builds the base-conversion window: a number field of up to nine characters kept in upper case,
 * two-character fields for the source and target bases, a convert button and a selectable result
 * label. BadajSClick passes the three texts to convertAction. With the converted digits it shows
 * them in a font fitted to the label and offers a working built by basesWorking from the same
 * texts. FormShow clears every field and withdraws any offered working.
 */
#include "USystemy.h"

#include "bases.h"
#include "bases_working.h"

#include "kalkulin1/look.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/HostWindow.h"
#include "common/ui/controls.h"
#include "common/ui/guard.h"
#include "common/ui/keyfilter.h"
#include "common/ui/notice.h"
#include "common/ui/qtext.h"
#include "common/ui/spoken.h"
#include "common/ui/working_offer.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace kalkulin::numerals {

using namespace kalkulin::ui;

namespace {

// showResult resets the result font to this size before fitting it to each new result.
constexpr int kResultPixelSize = 13;

// The number field shows and keeps its letters in upper case, typed or pasted.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    // Always Acceptable: this validator changes case only and never rejects a text.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

TSystemy::TSystemy() : ModuleWindow(QStringLiteral("TSystemy"), kalkulin1::kLook) {
    ArtLabel1 = makeTitle(this, QStringLiteral("Zamiana liczb z systemu na system"));
    QFont titleFont = ArtLabel1->font();
    titleFont.setPixelSize(12);
    ArtLabel1->setFont(titleFont);

    Label2 = makeLabel(this, "Label2", QStringLiteral("Liczba:"), {24, 52, 70, 20});
    EDana = makeTextField(this, "EDana", QStringLiteral("Liczba do zamiany"), QStringLiteral("Dana liczba"),
                          {100, 51, 150, 21}, 9, numberDigitKeyFilter);
    // Parented to EDana, so Qt deletes it together with the field.
    EDana->setValidator(new UpperCase(EDana));
    Label2->setBuddy(EDana);

    Label1 = makeLabel(this, "Label1", QStringLiteral("Podstawy:"), {24, 86, 70, 20});
    EPodst = makeTextField(this, "EPodst", QStringLiteral("Podstawa systemu wyjściowego"),
                           QStringLiteral("System wyjściowy"), {100, 85, 32, 21}, 2, digitKeyFilter2);
    Label3 = makeLabel(this, "Label3", QStringLiteral("------------->"), {138, 86, 74, 20});
    // The arrow label is read out as "na system" rather than as its dashes.
    Label3->setAccessibleName(QStringLiteral("na system"));
    EPodst2 = makeTextField(this, "EPodst2", QStringLiteral("Podstawa systemu docelowego"),
                            QStringLiteral("System docelowy"), {218, 85, 32, 21}, 2, digitKeyFilter2);
    Label1->setBuddy(EPodst);

    BadajS = makeActionButton(this, "BadajS", QStringLiteral("Zamień"), {90, 120, 100, 22});
    BadajS->setAccessibleName(QStringLiteral("Zamień na system docelowy"));
    onClick(BadajS, [this] { BadajSClick(); });
    setActionButton(BadajS);
    setHelpPage(QStringLiteral("systemy.html"));

    LWynik = new QLabel(this);
    LWynik->setObjectName(QStringLiteral("LWynik"));
    speakAs(LWynik, QStringLiteral("Wynik"));
    LWynik->setAlignment(Qt::AlignCenter);
    // Selectable so the result can be copied.
    LWynik->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = LWynik->font();
    bold.setPixelSize(kResultPixelSize);
    bold.setBold(true);
    LWynik->setFont(bold);
    LWynik->setGeometry(29, 158, 220, 22);

    setTabOrder(EDana, EPodst);
    setTabOrder(EPodst, EPodst2);
    setTabOrder(EPodst2, BadajS);
}

void TSystemy::FormShow() {
    EDana->clear();
    EPodst->clear();
    EPodst2->clear();
    LWynik->clear();
    // Withdrawn so that a working for an earlier conversion is not offered while the fields are
    // empty.
    working().withdraw();
    EDana->setFocus();
}

void TSystemy::BadajSClick() {
    showOutcome(convertAction(toStd(EDana->text()), toStd(EPodst->text()), toStd(EPodst2->text())),
                [this](const std::string& digits) {
                    showResult(toQt(digits));
                    // The three texts are copied into the capture at the click, so the working
                    // matches this conversion even if the fields are edited before it is opened.
                    working().offer([n = toStd(EDana->text()), s = toStd(EPodst->text()),
                                     t = toStd(EPodst2->text())] { return basesWorking(n, s, t); });
                });
    // Focus returns to the number field for the next number.
    EDana->setFocus();
}

void TSystemy::showResult(const QString& digits) {
    // Thirty binary digits must fit the line; shorter results keep the large print.
    QFont print = LWynik->font();
    print.setPixelSize(kResultPixelSize);
    LWynik->setFont(fittedFont(print, digits, LWynik->width()));
    LWynik->setText(digits);
}

} // namespace kalkulin::numerals
