#pragma once
// A module window: a small borderless tool window kept above the others, shown
// beside its program's main window, in its program's look. Its show, close and
// activation handlers run through the action guard; `Czystka` is the hidden
// button bound to its clear action.
//
// The keyboard: the field that has the focus when the window becomes active has its
// text selected, Enter in any of its fields presses its action button, Escape gives
// the keyboard back to the main window, F1 opens the window's own help page.
//
// Every module window has the "Jak?" control and the key F2 (see jak.h): its
// result handlers offer the working of what they show through `working()`. The
// control stands in the window's bottom right corner unless the window gives it
// another free place.
#include "look.h"

#include <QWidget>

class QAbstractButton;
class QPushButton;

namespace kalkulin::ui {

class WorkingOffer;

class ModuleWindow : public QWidget {
    Q_OBJECT
public:
    ModuleWindow(const QString& className, const Look& look);

    const Look& look() const { return look_; }

    // The button Enter presses (the window's action button).
    void setActionButton(QAbstractButton* button) { action_ = button; }
    QAbstractButton* actionButton() const { return action_; }
    // The help page F1 opens ("nwd.html").
    void setHelpPage(const QString& page) { helpPage_ = page; }
    QString helpPage() const { return helpPage_; }

    // What the window offers to explain: the working of the result it shows.
    WorkingOffer& working() { return *working_; }
    // The "Jak?" control.
    QAbstractButton* jak() const { return jak_; }
    // Its place unless the window gives it another: the bottom right corner.
    static QRect jakCorner(QSize window);

    // Closes the window and runs its close handler, also when it is hidden already:
    // the window system sends no close event to a window that is not shown.
    void closeWindow();

    // Minimising the main window takes the shown module window along and restoring
    // it brings the window back as it was: neither runs a show or close handler.
    void hideWithHost();
    void showWithHost();

signals:
    // The window was closed, whoever closed it: the host, the pupil or the desktop.
    void closed();

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}
    virtual void FormActivate() {}

    // The hidden "Czystka" button; its click runs `clear`.
    QPushButton* addCzystka(void (ModuleWindow::*clear)());
    // Puts the "Jak?" control at `place` instead of the bottom right corner: in the
    // window, or on an empty part of a panel `on` (in the panel's coordinates).
    void placeJak(const QRect& place, QWidget* on = nullptr);
    template <class W> QPushButton* addCzystka(void (W::*clear)()) {
        return addCzystka(static_cast<void (ModuleWindow::*)()>(clear));
    }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const Look& look_;
    QAbstractButton* action_ = nullptr;
    QString helpPage_;
    WorkingOffer* working_;
    QAbstractButton* jak_;
    bool returning_ = false; // shown again with the host: no show handler
};

} // namespace kalkulin::ui
