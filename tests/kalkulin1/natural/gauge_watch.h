#pragma once
// Records every value a gauge shows: the gauge repaints at once on each change, so
// each paint is one step of the bar as the pupil sees it.
#include "common/ui/Gauge.h"

#include <QEvent>
#include <QList>
#include <QObject>

namespace kalkulin::test {

class GaugeWatch : public QObject {
public:
    explicit GaugeWatch(ui::Gauge* gauge) : QObject(gauge), gauge_(gauge) { gauge->installEventFilter(this); }

    QList<int> shown;

    // The largest value shown before the final one.
    int peakBeforeLast() const {
        int peak = -1;
        for (qsizetype i = 0; i + 1 < shown.size(); ++i) peak = std::max(peak, shown[i]);
        return peak;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == gauge_ && event->type() == QEvent::Paint) {
            if (shown.isEmpty() || shown.last() != gauge_->progress()) shown << gauge_->progress();
        }
        return false;
    }

private:
    ui::Gauge* gauge_;
};

// 0, 1, 2, ..., top, then 100: the bar as a search moves it.
inline QList<int> climbTo(int top) {
    QList<int> series{0};
    for (int k = 1; k <= top; ++k) series << k;
    series << 100;
    return series;
}

} // namespace kalkulin::test
