#pragma once
// "Jak to policzyć?": how a tool window's result is reached, on the pupil's own
// numbers. Each tool window has a small "Jak?" control, and the key F2, enabled
// while the window offers a working (see working_offer.h). Either opens the one
// window `TJak` of the program beside the tool window: a read-only page a screen
// reader reads line by line, with the tool's help page linked at its end.
//
// While it is open it follows the tools: each new result of its tool window
// replaces the page, and another tool window opened, or offering a working,
// takes it over. Escape closes it and gives the keyboard back to the window that
// had it; Ctrl+P prints the page.
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QTextBrowser>

class QAbstractButton;

namespace kalkulin::ui {

class WorkingOffer;

// The "Jak?" control at `place` in `parent` (a tool window or its client area),
// bound to `offer`, and the key F2 in the window. The control takes no keyboard
// focus (F2 is its key), so the window's Tab order stays as it was.
QAbstractButton* addJakControl(QWidget* parent, WorkingOffer& offer, const QRect& place);

// What a screen reader calls the control and the window.
QString jakName();

class TJak : public QTextBrowser {
    Q_OBJECT
public:
    // The program's window; nullptr until it is first opened.
    static TJak* instance();
    // Opens the window (made on first use) with `offer`'s working, beside the
    // offer's window, and gives it the keyboard.
    static TJak* open(WorkingOffer& offer);

    // The offer whose working is shown.
    WorkingOffer* following() const { return offer_; }

    // Prints the page through Qt's print dialog (to a printer or a PDF file).
    void print();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TJak();
    void follow(WorkingOffer* offer);
    void refresh();
    void placeBeside(QWidget* tool);

    QPointer<WorkingOffer> offer_;
    QPointer<QWidget> returnTo_;
};

// Where the window stands (its outer frame's top-left and its client size): beside
// the tool window's frame `tool`, clear of it and of the main window's launchers
// `launchers`, on the first side of the screen with room — right, below, left,
// above. It is made smaller to fit a side, not below a least size; where no side
// has room for that, it takes the side with the most room.
QRect jakPlace(const QRect& tool, const QRect& launchers, QSize size, const QRect& screen,
               const QMargins& frame);

} // namespace kalkulin::ui
