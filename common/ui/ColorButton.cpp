#include "ColorButton.h"

#include "controls.h"

namespace kalkulin::ui {

ColorButton::ColorButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    restyle();
}

void ColorButton::setFaceColor(const QColor& face) {
    face_ = face;
    restyle();
}

void ColorButton::setTextColor(const QColor& text) {
    text_ = text;
    restyle();
}

void ColorButton::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
    fitCaption();
}

void ColorButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    fitCaption();
}

void ColorButton::fitCaption() { fitFontToWidth(this, text(), width() - 4, 11); }

void ColorButton::restyle() {
    const QColor light = face_.lighter(150);
    const QColor dark = face_.darker(200);
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                                 " border-top-color: %4; border-left-color: %4; padding: 0px; }"
                                 "QPushButton:pressed { border-top-color: %3; border-left-color: %3;"
                                 " border-bottom-color: %4; border-right-color: %4; }"
                                 "QPushButton:disabled { color: %5; }"
                                 "QPushButton:focus { border: 1px dashed %2; }")
                      .arg(face_.name(), text_.name(), dark.name(), light.name(),
                           face_.lightness() < 128 ? QStringLiteral("#a8a8a8") : face_.darker(160).name()));
}

} // namespace kalkulin::ui
