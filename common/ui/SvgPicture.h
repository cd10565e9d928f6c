#pragma once
// A picture from an SVG resource, drawn to fill the widget, sharp at any scale.
// The picture is read on first paint and drawn straight onto the window each time:
// the window's own buffer keeps the pixels, so no copy of them is held here.
#include <QWidget>

class QSvgRenderer;

namespace kalkulin::ui {

class SvgPicture : public QWidget {
    Q_OBJECT
public:
    explicit SvgPicture(const QString& resource, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QSvgRenderer* picture_ = nullptr; // read on first paint
};

} // namespace kalkulin::ui
