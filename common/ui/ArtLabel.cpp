/*
 * Draws a title in bold italic at a chosen pixel size and colour, centred. Painting is done by
 * hand: the caption is drawn first as a translucent dark shadow offset by one pixel, then in the
 * palette's text colour on top. The font is shrunk to the label's width each time it is drawn.
 */
#include "ArtLabel.h"

#include "controls.h"

#include <QPainter>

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
}

// The fitted font is applied only to this painter, so font() stays at the full size. The 6 px of
// slack leave room for the shadow's offset.
void ArtLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(fittedFont(font(), text(), width() - 6));
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(rect().translated(1, 1), int(alignment()), text());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), int(alignment()), text());
}

} // namespace kalkulin::ui
