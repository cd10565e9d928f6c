/*
 * Builds the thin search gauge along a window's bottom edge and replays a search's progress values
 * into it in order.
 */
#include "Tempo.h"

#include "common/ui/Gauge.h"

namespace kalkulin::natural {

ui::Gauge* makeTempo(QWidget* window) {
    auto* tempo = new ui::Gauge(Qt::Horizontal, window);
    tempo->setObjectName(QStringLiteral("Tempo"));
    tempo->setAccessibleName(QStringLiteral("Postęp wyszukiwania"));
    tempo->setForeColor(QColor(128, 64, 64));
    tempo->setBackColor(QColor(255, 128, 64));
    // The position comes from the window's size at the time of the call; a 279 by 203 window puts
    // the gauge at x 9 and y 195.
    tempo->setGeometry((window->width() - 260) / 2, window->height() - 8, 260, 4);
    tempo->setProgress(100);
    return tempo;
}

void showProgress(ui::Gauge* gauge, const std::vector<int>& values) {
    // Each value is set in turn, so the gauge ends on the last value of the list and is left
    // unchanged when the list is empty.
    for (int value : values) gauge->setProgress(value);
}

} // namespace kalkulin::natural
