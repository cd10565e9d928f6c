#pragma once
// A picture from an SVG resource, drawn to fill the widget, sharp at any scale.
// It is rendered once per size on first paint and kept as a pixmap.
#include <QPixmap>
#include <QWidget>

namespace kalkulin::ui {

class SvgPicture : public QWidget {
    Q_OBJECT
public:
    explicit SvgPicture(const QString& resource, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QPixmap cache_;
};

} // namespace kalkulin::ui
