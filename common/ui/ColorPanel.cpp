/*
 * Two plain frames. ColorPanel fills its background with one colour through its palette and
 * autoFillBackground. ClrBevel draws a 2 px panel edge and lets mouse events pass through to the
 * controls under it.
 */
#include "ColorPanel.h"

#include "spoken.h"

namespace kalkulin::ui {

ColorPanel::ColorPanel(const QColor& color, QWidget* parent) : QFrame(parent) {
    installAccessibility();
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

ClrBevel::ClrBevel(QWidget* parent, bool raised) : QFrame(parent) {
    installAccessibility();
    setFrameStyle(QFrame::Panel | (raised ? QFrame::Raised : QFrame::Sunken));
    setLineWidth(2);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace kalkulin::ui
