#pragma once
// The numeric edit field: MaxLength, Digits, Min and Max. It admits digits, "-"
// only first and only when Min < 0, "," only when Digits > 0. When the focus
// leaves it for another control of its window with a number outside Min..Max,
// it keeps the focus, selects its text and shows a hint naming the range; an
// empty field may always be left.
#include "common/logic/floatedit_rules.h"

#include <QLineEdit>

namespace kalkulin::ui {

class FloatEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FloatEdit(QWidget* parent = nullptr);

    void setDigits(int digits) { rules_.digits = digits; }
    void setRange(Real min, Real max) {
        rules_.min = min;
        rules_.max = max;
    }
    const FloatEditRules& rules() const { return rules_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    FloatEditRules rules_;
};

} // namespace kalkulin::ui
