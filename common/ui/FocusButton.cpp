#include "FocusButton.h"

#include <QPainter>

namespace kalkulin::ui {

namespace {
// Dark orange: 4:1 against the light button face, and no blue like the default outline.
const QColor kFocusRing(192, 64, 0);
} // namespace

FocusButton::FocusButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void FocusButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kFocusRing, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 2, 2);
}

} // namespace kalkulin::ui
