#pragma once
// What both main windows share: the launchers, the status bar whose panel 0
// receives notices, the notice itself, and the switching protocol for module windows.
//
// Switching: the host keeps the current module and the current launcher. A module
// launcher closes the current module (its close handler runs), enables the
// previous launcher, places the new module at the host's frame position
// + (125, 50), shows it and disables its own launcher. A sub-launcher opens its
// module the same way but leaves every launcher and the current launcher as they
// are. The follow timer places the current module there every 100 ms.
//
// A launcher is bound to a factory: its module window is made the first time it is
// needed, so start-up makes only the main window. The current module may be one not
// made yet; closing it makes it and runs its close handler like any other's.
//
// Where the program cannot place its own windows (Wayland), each module window is
// made a part of the main window, at that same place over its picture.
//
// However a module window is closed — by the host or by the desktop (Alt+F4) —
// the current launcher is enabled again. Minimising the host
// takes the shown module window along; restoring it brings the window back.
//
// A trainer (the drill, the quiz) is a window of its own that the main window
// gives way to: its launcher hides the host, closes the current module and shows
// the trainer, made on first use, with the launcher disabled. However the trainer
// is closed — its own exit, its close button, the desktop — the host comes back,
// shown (its show step runs), raised and active, with the launcher enabled.
#include "ModuleWindow.h"
#include "lazy.h"
#include "look.h"

#include <QAbstractButton>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <utility>

class QLabel;
class QPushButton;
class QTimer;

namespace kalkulin::ui {

class ColorButton;
class TStop;

// One launcher of a main window's column.
struct LauncherPlace {
    const char* name;    // objectName ("NwdBut")
    const char* caption; // "NWD(x,y)"
    const char* spoken;  // what a screen reader says it opens
    QRect where;         // in the parent's coordinates
    QColor face = {};    // the look's launcher face when not given
};

// A program's main window as data: its name, caption and place, its background
// picture, the status text it starts with and its "?" button. The launchers stand
// on the picture (`HostWindow::background()`); a program adds them and its extras.
struct MainFrame {
    QString name;                // objectName ("TONaturalne")
    QString title;               // the caption ("Kalkulin 1")
    QString picture;             // the background, a resource (":/pictures/naturalne.svg")
    QString startText;           // the status text before anything happens
    std::optional<QPoint> place; // where it starts; centred on the screen the first time without one
    const char* helpName = "";   // the "?" button's objectName ("P1")
    QRect helpPlace;             // and its place on the picture
    QString helpTip;             // and its tooltip
    int statusPanelWidth = 200;
};

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QPoint kModuleOffset{125, 50};
    static constexpr QSize kMainSize{446, 283}; // the main window's client size, status bar included

    HostWindow(const Look& look, int statusPanelWidth);
    // A main window in its frame: fixed size, only a minimise and a close button,
    // the picture, the status text, and the "?" button — which F1 also presses —
    // opening the program's section of the help contents.
    HostWindow(const Look& look, const MainFrame& frame);
    ~HostWindow() override;

    // The background picture of a main window in its frame, and its "?" button.
    QWidget* background() const { return background_; }
    QPushButton* helpButton() const { return help_; }

    // The program's main window: the first host created.
    static HostWindow* main();

    const Look& look() const { return look_; }

    // Panel 0 keeps its width for a short text and widens, up to the whole status
    // bar, for one that does not fit; a text longer than that is set smaller.
    QString statusText() const;
    void setStatusText(const QString& text);
    QLabel* statusPanel() const { return panel0_; }

    // The notice: the message into panel 0, then the modal notice window. The
    // window that was active before gets the focus back afterwards.
    void notice(const QString& message);
    void setNoticeWindow(TStop* stop) { stop_ = stop; }
    TStop* noticeWindow() const { return stop_; }

    // A launcher in the program's look, disabled until it is bound.
    ColorButton* addLauncher(QWidget* parent, const LauncherPlace& place);
    // The launchers made by addLauncher, in the order they were made.
    const QList<ColorButton*>& launcherList() const { return launchers_; }

    // Makes a launcher's module window (hidden); called once, when it is first needed.
    using ModuleFactory = std::function<ModuleWindow*()>;
    // Makes a trainer's window (hidden); called once, when it is first needed.
    using WindowFactory = std::function<QWidget*()>;

