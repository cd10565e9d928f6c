#include "SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kalkulin::ui {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {}

void SvgPicture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (cache_.size() != pixels) {
        cache_ = QPixmap(pixels);
        cache_.fill(Qt::transparent);
        QPainter painter(&cache_);
        QSvgRenderer(resource_).render(&painter);
        cache_.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(0, 0, cache_);
}

} // namespace kalkulin::ui
