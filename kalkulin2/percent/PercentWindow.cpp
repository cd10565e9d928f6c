/*
 * Builds a percent window from a PercentLayout and a PercentCalculation. It creates the one- or
 * two-line title, an input panel of right-aligned decimal fields and centred labels, and an output
 * panel holding the result label. BadajClick sends every field's text to percentAction and, on a
 * result, shows it and offers the matching working. CzystkaClick clears the fields and the result
 * and withdraws the offer. The layout must have as many fields as the calculation expects.
 */
#include "PercentWindow.h"

#include "percent.h"
#include "percent_working.h"

#include "kalkulin2/look.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/FitLabel.h"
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

namespace kalkulin::percent {

using namespace kalkulin::ui;

namespace {

constexpr QColor kPanel(24, 73, 10);

ArtLabel* titleLine(QWidget* window, const char* name, const char* caption, int top) {
    auto* title = new ArtLabel(QString::fromUtf8(caption), window, 13, lookOf(window).title);
    title->setObjectName(QLatin1String(name));
    title->setGeometry(4, top, window->width() - 8, 20);
    return title;
}

ColorPanel* panel(QWidget* window, const char* name, QRect where) {
    auto* p = new ColorPanel(kPanel, window);
    p->setObjectName(QLatin1String(name));
    p->setGeometry(where);
    return p;
}

} // namespace

PercentWindow::PercentWindow(const PercentLayout& layout, const PercentCalculation& calculation)
    : ModuleWindow(QLatin1String(layout.className), kalkulin2::kLook), calculation_(calculation) {
    Q_ASSERT(layout.fields.size() == calculation.fields);
    // A two-line title starts at 6 with its second line at 25; a one-line title sits at 12.
    ArtLabel1 = titleLine(this, "ArtLabel1", layout.title, layout.title2 ? 6 : 12);
    ArtLabel2 = layout.title2 ? titleLine(this, "ArtLabel2", layout.title2, 25) : nullptr;
    // The accessible name joins both title lines with a space.
    setAccessibleName(layout.title2 ? QString::fromUtf8(layout.title) + QLatin1Char(' ') +
                                          QString::fromUtf8(layout.title2)
                                    : QString::fromUtf8(layout.title));

    Panel1 = panel(this, "Panel1", layout.input);
    // fields_ keeps layout order, which field(i) and the tab order rely on.
    for (const PercentField& f : layout.fields) {
        QLineEdit* field = makeTextField(Panel1, f.name, QString::fromUtf8(f.spoken),
                                         QString::fromUtf8(f.hint), f.where, f.maxLength, decimalKeyFilter);
        field->setAlignment(Qt::AlignRight);
        fields_.push_back(field);
    }
    for (const PercentLabel& l : layout.labels) {
        QLabel* label = makeLabel(Panel1, l.name, QString::fromUtf8(l.caption), l.where);
        label->setAlignment(Qt::AlignCenter);
        whiteBold(label, 12);
        labels_.push_back(label);
    }

    Panel2 = panel(this, "Panel2", layout.output);
    auto* result = new FitLabel(QString(), Panel2);
    result->setObjectName(QLatin1String(layout.resultName));
    result->setAlignment(Qt::AlignCenter);
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    whiteBold(result, 13);
    result->setGeometry(layout.result);
    speakAs(result, QString::fromUtf8(layout.resultMeaning));
    result_ = result;

    Badaj = makeActionButton(this, "Badaj", QStringLiteral("Znajdź wartość"), {24, 178, 233, 20});
    onClick(Badaj, [this] { BadajClick(); });
    setActionButton(Badaj);
    placeJak({230, 156, 36, 18}); // between the result and the action button
    setHelpPage(QStringLiteral("procenty.html"));

    Czystka = addCzystka(&PercentWindow::CzystkaClick);
    // Tab order runs through the fields and then to Badaj; fields_.back() requires at least one
    // field.
    for (std::size_t i = 1; i < fields_.size(); ++i) setTabOrder(fields_[i - 1], fields_[i]);
    setTabOrder(fields_.back(), Badaj);
}

void PercentWindow::FormShow() {
    // Clicking Czystka makes every showing start with empty fields and no working offered.
    Czystka->click();
    fields_.front()->setFocus();
}

void PercentWindow::BadajClick() {
    std::vector<std::string> texts;
    for (const QLineEdit* field : fields_) texts.push_back(toStd(field->text()));
    showOutcome(percentAction(calculation_, texts), [this, &texts](const std::string& text) {
        result_->setText(toQt(text));
        // texts is captured by value, so the lambda keeps its own copy after BadajClick returns;
        // calculation_ is captured by reference.
        working().offer([&calculation = calculation_, texts] { return percentWorking(calculation, texts); });
    });
}

void PercentWindow::CzystkaClick() {
    for (QLineEdit* field : fields_) field->clear();
    result_->clear();
    // Withdrawing the offer keeps a working for cleared inputs from being shown.
    working().withdraw();
}

} // namespace kalkulin::percent
