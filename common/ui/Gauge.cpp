/*
 * Stores progress in QProgressBar's 0 to 100 value but paints it by hand: a one-pixel black
 * border, the back colour inside it, and the done part in the fore colour. The done part runs from
 * the left when horizontal and from the bottom when vertical.
 */
#include "Gauge.h"

#include <QPainter>
#include <algorithm>

namespace kalkulin::ui {

Gauge::Gauge(Qt::Orientation orientation, QWidget* parent) : QProgressBar(parent) {
    setOrientation(orientation);
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
    setAccessibleName(QStringLiteral("Postęp"));
}

void Gauge::setProgress(int value) {
    const int clamped = std::clamp(value, 0, 100);
    // An unchanged value causes no repaint. repaint() paints at once, not later like update().
    if (clamped == this->value()) return;
    setValue(clamped);
    repaint(); // long searches run inside one handler: the bar must show at once
}

void Gauge::setForeColor(const QColor& color) {
    fore_ = color;
    update();
}

void Gauge::setBackColor(const QColor& color) {
    back_ = color;
    update();
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    p.fillRect(rect(), Qt::black);
    p.fillRect(inner, back_);
    QRect done = inner;
    if (orientation() == Qt::Horizontal) {
        // Integer division rounds down: an inner width of 98 at 50 gives 49 px.
        done.setWidth(inner.width() * value() / 100);
    } else {
        const int h = inner.height() * value() / 100;
        // The top is placed so the fill is exactly h pixels tall and ends at the bottom edge.
        done.setTop(inner.bottom() - h + 1);
    }
    if (value() > 0) p.fillRect(done, fore_);
}

} // namespace kalkulin::ui
