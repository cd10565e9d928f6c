#pragma once
// A progress bar without text: progress 0 to 100 (clamped), horizontal or vertical.
// Painted flat in two colours, but a real progress bar to screen readers: its
// value (0 to 100) is the bar's `value` property and is announced as it changes.
#include <QColor>
#include <QProgressBar>

namespace kalkulin::ui {

class Gauge : public QProgressBar {
    Q_OBJECT
public:
    explicit Gauge(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    int progress() const { return value(); }
    void setProgress(int value);
    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fore_{0, 0, 128};
    QColor back_{Qt::white};
};

} // namespace kalkulin::ui
