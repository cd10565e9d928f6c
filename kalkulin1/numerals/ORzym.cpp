/*
 * Builds the Roman-numeral window and switches it between two modes. In ToRoman mode the decimal
 * field takes up to four typed characters and the Roman field shows the result read-only.
 * ToDecimal swaps the two roles and sets a twelve-letter limit on the Roman field. NaRzymClick and
 * NaArabClick set mode_ and the buttons' enabled state, and clear both fields and the comment.
 * BadajClick reads mode_, converts with toRoman or fromRoman, and writes the result into the
 * read-only field and the text into the comment line. Construction and every showing end in
 * ToRoman mode.
 */
#include "ORzym.h"

#include "roman.h"

#include "kalkulin1/look.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/controls.h"
#include "common/ui/guard.h"
#include "common/ui/keyfilter.h"
#include "common/ui/qtext.h"
#include "common/ui/spoken.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kalkulin::numerals {

using namespace kalkulin::ui;

namespace {

constexpr int kDecimalLength = 4; // "9999" at most by typing
constexpr int kRomanLength = 12;
constexpr int kUnlimited = 32767; // a read-only field shows a whole result ("MMMDCCCLXXXVIII", "12000")

// The field the pupil types into, with its typing limit, or the field that shows the result.
void makeEditable(QLineEdit* field, int maxLength) {
    field->setMaxLength(maxLength);
    field->setReadOnly(false);
}
void makeReadOnly(QLineEdit* field) {
    field->setReadOnly(true);
    // Raised because QLineEdit cuts any text longer than its maximum length, including text set by
    // the program.
    field->setMaxLength(kUnlimited);
}

} // namespace

TForm1::TForm1() : ModuleWindow(QStringLiteral("TForm1"), kalkulin1::kLook) {
    ArtLabel1 = makeTitle(this, QStringLiteral("Zapis liczby w systemie rzymskim"));
    QFont titleFont = ArtLabel1->font();
    titleFont.setPixelSize(13);
    ArtLabel1->setFont(titleFont);

    PanelArab = new ColorPanel(QColor(222, 206, 176), this);
    PanelArab->setObjectName(QStringLiteral("PanelArab"));
    PanelArab->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelArab->setGeometry(8, 38, 263, 124);

    // Each prompt above its field: a fifteen-letter numeral needs the whole width.
    Label1 = makeLabel(PanelArab, "Label1", QStringLiteral("System dziesiątkowy:"), {10, 4, 243, 18});
    // Created with kUnlimited; the mode switch at the end of construction sets the real typing
    // limit.
    ENaRzym =
        makeTextField(PanelArab, "ENaRzym", QStringLiteral("Liczba w systemie dziesiątkowym"),
                      QStringLiteral("Liczba naturalna"), {10, 22, 243, 21}, kUnlimited, digitKeyFilter1);
    Label1->setBuddy(ENaRzym);

    Label2 = makeLabel(PanelArab, "Label2", QStringLiteral("System rzymski:"), {10, 46, 243, 18});
    ENaDz = makeTextField(PanelArab, "ENaDz", QStringLiteral("Liczba w zapisie rzymskim"),
                          QStringLiteral("Zapis rzymski"), {10, 64, 243, 21}, kUnlimited, romanKeyFilter);
    Label2->setBuddy(ENaDz);

    Komentarz = new QLabel(PanelArab);
    Komentarz->setObjectName(QStringLiteral("Komentarz"));
    speakAs(Komentarz, QStringLiteral("Komentarz"));
    Komentarz->setAlignment(Qt::AlignCenter);
    Komentarz->setWordWrap(true);
    Komentarz->setGeometry(47, 88, 169, 32);
    QFont commentFont = Komentarz->font();
    commentFont.setPixelSize(12);
    commentFont.setBold(true);
    Komentarz->setFont(commentFont);
    QPalette commentColour = Komentarz->palette();
    commentColour.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Komentarz->setPalette(commentColour);

    NaRzym = makeActionButton(this, "NaRzym", QStringLiteral("12 -> XII"), {8, 172, 80, 22});
    NaRzym->setAccessibleName(QStringLiteral("Zamiana liczby dziesiątkowej na rzymską"));
    NaRzym->setToolTip(NaRzym->accessibleName());
    NaArab = makeActionButton(this, "NaArab", QStringLiteral("XII -> 12"), {96, 172, 80, 22});
    NaArab->setAccessibleName(QStringLiteral("Zamiana liczby rzymskiej na dziesiątkową"));
    NaArab->setToolTip(NaArab->accessibleName());
    Badaj = makeActionButton(this, "Badaj", QStringLiteral("Zamień"), {184, 172, 87, 22});
    // NaRzym and NaArab only switch modes; Badaj does the conversion in the current mode.
    onClick(NaRzym, [this] { NaRzymClick(); });
    onClick(NaArab, [this] { NaArabClick(); });
    onClick(Badaj, [this] { BadajClick(); });
    setActionButton(Badaj);
    placeJak({220, 92, 36, 18}, PanelArab); // on the panel, right of the comment
    setHelpPage(QStringLiteral("rzymski.html"));

    // The clear button every module window carries; this window binds nothing to it.
    Czystka = new QPushButton(QStringLiteral("Czystka"), this);
    Czystka->setObjectName(QStringLiteral("Czystka"));
    Czystka->setFocusPolicy(Qt::NoFocus);
    Czystka->hide();

    setTabOrder(ENaRzym, ENaDz);
    setTabOrder(ENaDz, NaRzym);
    setTabOrder(NaRzym, NaArab);
    setTabOrder(NaArab, Badaj);
    // Enters ToRoman mode so the decimal field takes typing and has focus from the start.
    NaRzymClick();
}

void TForm1::FormShow() {
    // Each showing starts over: the hidden clear button is clicked and ToRoman mode is entered
    // with empty fields.
    Czystka->click();
    NaRzymClick();
}

void TForm1::NaRzymClick() {
    // The button of the current mode is disabled, so only the other mode can be chosen.
    NaRzym->setEnabled(false);
    NaArab->setEnabled(true);
    // Both fields and the comment are cleared, so no result from the other direction remains.
    ENaRzym->clear();
    makeEditable(ENaRzym, kDecimalLength);
    makeReadOnly(ENaDz);
    ENaDz->clear();
    Komentarz->clear();
    ENaRzym->setFocus();
    // BadajClick reads mode_ to pick the direction.
    mode_ = Mode::ToRoman;
}

void TForm1::NaArabClick() {
    ENaRzym->clear();
    NaRzym->setEnabled(true);
    NaArab->setEnabled(false);
    // The decimal field becomes the result field, without a typing limit.
    makeReadOnly(ENaRzym);
    makeEditable(ENaDz, kRomanLength);
    ENaDz->clear();
    Komentarz->clear();
    ENaDz->setFocus();
    mode_ = Mode::ToDecimal;
}

void TForm1::BadajClick() {
    Komentarz->clear();
    if (mode_ == Mode::ToRoman) {
        // The text goes across as a std::string, and conversion.result lands in the read-only
        // Roman field.
        const RomanConversion conversion = toRoman(toStd(ENaRzym->text()));
        Komentarz->setText(toQt(conversion.comment));
        ENaDz->setText(toQt(conversion.result));
    } else {
        // In the reverse direction the Roman text is read and its value written into the decimal
        // field.
        const RomanConversion conversion = fromRoman(toStd(ENaDz->text()));
        ENaRzym->setText(toQt(conversion.result));
        Komentarz->setText(toQt(conversion.comment));
    }
}

} // namespace kalkulin::numerals
