#pragma once
// A decorative title label: large bold lettering with a soft shadow.
#include <QLabel>

namespace kalkulin::ui {

class ArtLabel : public QLabel {
    Q_OBJECT
public:
    explicit ArtLabel(const QString& caption, QWidget* parent = nullptr, int pixelSize = 14,
                      const QColor& color = QColor(128, 0, 0));
};

} // namespace kalkulin::ui
