#pragma once
// What both main windows share: the status bar whose panel 0 receives notices,
// the notice itself, and the switching protocol for module windows.
//
// Switching: the host keeps the current module and the current launcher. A module
// launcher closes the current module (its close handler runs), enables the
// previous launcher, places the new module at the host's frame position
// + (125, 50), shows it and disables its own launcher (unless the program keeps
// launchers enabled). The follow timer places the current module there every 100 ms.
#include "ModuleWindow.h"

#include <QAbstractButton>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <string>

class QLabel;
class QTimer;

namespace kalkulin::ui {

class TStop;

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QPoint kModuleOffset{125, 50};

    explicit HostWindow(int statusPanelWidth);
    ~HostWindow() override;

    // The program's main window: the first host created.
    static HostWindow* main();

    QString statusText() const;
    void setStatusText(const QString& text);

    // The notice: the message into panel 0, then the modal notice window. The
    // window that was active before gets the focus back afterwards.
    void notice(const QString& message);
    void setNoticeWindow(TStop* stop) { stop_ = stop; }
    TStop* noticeWindow() const { return stop_; }

    // Binds a launcher to its module window and enables it; unbound launchers stay disabled.
    void bindLauncher(QAbstractButton* launcher, ModuleWindow* module);
    ModuleWindow* moduleOf(QAbstractButton* launcher) const { return modules_.value(launcher); }

    ModuleWindow* currentModule() const { return current_; }
    QAbstractButton* currentLauncher() const { return currentLauncher_; }

    // The host-shown step: new references, nothing shown or disabled.
    void resetModules(ModuleWindow* module, QAbstractButton* launcher);
    // A module launcher pressed.
    void launch(QAbstractButton* launcher);
    // Leaving for a window of its own (the drill, the quiz): hide the host, close
    // the current module, enable the current launcher and make `launcher` current.
    void leaveFor(QAbstractButton* launcher);
    // The follow step: the current module at the host's frame position + (125, 50).
    void placeCurrentModule();

    QTimer* followTimer() const { return timer_; }

protected:
    void setLaunchersStayEnabled(bool stay) { launchersStayEnabled_ = stay; }
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* panel0_;
    QTimer* timer_;
    TStop* stop_ = nullptr;
    QHash<QAbstractButton*, ModuleWindow*> modules_;
    QPointer<ModuleWindow> current_;
    QPointer<QAbstractButton> currentLauncher_;
    bool launchersStayEnabled_ = false;
};

// The notice of the program's main window.
void notice(const QString& message);
inline void notice(const std::string& message) {
    notice(QString::fromStdString(message));
}

} // namespace kalkulin::ui
