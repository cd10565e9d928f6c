#include "ArtLabel.h"

#include <QGraphicsDropShadowEffect>

namespace kalkulin::ui {

ArtLabel::ArtLabel(const QString& caption, QWidget* parent, int pixelSize, const QColor& color)
    : QLabel(caption, parent) {
    QFont f = font();
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setItalic(true);
    setFont(f);
    setAlignment(Qt::AlignCenter);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(2);
    shadow->setColor(QColor(0, 0, 0, 110));
    setGraphicsEffect(shadow);
}

} // namespace kalkulin::ui
