#include "ORozklad.h"

#include "natural_field.h"

#include "kalkulin1/look.h"

#include "Tempo.h"
#include "factorisation.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/Gauge.h"
#include "common/ui/HostWindow.h"
#include "common/ui/controls.h"
#include "common/ui/guard.h"
#include "common/ui/help.h"
#include "common/ui/notice.h"
#include "common/ui/qtext.h"
#include "common/ui/spoken.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace kalkulin::natural {

using namespace kalkulin::ui;

namespace {

// The result line. A product of many small primes (2^29 has 29 factors) is longer
// than the 249 pixels of the line: it goes on over a second and third line,
// breaking only after a "*", rather than being cut off. The text itself stays as
// the search wrote it.
class ResultLine : public QLabel {
public:
    explicit ResultLine(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        QString shown = text();
        shown.replace(QLatin1Char('*'), QStringLiteral("*\u200B")); // a break chance after each "*"
        p.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, shown);
    }
};

} // namespace

TRozklad::TRozklad() : ModuleWindow(QStringLiteral("TRozklad"), kalkulin1::kLook) {
    ArtLabel1 = makeTitle(this, QStringLiteral("Rozkład liczby na czynniki pierwsze"));
    QFont titleFont = ArtLabel1->font();
    titleFont.setPixelSize(12); // the longest title of the module windows
    ArtLabel1->setFont(titleFont);
    Label2 = makeLabel(this, "Label2", QStringLiteral("Podaj liczbę naturalną:"), {24, 56, 140, 20});

    Liczba = makeNumberField(this, "Liczba", QStringLiteral("Liczba do rozłożenia na czynniki"), QString(),
                             {170, 55, 85, 21}, naturalField(9));

    Badaj = makeActionButton(this, "Badaj", QStringLiteral("Badaj"), {99, 94, 80, 22});
    Badaj->setAccessibleDescription(QStringLiteral("Rozkłada liczbę na czynniki pierwsze"));
    onClick(Badaj, [this] { BadajClick(); });
    setActionButton(Badaj);
    placeJak({228, 96, 36, 18}); // right of the action button
    setHelpPage(helpPageOfTopic(kHelpContext));

    Wynik = new ResultLine(this);
    Wynik->setObjectName(QStringLiteral("Wynik"));
    speakAs(Wynik, QStringLiteral("Rozkład na czynniki"));
    Wynik->setAlignment(Qt::AlignCenter);
    QFont bold = Wynik->font();
    bold.setPixelSize(13);
    bold.setBold(true);
    Wynik->setFont(bold);
    Wynik->setGeometry(15, 126, 249, 56);

    Tempo = makeTempo(this);
    Czystka = addCzystka(&TRozklad::CzystkaClick);
    setTabOrder(Liczba, Badaj);
}

void TRozklad::FormShow() {
    Liczba->setText(QStringLiteral("2"));
}

void TRozklad::FormActivate() {
    Liczba->setFocus();
}

void TRozklad::FormClose() {
    CzystkaClick();
}

void TRozklad::BadajClick() {
    Wynik->clear();
    const std::string typed = toStd(Liczba->text());
    if (const auto bad = factorNotice(typed)) {
        notice(*bad);
        return;
    }
    Tempo->setProgress(0);
    const Factorisation result = factorise(typed);
    Wynik->setText(toQt(result.text));
    showProgress(Tempo, result.progress);
}

void TRozklad::CzystkaClick() {
    Wynik->clear();
    Liczba->clear();
}

} // namespace kalkulin::natural
