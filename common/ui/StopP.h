#pragma once
// The notice window: a small borderless picture ("Błąd!" with an arrow) and one
// "Ok" button, shown modally beside the main window while panel 0 of the main
// window's status bar holds the message. "Ok" closes it and empties the panel.
#include <QDialog>

namespace kalkulin::ui {

class ColorButton;
class HostWindow;

class TStop : public QDialog {
    Q_OBJECT
public:
    static constexpr QPoint kOffset{5, 225};
    static constexpr int kWidth = 101;

    explicit TStop(HostWindow* host);

    ColorButton* ColorButton1;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ColorButton1Click();

    HostWindow* host_;
};

} // namespace kalkulin::ui
