#pragma once
// A module window: a small borderless tool window kept above the others, shown
// beside its program's main window. Its show, close and activation handlers run
// through the action guard; `Czystka` is the hidden button bound to its clear action.
#include <QWidget>

class QPushButton;

namespace kalkulin::ui {

class ModuleWindow : public QWidget {
    Q_OBJECT
public:
    ModuleWindow(const QString& className, QSize clientSize);

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}
    virtual void FormActivate() {}

    // The hidden "Czystka" button; its click runs `clear`.
    QPushButton* addCzystka(void (ModuleWindow::*clear)());
    template <class W> QPushButton* addCzystka(void (W::*clear)()) {
        return addCzystka(static_cast<void (ModuleWindow::*)()>(clear));
    }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Escape hands the keyboard back to the main window and its launchers.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kalkulin::ui
