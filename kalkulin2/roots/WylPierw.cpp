/*
 * Builds the root window, with a degree field, a radicand field, an action button and a sunken
 * result panel whose labels ("=", factor, root sign, degree, number under the root) sit at fixed
 * pixel columns. A click passes both field texts to pierwiastekAction. The lambda given to
 * showOutcome then moves the factor label to the columns that rootLines computed, and when a root
 * stays it also moves the sign and its labels. It fills in their texts, offers the worked solution
 * and announces the result as one sentence. The layout counts every result character as kCharWidth
 * pixels, and resultFont makes the font match that count.
 */
#include "WylPierw.h"

#include "root_extraction.h"
#include "root_working.h"

#include "kalkulin2/look.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/HostWindow.h"
#include "common/ui/SvgPicture.h"
#include "common/ui/controls.h"
#include "common/ui/guard.h"
#include "common/ui/notice.h"
#include "common/ui/qtext.h"
#include "common/ui/spoken.h"
#include "common/ui/working_offer.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kalkulin::roots {

using namespace kalkulin::ui;

namespace {

constexpr int kResultTop = 22; // top of the result's large labels in the panel

// Only labels given a non-empty meaning get a spoken name; "=" and the zero-width bar label get
// none.
QLabel* makePanelLabel(QWidget* panel, const char* name, const QString& meaning, QRect where) {
    auto* label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(where);
    // Read where they stand; the whole result is announced as one sentence.
    if (!meaning.isEmpty()) speakAs(label, meaning, Heard::Never);
    return label;
}

// The result's large bold font, every character exactly kCharWidth pixels wide as
// the layout counts them. Measured when the window is first shown, not when it is built.
QFont resultFont(QFont font, bool overline) {
    font.setPixelSize(15);
    font.setBold(true);
    font.setOverline(overline); // the bar of the root sign runs on over the number under it
    // The spacing closes the gap between the measured digit advance and kCharWidth. If '0'
    // measures 8.4 px, the spacing is 1.6 px, so each digit takes 10 px, the same step rootLines
    // uses to shift the root sign past the factor.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, kCharWidth - advance);
    return font;
}

// Moves horizontally only, keeping the vertical position set in the constructor.
void placeLeft(QWidget* widget, int left) {
    widget->move(left, widget->y());
}

} // namespace

