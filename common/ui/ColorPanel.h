#pragma once
// A panel filled with one colour, holding other controls.
#include <QFrame>

namespace kalkulin::ui {

class ColorPanel : public QFrame {
    Q_OBJECT
public:
    explicit ColorPanel(const QColor& color, QWidget* parent = nullptr);
};

// A bevelled frame drawn around a group of controls, in a light and a dark colour.
class ClrBevel : public QFrame {
    Q_OBJECT
public:
    explicit ClrBevel(QWidget* parent = nullptr, bool raised = false);
};

} // namespace kalkulin::ui
