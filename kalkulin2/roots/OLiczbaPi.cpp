/*
 * Computes pi to the number of decimals typed in the field Prec and shows the digits in the
 * read-only memo WartPi. The action passes the field's text to piAction. On success the memo is
 * filled, a worked solution built from the same text is offered, and an announcement gives the
 * start of the value and its count of decimals. Showing the window and the hidden clear both reset
 * the field to 2 and focus it.
 */
#include "OLiczbaPi.h"

#include "pi_text.h"
#include "pi_working.h"

#include "kalkulin2/look.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/HostWindow.h"
#include "common/ui/controls.h"
#include "common/ui/guard.h"
#include "common/ui/notice.h"
#include "common/ui/qtext.h"
#include "common/ui/spoken.h"
#include "common/ui/working_offer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kalkulin::roots {

using namespace kalkulin::ui;

TLiczbaPi::TLiczbaPi() : ModuleWindow(QStringLiteral("TLiczbaPi"), kalkulin2::kLook) {
    ArtLabel1 = makeTitle(this, QStringLiteral("Wyznaczanie wartości liczby PI"));

    s = makeLabel(this, "s", QStringLiteral("Ilość cyfr po przecinku:"), {24, 46, 150, 18});
    Prec = makeTextField(this, "Prec", QStringLiteral("Ilość cyfr po przecinku"),
                         QStringLiteral("Wpisz liczbę dwucyfrową"), {176, 44, 32, 22}, kPrecLength,
                         digitKeyFilter2);
    Prec->setAlignment(Qt::AlignRight);
    s->setBuddy(Prec);

    Badaj = makeActionButton(this, "Badaj", QStringLiteral("Oblicz wartość"), {71, 74, 140, 22});
    Badaj->setAccessibleName(QStringLiteral("Oblicz wartość liczby pi"));
    onClick(Badaj, [this] { BadajClick(); });
    setActionButton(Badaj);
    placeJak({232, 76, 36, 18}); // right of the action button
    setHelpPage(QStringLiteral("pi.html"));

    // A memo whose lines wrap anywhere (the digits have no blanks) and which never scrolls.
    WartPi = new QPlainTextEdit(this);
    WartPi->setObjectName(QStringLiteral("WartPi"));
    WartPi->setAccessibleName(QStringLiteral("Wartość liczby pi"));
    WartPi->setReadOnly(true);
    WartPi->setTabChangesFocus(true); // a tab stop after the action, to reread the digits
    WartPi->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    WartPi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WartPi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WartPi->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    WartPi->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont memoFont = WartPi->font();
    memoFont.setPixelSize(13);
    WartPi->setFont(memoFont);
    WartPi->setGeometry(12, 104, 258, 94);

    Czystka = addCzystka(&TLiczbaPi::CzystkaClick);
    // The tab order is field, then action button, then memo.
    setTabOrder(Prec, Badaj);
    setTabOrder(Badaj, WartPi);
}

void TLiczbaPi::FormShow() {
    // Showing the window clicks the hidden Czystka, so it gets the same reset as a clear: the memo
    // is emptied and any offered working withdrawn.
    Czystka->click();
    Prec->setText(QStringLiteral("2"));
    Prec->setFocus();
}

void TLiczbaPi::BadajClick() {
    showOutcome(piAction(toStd(Prec->text())), [this](const std::string& text) {
        WartPi->setPlainText(toQt(text));
        // The field's text is captured when the button is clicked, so editing it later does not
        // change the working that is offered.
        working().offer([prec = toStd(Prec->text())] { return piWorking(prec); });
        // Heard by its start and its number of decimals; the memo holds them all.
        const QString digits = WartPi->toPlainText().simplified();
        const qsizetype comma = digits.indexOf(QLatin1Char(','));
        announce(this, QStringLiteral("%1, cyfr po przecinku: %2")
                           .arg(textStart(digits, 14))
                           .arg(comma < 0 ? 0 : digits.size() - comma - 1));
    });
}

void TLiczbaPi::CzystkaClick() {
    WartPi->clear();
    // The offered working is withdrawn so it cannot describe digits that are no longer shown.
    working().withdraw();
    Prec->setText(QStringLiteral("2"));
    Prec->setFocus();
}

} // namespace kalkulin::roots
