/*
 * Paints a push button by hand: a flat face colour, a one-pixel bevel whose light and dark edges
 * swap while it is down or checked, and a caption shrunk to the width. A disabled caption takes a
 * colour worked out from the face. While the button has focus, a dashed rectangle in the text
 * colour is drawn inside it. Enter is turned into a click, as Space already is.
 */
#include "ColorButton.h"

#include "controls.h"

#include <QKeyEvent>
#include <QPainter>

namespace kalkulin::ui {

// With TabFocus, only the keyboard can focus the button. autoDefault is off so that Enter in a
// dialog does not press this button unless it has focus.
ColorButton::ColorButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
}

void ColorButton::setFaceColor(const QColor& face) {
    face_ = face;
    update();
}

void ColorButton::setTextColor(const QColor& text) {
    text_ = text;
    update();
}

void ColorButton::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void ColorButton::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is ignored, so holding Enter down gives one click, not a stream of them.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ColorButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, face_);
    const QColor light = face_.lighter(150);
    const QColor dark = face_.darker(200);
    // A checked button is drawn pressed. Flat buttons get no bevel, only the face and caption.
    const bool down = isDown() || isChecked();
    if (!isFlat()) {
        p.setPen(down ? dark : light);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(down ? light : dark);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }

    QColor caption = text_;
    // The disabled caption is light grey on a dark face (lightness below 128) and a darker shade
    // of the face on a light one, so it stays faint but visible.
    if (!isEnabled()) caption = face_.lightness() < 128 ? QColor(168, 168, 168) : face_.darker(160);
    p.setPen(caption);
    p.setFont(fittedFont(font(), text(), width() - 4));
    const QRect textRect = down ? r.translated(1, 1) : r;
    p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        p.setPen(QPen(text_, 1, Qt::DashLine));
        p.drawRect(isFlat() ? r.adjusted(0, 0, -1, -1) : r.adjusted(2, 2, -3, -3));
    }
}

} // namespace kalkulin::ui
