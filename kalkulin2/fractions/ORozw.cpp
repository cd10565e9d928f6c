#include "ORozw.h"

#include "expansion_action.h"
#include "expansion_working.h"

#include "kalkulin2/look.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/HostWindow.h"
#include "common/ui/controls.h"
#include "common/ui/guard.h"
#include "common/ui/notice.h"
#include "common/ui/qtext.h"
#include "common/ui/spoken.h"
#include "common/ui/working_offer.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kalkulin::fractions {

using namespace kalkulin::ui;

namespace {

constexpr QColor kPanel(255, 251, 240);

// The fields: four digits, no decimals, the range 1 to 99 999 999,9 named when the
// focus leaves them, Kalkulin 2's digit key filter.
const FieldRule kFractionField{static_cast<int>(kFractionFieldLength), 0, 1, 99999999.9L, digitKeyFilter2};

ColorPanel* makePanel(QWidget* window, const char* name, QRect where) {
    auto* panel = new ColorPanel(kPanel, window);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(where);
    return panel;
}

QLabel* makeEchoLabel(QWidget* panel, const char* name, const QString& meaning, QPoint at) {
    auto* label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Read where they stand; the expansion below is what is announced.
    if (!meaning.isEmpty()) speakAs(label, meaning, Heard::Never);
    label->move(at);
    return label;
}

// The echo's font: fixed pitch, every character exactly as wide as the layout
// counts (kEchoCharWidth pixels), so a shorter text moved by whole characters
// stands centred over or under the longer one. Five pixels a character would
// leave a face of 9 px, too small to read; the face is 12 px high and drawn
// narrower instead, then the last fraction of a pixel is taken up by the spacing.
// Measured when the window is first shown, not when it is built.
QFont echoFont(QFont font) {
    font.setFamily(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(kEchoPixelSize);
    font.setBold(true);
    const qreal wide = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    if (wide > kEchoCharWidth) font.setStretch(qRound(100.0 * kEchoCharWidth / wide));
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, kEchoCharWidth - advance);
    return font;
}

} // namespace

TRozw::TRozw() : ModuleWindow(QStringLiteral("TRozw"), kalkulin2::kLook) {
    ArtLabel1 = makeTitle(this, QStringLiteral("Rozwinięcie dziesiętne ułamka zwykłego"));

    Panel1 = makePanel(this, "Panel1", {8, 38, 266, 62});
    Licznik = makeNumberField(Panel1, "Licznik", QStringLiteral("Licznik"), QStringLiteral("Wpisz licznik"),
                              {4, 4, 40, 21}, kFractionField);
    Label1 = makeLabel(Panel1, "Label1", QStringLiteral("_____"), {6, 14, 36, 16});
    Mianownik = makeNumberField(Panel1, "Mianownik", QStringLiteral("Mianownik"),
                                QStringLiteral("Wpisz mianowniknik "), {4, 36, 40, 21}, kFractionField);
    Mianownik->setAccessibleDescription(QStringLiteral("Wpisz mianownik"));
    for (FloatEdit* field : {Licznik, Mianownik}) field->setText(QStringLiteral("1"));
    Label2 = makeLabel(Panel1, "Label2", QStringLiteral("="), {46, 22, 10, 16});

    LLicznik = makeEchoLabel(Panel1, "LLicznik", QStringLiteral("Licznik rozłożony na czynniki pierwsze"),
                             {kEchoLeft, 16});
    Kreska = makeEchoLabel(Panel1, "Kreska", QString(), {kEchoLeft, 17});
    Kreska->setText(QStringLiteral("_______________________"));
    Kreska->setTextInteractionFlags(Qt::NoTextInteraction);
    LMian = makeEchoLabel(Panel1, "LMian", QStringLiteral("Mianownik rozłożony na czynniki pierwsze"),
                          {kEchoLeft, 32});
    Kreska->stackUnder(LLicznik);

    Badaj = makeActionButton(this, "Badaj", QStringLiteral("Znajdź rozwinięcie"), {66, 105, 150, 22});
    onClick(Badaj, [this] { BadajClick(); });
    setActionButton(Badaj);
    placeJak({230, 106, 36, 20}); // right of the action button
    setHelpPage(QStringLiteral("rozwiniecie.html"));

    Panel2 = makePanel(this, "Panel2", {8, 132, 266, 66});
    Label3 = makeLabel(Panel2, "Label3", QStringLiteral("="), {5, 24, 10, 16});
    // A period of thousands of digits is one line of text: it wraps at a blank where it
    // can, anywhere where it must, and scrolls.
    Wynik = new QPlainTextEdit(Panel2);
    Wynik->setObjectName(QStringLiteral("Wynik"));
    Wynik->setAccessibleName(QStringLiteral("Rozwinięcie dziesiętne"));
    Wynik->setReadOnly(true);
    Wynik->setTabChangesFocus(true); // a tab stop after the action, to reread the expansion
    Wynik->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Wynik->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Wynik->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Wynik->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Wynik->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont memoFont = Wynik->font();
    memoFont.setPixelSize(12);
    Wynik->setFont(memoFont);
    Wynik->setGeometry(18, 4, 244, 58);

    Czystka = addCzystka(&TRozw::CzystkaClick);
    setTabOrder(Licznik, Mianownik);
    setTabOrder(Mianownik, Badaj);
    setTabOrder(Badaj, Wynik);
}

