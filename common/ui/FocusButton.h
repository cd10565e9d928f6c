#pragma once
// A push button whose keyboard focus is always in sight: a ring inside its frame,
// drawn from the window's first showing (styles hide the focus until a key has been
// used) and unlike the outline that marks a window's default button.
#include <QPushButton>

namespace kalkulin::ui {

class FocusButton : public QPushButton {
    Q_OBJECT
public:
    explicit FocusButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kalkulin::ui
