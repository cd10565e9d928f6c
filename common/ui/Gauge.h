#pragma once
// A progress bar without text: progress 0 to 100 (clamped), horizontal or vertical.
#include <QColor>
#include <QWidget>

namespace kalkulin::ui {

class Gauge : public QWidget {
    Q_OBJECT
public:
    explicit Gauge(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    int progress() const { return progress_; }
    void setProgress(int value);
    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation orientation_;
    int progress_ = 0;
    QColor fore_{0, 0, 128};
    QColor back_{Qt::white};
};

} // namespace kalkulin::ui
