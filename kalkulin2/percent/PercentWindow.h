#pragma once
// What the four percent windows share: a title of one or two lines, the input panel
// `Panel1` with the window's fields and their labels, the result panel `Panel2`
// with its one result label, "Znajdź wartość" (`Badaj`) and the hidden `Czystka`.
// Each window supplies its layout and its calculation.
//
// "Znajdź wartość" reads the fields in order (the notice "Podaj poprawnie dane!" at
// the first that is not a decimal number) and writes the calculation's text into
// the result label; an arithmetic failure shows the error box instead. Either way
// the label keeps its text. Shown: cleared, the focus in the first field. Closed:
// nothing (the fields and the result stay until the next showing). F1 opens the
// help page on percents.
#include "common/ui/ModuleWindow.h"

#include <QRect>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalkulin::ui {
class ArtLabel;
class ColorButton;
class ColorPanel;
} // namespace kalkulin::ui

namespace kalkulin::percent {

struct PercentCalculation;

// An input field of `Panel1`: right-aligned, its hint on hover, its typing limit,
// the decimal key filter.
struct PercentField {
    const char* name;   // objectName: "IlProcx"
    const char* spoken; // what a screen reader calls it
    const char* hint;   // the hint shown on hover
    int maxLength;
    QRect where; // in Panel1
};

// A label of `Panel1` (white, bold).
struct PercentLabel {
    const char* name;
    const char* caption;
    QRect where; // in Panel1
};

struct PercentLayout {
    const char* className;
    const char* title;                // the title's first line
    const char* title2;               // its second line, or nullptr
    QRect input;                      // Panel1 in the window
    std::vector<PercentField> fields; // in the order they are read
    std::vector<PercentLabel> labels;
    QRect output;              // Panel2 in the window
    const char* resultName;    // objectName of the result label: "Wyn"
    const char* resultMeaning; // heard before the result
    QRect result;              // in Panel2
};

class PercentWindow : public ui::ModuleWindow {
    Q_OBJECT
public:
    ui::ArtLabel* ArtLabel1;
    ui::ArtLabel* ArtLabel2; // nullptr under a one-line title
    ui::ColorPanel* Panel1;
    ui::ColorPanel* Panel2;
    ui::ColorButton* Badaj;
    QPushButton* Czystka;

    // The input fields in the order they are read.
    const std::vector<QLineEdit*>& fields() const { return fields_; }
    QLabel* result() const { return result_; }

protected:
    PercentWindow(const PercentLayout& layout, const PercentCalculation& calculation);

    QLineEdit* field(std::size_t i) const { return fields_.at(i); }
    QLabel* label(std::size_t i) const { return labels_.at(i); }
    void FormShow() override;

private:
    void BadajClick();
    void CzystkaClick();

    const PercentCalculation& calculation_;
    std::vector<QLineEdit*> fields_;
    std::vector<QLabel*> labels_;
    QLabel* result_;
};

} // namespace kalkulin::percent
