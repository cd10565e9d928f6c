/*
 * Draws its SVG resource scaled to fill the whole widget, making the renderer as a child on first
 * paint.
 */
#include "SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kalkulin::ui {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {}

void SvgPicture::paintEvent(QPaintEvent*) {
    if (!picture_) picture_ = new QSvgRenderer(resource_, this);
    QPainter painter(this);
    picture_->render(&painter, rect());
}

} // namespace kalkulin::ui
