/*
 * Draws its text in a font shrunk to the label's width, recomputed from full_ each time it paints.
 * full_ follows fonts set from outside, never the ones fit() sets itself.
 */
#include "FitLabel.h"

#include "controls.h"

#include <QEvent>
#include <QFontInfo>

namespace kalkulin::ui {

FitLabel::FitLabel(const QString& text, QWidget* parent) : QLabel(text, parent), full_(font()) {}

void FitLabel::changeEvent(QEvent* event) {
    // fitting_ marks fit()'s own setFont, so a shrunk font never replaces the full one.
    if (event->type() == QEvent::FontChange && !fitting_) full_ = font();
    QLabel::changeEvent(event);
}

void FitLabel::paintEvent(QPaintEvent* event) {
    fit();
    QLabel::paintEvent(event);
}

void FitLabel::fit() {
    QFont full = full_;
    // A font given in points gets its measured pixel size here, so the fitting always starts from
    // a pixel size.
    if (full.pixelSize() <= 0) full.setPixelSize(QFontInfo(full).pixelSize());
    const int space = contentsRect().width() - 2 * margin();
    const QFont fitted = fittedFont(full, text(), space);
    // Returning when the font is unchanged avoids setting the same font again on every paint.
    if (fitted == font()) return;
    fitting_ = true;
    setFont(fitted);
    fitting_ = false;
}

} // namespace kalkulin::ui
