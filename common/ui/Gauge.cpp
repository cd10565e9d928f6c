#include "Gauge.h"

#include <QPainter>
#include <algorithm>

namespace kalkulin::ui {

Gauge::Gauge(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), orientation_(orientation) {
    setAccessibleName(QStringLiteral("Postęp"));
}

void Gauge::setProgress(int value) {
    const int clamped = std::clamp(value, 0, 100);
    if (clamped == progress_) return;
    progress_ = clamped;
    setAccessibleDescription(QStringLiteral("%1%").arg(progress_));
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
    if (orientation_ == Qt::Horizontal) {
        done.setWidth(inner.width() * progress_ / 100);
    } else {
        const int h = inner.height() * progress_ / 100;
        done.setTop(inner.bottom() - h + 1);
    }
    if (progress_ > 0) p.fillRect(done, fore_);
}

} // namespace kalkulin::ui
