#pragma once
// A flat button painted in one face colour. A mouse click does not take the focus
// (so the field being edited keeps it), but Tab reaches the button and Space or
// Enter presses it.
#include <QColor>
#include <QPushButton>

namespace kalkulin::ui {

class ColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColorButton(const QString& caption, QWidget* parent = nullptr);

    void setFaceColor(const QColor& face);
    void setTextColor(const QColor& text);
    void setBold(bool bold);

    QColor faceColor() const { return face_; }

protected:
    // Painted by hand, the caption shrunk to fit: a style sheet per button would
    // cost start-up time.
    void paintEvent(QPaintEvent* event) override;
    // Enter and the keypad's Enter press a focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor face_{192, 192, 192};
    QColor text_{Qt::black};
};

} // namespace kalkulin::ui