TPierwiastki::TPierwiastki() : ModuleWindow(QStringLiteral("TPierwiastki"), kalkulin2::kLook) {
    ArtLabel1 = makeTitle(this, QStringLiteral("Wyłączanie czynnika przed"));
    ArtLabel2 = new ArtLabel(QStringLiteral("znak pierwiastka"), this, 15, look().title);
    ArtLabel2->setObjectName(QStringLiteral("ArtLabel2"));
    ArtLabel2->setGeometry(4, 32, width() - 8, 26);
    setAccessibleName(QStringLiteral("Wyłączanie czynnika przed znak pierwiastka"));

    Image2 = new SvgPicture(QStringLiteral(":/pictures/pierwiastek.svg"), this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(14, 60, 150, 46);
    St = makeTextField(this, "St", QStringLiteral("Stopień pierwiastka"),
                       QStringLiteral("Stopień pierwiastka"), {15, 61, 18, 20}, 1, digitKeyFilter2);
    St->setAlignment(Qt::AlignCenter);
    St->setText(QStringLiteral("2"));
    Pierw = makeTextField(this, "Pierw", QStringLiteral("Liczba podpierwiastkowa"),
                          QStringLiteral("Liczba podpierwiastkowa"), {52, 71, 104, 22}, 9, digitKeyFilter2);
    Pierw->setToolTip(QString()); // its hint is no pop-up; screen readers still hear it

    Badaj = makeActionButton(this, "Badaj", QStringLiteral("Wyłącz czynnik"), {170, 71, 102, 22});
    Badaj->setAccessibleName(QStringLiteral("Wyłącz czynnik przed znak pierwiastka"));
    onClick(Badaj, [this] { BadajClick(); });
    setActionButton(Badaj);
    setHelpPage(QStringLiteral("pierwiastek.html"));

    Label6 =
        makeLabel(this, "Label6", QStringLiteral("Po wyłączeniu czynnika otrzymujemy:"), {20, 108, 250, 18});

    resultPanel = new ColorPanel(look().moduleBackground, this);
    resultPanel->setObjectName(QStringLiteral("resultPanel"));
    resultPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    resultPanel->setGeometry(8, 128, 266, 70);
    placeJak({226, 48, 36, 18}, resultPanel); // the result panel's empty corner
    // These starting columns are what rootLines gives for an empty factor: przedLeft = 54, sign at
    // 56 = kRwLeft + 14, degree at 54, radicand at 66 = kRwLeft + 24.
    LbRw = makePanelLabel(resultPanel, "LbRw", QString(), {kRwLeft, kResultTop, 12, 24});
    LbRw->setText(QStringLiteral("="));
    LbRw->setAlignment(Qt::AlignCenter);
    QFont rw = LbRw->font();
    rw.setPixelSize(15);
    LbRw->setFont(rw);
    LbPrzed = makePanelLabel(resultPanel, "LbPrzed", QStringLiteral("Czynnik przed pierwiastkiem"),
                             {kRwLeft + 12, kResultTop, 10 * kCharWidth, 24});
    ImPierw = new SvgPicture(QStringLiteral(":/pictures/pierwiastek_wynik.svg"), resultPanel);
    ImPierw->setObjectName(QStringLiteral("ImPierw"));
    ImPierw->setAccessibleName(QStringLiteral("Znak pierwiastka"));
    ImPierw->setGeometry(kRwLeft + 14, kResultTop + 5, 16, 16);
    LbWyk = makePanelLabel(resultPanel, "LbWyk", QStringLiteral("Stopień pierwiastka"),
                           {kRwLeft + 12, kResultTop - 6, 12, 14});
    QFont small = LbWyk->font();
    small.setPixelSize(10);
    small.setBold(true);
    LbWyk->setFont(small);
    Lbpod = makePanelLabel(resultPanel, "Lbpod", QStringLiteral("Liczba pod pierwiastkiem"),
                           {kRwLeft + 24, kResultTop, 10 * kCharWidth + 4, 24});
    lbKreska = makePanelLabel(resultPanel, "lbKreska", QString(), {kRwLeft + 12, kResultTop, 0, 24});
    lbKreska->hide();

    Czystka = addCzystka(&TPierwiastki::CzystkaClick);
    setTabOrder(St, Pierw);
    setTabOrder(Pierw, Badaj);
}

// FormShow calls this on every show, so the flag applies the derived fonts only the first time.
void TPierwiastki::setResultFont() {
    if (resultFontSet_) return;
    LbPrzed->setFont(resultFont(LbPrzed->font(), false));
    Lbpod->setFont(resultFont(Lbpod->font(), true));
    resultFontSet_ = true;
}

void TPierwiastki::FormShow() {
    setResultFont();
    // Clicking runs CzystkaClick, so each show starts with an empty result and radicand; the
    // degree field keeps its text.
    Czystka->click();
    Pierw->setFocus();
}

void TPierwiastki::BadajClick() {
    // The lambda receives the RootLines of a successful action and lays them out.
    showOutcome(pierwiastekAction(toStd(Pierw->text()), toStd(St->text())), [this](const RootLines& lines) {
        placeLeft(LbPrzed, lines.przedLeft);
        LbPrzed->setText(toQt(lines.przed));
        // With no root left (s = 1), the sign is hidden and the degree and radicand texts are
        // empty, so their old positions do not matter.
        if (lines.sign) {
            placeLeft(ImPierw, lines.sign->pierw);
            placeLeft(LbWyk, lines.sign->wyk);
            placeLeft(Lbpod, lines.sign->pod);
        }
        ImPierw->setVisible(lines.sign.has_value());
        LbWyk->setText(toQt(lines.wyk));
        Lbpod->setText(toQt(lines.pod));
        // The field texts are copied into the lambda when the button is clicked, so the working
        // describes the inputs of this result even if the fields change afterwards; rootWorking
        // checks them again itself.
        working().offer([n = toStd(Pierw->text()), k = toStd(St->text())] { return rootWorking(n, k); });
        announce(this, heardRoot());
    });
}

// The visibility of the root sign decides the sentence's form. For "= 6 ²√2" it reads "Po
// wyłączeniu czynnika otrzymujemy: 6 razy pierwiastek stopnia 2 z 2". Without a factor the "razy"
// part is dropped, and without a root only the factor is read.
QString TPierwiastki::heardRoot() const {
    QString heard = QStringLiteral("Po wyłączeniu czynnika otrzymujemy: ");
    const QString przed = LbPrzed->text().simplified();
    // isVisibleTo asks relative to this window, so the check holds even while the window itself is
    // hidden.
    if (!ImPierw->isVisibleTo(this)) return heard + przed;
    if (!przed.isEmpty()) heard += przed + QStringLiteral(" razy ");
    const QString stopien = LbWyk->text().simplified();
    heard += stopien.isEmpty() ? QStringLiteral("pierwiastek kwadratowy")
                               : QStringLiteral("pierwiastek stopnia ") + stopien;
    return heard + QStringLiteral(" z ") + Lbpod->text().simplified();
}

// The degree field is kept; everything else from the last result is cleared, and the offered
// working is withdrawn.
void TPierwiastki::CzystkaClick() {
    ImPierw->hide();
    LbWyk->clear();
    Lbpod->clear();
    LbPrzed->clear();
    Pierw->clear();
    working().withdraw();
}

} // namespace kalkulin::roots