    // Binds a launcher to its module window and enables it; unbound launchers stay disabled.
    void bindLauncher(QAbstractButton* launcher, ModuleFactory make);
    void bindLauncher(QAbstractButton* launcher, ModuleWindow* module);
    // Binds a launcher to a window of class W made on first use; returns that window.
    template <class W> Lazy<W> bindLauncher(QAbstractButton* launcher) {
        bindLauncher(launcher, [] { return new W; });
        return lazyModule(launcher).template as<W>();
    }
    template <class W> Lazy<W> bindSubLauncher(QAbstractButton* launcher) {
        bindSubLauncher(launcher, [] { return new W; });
        return lazyModule(launcher).template as<W>();
    }
    // Binds a sub-launcher: it opens its module without becoming the current
    // launcher and is never disabled.
    void bindSubLauncher(QAbstractButton* launcher, ModuleFactory make);
    void bindSubLauncher(QAbstractButton* launcher, ModuleWindow* module);
    // The launcher's module window, made now if it was not yet; nullptr for an unbound one.
    ModuleWindow* moduleOf(QAbstractButton* launcher) const;
    // The launcher's module window if it is made already, else nullptr.
    ModuleWindow* madeModuleOf(QAbstractButton* launcher) const;
    // The launcher's module window, made when it is first read; empty for an unbound one.
    Lazy<ModuleWindow> lazyModule(QAbstractButton* launcher) const { return modules_.value(launcher); }

    // Binds a launcher to its trainer and enables it.
    void bindTrainer(QAbstractButton* launcher, WindowFactory make);
    // The launcher's trainer, made when it is first read; empty for an unbound one.
    Lazy<QWidget> trainerOf(QAbstractButton* launcher) const { return trainers_.value(launcher); }

    // The current module, made now if it was not yet.
    ModuleWindow* currentModule() const;
    QAbstractButton* currentLauncher() const { return currentLauncher_; }

    // The host-shown step: new references, nothing shown or disabled. The second
    // form names the module by its launcher and does not make it.
    void resetModules(ModuleWindow* module, QAbstractButton* launcher);
    void resetModules(QAbstractButton* moduleLauncher, QAbstractButton* launcher);
    // A module launcher pressed.
    void launch(QAbstractButton* launcher);
    // A sub-launcher pressed.
    void launchSub(QAbstractButton* launcher);
    // Closes the current module (its close handler runs, also when it is hidden)
    // and enables the current launcher.
    void closeCurrent();
    // Leaving for a window of its own (the drill, the quiz): hide the host, close
    // the current module, enable the current launcher and make `launcher` current.
    void leaveFor(QAbstractButton* launcher);
    // A trainer's launcher pressed: leave for it and show it.
    void launchTrainer(QAbstractButton* launcher);
    // The follow step: the current module at the host's frame position + (125, 50).
    void placeCurrentModule();
    // Escape in a module window: the keyboard goes back to the launchers, to the
    // one it left (or the next one that can take it).
    void takeKeyboardBack();

    QTimer* followTimer() const { return timer_; }

signals:
    // A launcher bound here was pressed and its window is shown.
    void launched(QAbstractButton* launcher);

protected:
    // Runs each time the program shows the host (not when the desktop restores it).
    virtual void FormShow() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind(QAbstractButton* launcher, ModuleFactory make, void (HostWindow::*press)(QAbstractButton*));
    void watch(ModuleWindow* module);
    void trainerClosed(QAbstractButton* launcher);
    void openModule(ModuleWindow* module);
    void fitStatusPanel();

    const Look& look_;
    QWidget* background_ = nullptr;
    QPushButton* help_ = nullptr;
    bool centreAtFirstShowing_ = false;
    QLabel* panel0_;
    QFont statusFont_;
    int panelWidth_;
    QTimer* timer_;
    TStop* stop_ = nullptr;
    QList<ColorButton*> launchers_;
    QHash<QAbstractButton*, Lazy<ModuleWindow>> modules_;
    QHash<QAbstractButton*, Lazy<QWidget>> trainers_;
    QHash<QObject*, QAbstractButton*> trainerLaunchers_; // each trainer made so far, by its window
    mutable QPointer<ModuleWindow> current_;
    mutable QPointer<QAbstractButton> currentUnmade_; // the current module is this launcher's, not made yet
    QPointer<QAbstractButton> currentLauncher_;
    QPointer<ModuleWindow> hiddenWithHost_;
    QPointer<QWidget> keyboardLeft_; // where the keyboard was before it went into a module inside this window
};

} // namespace kalkulin::ui