// The expansion as announced: a long one by its start and the length of its period.
QString TRozw::heardExpansion(const QString& wynik) {
    const QString plain = wynik.simplified();
    const qsizetype open = plain.indexOf(QLatin1Char('('));
    const qsizetype close = plain.indexOf(QLatin1Char(')'), open + 1);
    QString heard = QStringLiteral("Rozwinięcie dziesiętne: ") + textStart(plain, 24);
    if (open >= 0 && close > open) {
        qsizetype digits = 0;
        for (qsizetype i = open + 1; i < close; ++i) digits += plain[i].isDigit() ? 1 : 0;
        heard += QStringLiteral(", długość okresu: %1").arg(digits);
    }
    return heard;
}

void TRozw::setEchoFont() {
    if (echoFontSet_) return;
    const QFont font = echoFont(LLicznik->font());
    for (QLabel* label : {LLicznik, Kreska, LMian}) label->setFont(font);
    echoFontSet_ = true;
}

void TRozw::FormShow() {
    setEchoFont();
    Licznik->setText(QStringLiteral("1"));
    Mianownik->setText(QStringLiteral("1"));
    Kreska->resize(0, Kreska->sizeHint().height());
    Wynik->clear();
    working().withdraw();
    LMian->clear();
    LLicznik->clear();
    Licznik->setFocus();
}

void TRozw::BadajClick() {
    const ExpansionReport report = expansionAction(toStd(Licznik->text()), toStd(Mianownik->text()));
    for (const std::string& message : report.notices) notice(message);
    if (!report.view) return;
    const ExpansionView& view = *report.view;
    setEchoFont();
    LLicznik->setText(toQt(view.lLicznik));
    LMian->setText(toQt(view.lMian));
    LLicznik->adjustSize();
    LMian->adjustSize();
    LLicznik->move(view.layout.licznikLeft, LLicznik->y());
    LMian->move(view.layout.mianLeft, LMian->y());
    Kreska->resize(view.layout.kreskaWidth, Kreska->sizeHint().height());
    Wynik->setPlainText(toQt(view.wynik));
    working().offer(
        [l = toStd(Licznik->text()), m = toStd(Mianownik->text())] { return expansionWorking(l, m); });
    announce(this, heardExpansion(Wynik->toPlainText()));
}

void TRozw::CzystkaClick() {
    Wynik->clear();
    working().withdraw();
}

} // namespace kalkulin::fractions
