#pragma once
// A label that always shows its whole text: when the text is wider than the label,
// its font shrinks until the text fits, and grows back for a shorter text. For labels
// placed at a fixed size whose texts vary, such as a grade.
#include <QLabel>

namespace kalkulin::ui {

class FitLabel : public QLabel {
    Q_OBJECT
public:
    explicit FitLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // The font set on the label, at the size it is drawn when the text fits.
    QFont fullFont() const { return full_; }

protected:
    void changeEvent(QEvent* event) override;
    // Fits the font to the text and width being drawn; fitting here catches every
    // change of the text, also one made through a plain QLabel pointer, and measures
    // nothing before the label is first drawn.
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();

    QFont full_;
    bool fitting_ = false;
};

} // namespace kalkulin::ui
