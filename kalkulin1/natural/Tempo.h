#pragma once
// The thin progress bar along the bottom edge of the search windows, and how a
// search's gauge values reach it.
#include <vector>

class QWidget;

namespace kalkulin::ui {
class Gauge;
}

namespace kalkulin::natural {

// "Tempo": 260 × 4 at the bottom edge, RGB(128, 64, 64) on RGB(255, 128, 64), full at creation.
ui::Gauge* makeTempo(QWidget* window);

// Sets the gauge to each value in turn; the bar repaints at every change.
void showProgress(ui::Gauge* gauge, const std::vector<int>& values);

} // namespace kalkulin::natural
