#pragma once
// A decorative title label: large bold lettering with a soft shadow.
#include <QLabel>

namespace kalkulin::ui {

class ArtLabel : public QLabel {
    Q_OBJECT
public:
    explicit ArtLabel(const QString& caption, QWidget* parent = nullptr, int pixelSize = 14,
                      const QColor& color = QColor(128, 0, 0));

protected:
    // The caption with its shadow, shrunk to the label's width when it is drawn.
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kalkulin::ui
