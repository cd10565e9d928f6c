/*
 * Holds the body shared by the primes, twin-primes and perfect-numbers windows. The constructor
 * lays both ends of the range and a read-only list on a coloured panel and keeps a reference to
 * the subclass's search; "Badaj" passes both typed ends and that search to rangeSearch, shows any
 * notice, writes the report's lines into the list, replays the gauge values and, when there was no
 * notice, announces a summary built by foundText. The search is held by reference, so the object
 * passed in must outlive the window.
 */
#include "RangeWindow.h"

#include "Tempo.h"
#include "natural_field.h"
#include "range_search.h"

#include "kalkulin1/look.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/Gauge.h"
#include "common/ui/HostWindow.h"
#include "common/ui/controls.h"
#include "common/ui/guard.h"
#include "common/ui/notice.h"
#include "common/ui/qtext.h"
#include "common/ui/spoken.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace kalkulin::natural {

using namespace kalkulin::ui;

RangeWindow::RangeWindow(const QString& className, const QString& title, const QString& panelName,
                         const RangeSearch& search)
    : ModuleWindow(className, kalkulin1::kLook), search_(search) {
    ArtLabel1 = makeTitle(this, title);

    // The panel is created first because both fields and the list are its children; subclasses
    // reach it through panel().
    panel_ = new ColorPanel(QColor(255, 224, 192), this);
    panel_->setObjectName(panelName);
    panel_->setGeometry(8, 36, 263, 130);

    Label2 = makeLabel(panel_, "Label2", QStringLiteral("Podaj przedział:"), {8, 7, 100, 20});
    ZLewy = makeNumberField(panel_, "ZLewy", QStringLiteral("Lewy koniec przedziału"),
                            QStringLiteral("Podaj lewy przedział >1"), {110, 6, 68, 21}, naturalField(8));
    ZPrawy = makeNumberField(panel_, "ZPrawy", QStringLiteral("Prawy koniec przedziału"),
                             QStringLiteral("Podaj prawy przedział >1"), {186, 6, 68, 21}, naturalField(8));

    listaWynikow = new QTextEdit(panel_);
    listaWynikow->setObjectName(QStringLiteral("listaWynikow"));
    listaWynikow->setAccessibleName(QStringLiteral("Lista znalezionych liczb"));
    listaWynikow->setReadOnly(true);
    listaWynikow->setAcceptRichText(false);
    // Tab moves on to the next control instead of being taken by the list, which keeps the list in
    // the tab order set at the end.
    listaWynikow->setTabChangesFocus(true);
    listaWynikow->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    listaWynikow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listaWynikow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The centred option is set on the document, so every text given later through setPlainText is
    // centred.
    QTextOption centred = listaWynikow->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    listaWynikow->document()->setDefaultTextOption(centred);
    listaWynikow->setGeometry(8, 34, 247, 88);

    Badaj = makeActionButton(this, "Badaj", QStringLiteral("Badaj"), {99, 170, 80, 20});
    Badaj->setAccessibleDescription(QStringLiteral("Szuka w podanym przedziale"));
    onClick(Badaj, [this] { BadajClick(); });
    setActionButton(Badaj);
    placeJak({232, 170, 36, 20}); // right of the action button

    Tempo = makeTempo(this);
    Czystka = addCzystka(&RangeWindow::CzystkaClick);
    setTabOrder(ZLewy, ZPrawy);
    setTabOrder(ZPrawy, Badaj);
    setTabOrder(Badaj, listaWynikow);
}

// What a screen reader announces for the list: its heading, the start of what was
// found and its count line; the whole list is read in the list itself.
QString RangeWindow::foundText(const QStringList& lines) {
    if (lines.size() < 3) return lines.join(QStringLiteral(". ")).simplified(); // nothing found
    const bool counted = lines.back().startsWith(QStringLiteral("Razem"));
    // With a count line, the last two lines are dropped and the rest after the first two are the
    // hits; six lines give the hits at indices 2 and 3.
    const QStringList hits = lines.mid(2, lines.size() - (counted ? 4 : 2));
    QString heard =
        lines.front().simplified() + QLatin1Char(' ') + textStart(hits.join(QStringLiteral(", ")), 40);
    if (counted) heard += QStringLiteral(". ") + lines.back().simplified();
    return heard;
}

QStringList RangeWindow::lines() const {
    const QString text = listaWynikow->toPlainText();
    // An empty list yields no lines rather than the single empty string that split would return.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void RangeWindow::FormShow() {
    // Going through the button runs CzystkaClick just as a user's click would.
    Czystka->click();
    ZLewy->setText(QStringLiteral("2"));
    ZPrawy->setText(QStringLiteral("2"));
}

void RangeWindow::BadajClick() {
    listaWynikow->clear();
    // The gauge starts from 0 for each search; makeTempo leaves it at 100.
    Tempo->setProgress(0);
    // The ends go in as typed; checking them is left to rangeSearch, which reports a notice when
    // they do not fit.
    const RangeReport report = rangeSearch(toStd(ZLewy->text()), toStd(ZPrawy->text()), search_);
    if (report.notice) notice(*report.notice);
    QStringList lines;
    for (const std::string& line : report.lines) lines << toQt(line);
    // The report's lines are written even when there is a notice.
    listaWynikow->setPlainText(lines.join(QLatin1Char('\n')));
    showProgress(Tempo, report.progress);
    // The summary is announced only when there was no notice.
    if (!report.notice) announce(this, foundText(lines));
}

// The gauge is left as the last search ended it.
void RangeWindow::CzystkaClick() {
    ZLewy->clear();
    ZPrawy->clear();
    listaWynikow->clear();
}

} // namespace kalkulin::natural
