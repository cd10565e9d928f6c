#include "HostWindow.h"

#include "ModuleWindow.h"
#include "StopP.h"
#include "help.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace kalkulin::ui {

namespace {
HostWindow* theMain = nullptr;
}

HostWindow::HostWindow(int statusPanelWidth) {
    if (!theMain) theMain = this;
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("Status"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(19);
    panel0_ = new QLabel(bar);
    panel0_->setObjectName(QStringLiteral("StatusPanel0"));
    panel0_->setFixedWidth(statusPanelWidth);
    panel0_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel0_->setAccessibleName(QStringLiteral("Komunikat"));
    bar->addWidget(panel0_);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &HostWindow::placeCurrentModule);
    timer_->start();
}

HostWindow::~HostWindow() {
    if (theMain == this) theMain = nullptr;
}

HostWindow* HostWindow::main() {
    return theMain;
}

QString HostWindow::statusText() const {
    return panel0_->text();
}

void HostWindow::setStatusText(const QString& text) {
    panel0_->setText(text);
}

void HostWindow::notice(const QString& message) {
    setStatusText(message);
    if (!stop_) return;
    QPointer<QWidget> before = QApplication::activeWindow();
    stop_->exec();
    if (before && before->isVisible()) before->activateWindow();
}

void HostWindow::bindLauncher(QAbstractButton* launcher, ModuleWindow* module) {
    modules_.insert(launcher, module);
    launcher->setEnabled(true);
    connect(launcher, &QAbstractButton::clicked, this, [this, launcher] { launch(launcher); });
}

void HostWindow::resetModules(ModuleWindow* module, QAbstractButton* launcher) {
    current_ = module;
    currentLauncher_ = launcher;
}

void HostWindow::launch(QAbstractButton* launcher) {
    ModuleWindow* module = modules_.value(launcher);
    if (!module) return;
    if (current_) current_->close();
    if (currentLauncher_) currentLauncher_->setEnabled(true);
    current_ = module;
    currentLauncher_ = launcher;
    placeCurrentModule();
    module->show();
    module->raise();
    module->activateWindow();
    if (!launchersStayEnabled_) launcher->setEnabled(false);
}

void HostWindow::leaveFor(QAbstractButton* launcher) {
    hide();
    if (current_) current_->close();
    if (currentLauncher_) currentLauncher_->setEnabled(true);
    currentLauncher_ = launcher;
}

void HostWindow::placeCurrentModule() {
    if (current_) current_->move(frameGeometry().topLeft() + kModuleOffset);
}

void HostWindow::closeEvent(QCloseEvent* event) {
    helpQuit();
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && theMain == this) QApplication::quit();
}

void notice(const QString& message) {
    if (HostWindow* host = HostWindow::main()) host->notice(message);
}

} // namespace kalkulin::ui
