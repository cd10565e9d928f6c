/*
 * Runs the main window: a picture background, launcher buttons, a "?" help button and a status
 * panel. Each launcher is bound either to a module window, made on first use through Lazy, or to a
 * separate trainer window. One module is current at a time, and a 100 ms timer keeps it at
 * kModuleOffset from the host's frame. Launching a module closes the current one first and
 * disables its launcher until it closes. Launching a trainer hides the host until the trainer is
 * hidden by the program, which the event filter sees.
 */
#include "HostWindow.h"

#include "ColorButton.h"
#include "ModuleWindow.h"
#include "StopP.h"
#include "SvgPicture.h"
#include "controls.h"
#include "desktop.h"
#include "help.h"
#include "spoken.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>

namespace kalkulin::ui {

namespace {
// The first HostWindow made. It is cleared by that window's destructor, so main() can return null.
HostWindow* theMain = nullptr;
constexpr int kPanelMargins = 8; // the panel's frame and the room on both sides of its text
} // namespace

// Only the first host becomes theMain, and only its closing quits the program.
HostWindow::HostWindow(const Look& look, int statusPanelWidth) : look_(look), panelWidth_(statusPanelWidth) {
    if (!theMain) theMain = this;
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("Status"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(19);
    panel0_ = new QLabel(bar);
    panel0_->setObjectName(QStringLiteral("StatusPanel0"));
    panel0_->setFixedWidth(statusPanelWidth);
    panel0_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont text = panel0_->font();
    text.setPixelSize(12);
    panel0_->setFont(text);
    // statusFont_ keeps the full size, so fitStatusPanel can grow the text back after shrinking
    // it.
    statusFont_ = text;
    speakAs(panel0_, QStringLiteral("Komunikat"), Heard::Never); // a notice is heard from its window
    bar->addWidget(panel0_);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(100);
    // The timer runs all the time, so the current module follows the host when it is moved.
    connect(timer_, &QTimer::timeout, this, &HostWindow::placeCurrentModule);
    timer_->start();
}

HostWindow::HostWindow(const Look& look, const MainFrame& frame) : HostWindow(look, frame.statusPanelWidth) {
    setObjectName(frame.name);
    setWindowTitle(frame.title);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kMainSize);
    // Without a given place, the window is centred when it is first shown (see showEvent).
    if (frame.place)
        move(*frame.place);
    else
        centreAtFirstShowing_ = true;
    setStatusText(frame.startText);

    auto* picture = new SvgPicture(frame.picture, this);
    picture->setObjectName(QStringLiteral("Image1"));
    // The picture's height leaves room for the status bar, whose height is fixed above.
    picture->setFixedSize(kMainSize.width(), kMainSize.height() - statusBar()->height());
    setCentralWidget(picture);
    background_ = picture;

    help_ = new QPushButton(QStringLiteral("?"), picture);
    help_->setObjectName(QLatin1String(frame.helpName));
    help_->setGeometry(frame.helpPlace);
    help_->setFocusPolicy(Qt::TabFocus); // last in the Tab order; a click leaves the focus where it is
    help_->setAutoDefault(true);         // Enter presses it, as it presses a launcher
    help_->setToolTip(frame.helpTip);
    help_->setAccessibleName(QStringLiteral("Pomoc"));
    QFont bold = help_->font();
    bold.setBold(true);
    help_->setFont(bold);
    connect(help_, &QPushButton::clicked, this, [] { helpContents(); });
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
    fitStatusPanel();
}

// With a 640 px window, a 200 px panel and text 150 px wide, needed is 158 and the panel stays 200
// wide. With text 700 px wide, needed is 708 and is over room (636), so the font shrinks and the
// panel becomes 636 wide.
void HostWindow::fitStatusPanel() {
    const QString text = panel0_->text();
    const int room = width() - 4; // the status bar's own margins
    QFont font = statusFont_;
    const int needed = QFontMetrics(font).horizontalAdvance(text) + kPanelMargins;
    if (needed > room) font = fittedFont(font, text, room - kPanelMargins);
    panel0_->setFont(font);
    panel0_->setFixedWidth(std::clamp(needed, panelWidth_, std::max(panelWidth_, room)));
}

void HostWindow::notice(const QString& message) {
    setStatusText(message);
    // The status text is always set. Only with a stop_ dialog does the notice wait for it to be
    // closed.
    if (!stop_) return;
    QPointer<QWidget> before = QApplication::activeWindow();
    stop_->exec();
    // Activation goes back to the window that was active before the modal dialog, if it still
    // exists and is shown.
    if (before && before->isVisible()) before->activateWindow();
}

// Launchers keep their creation order in launchers_. That order decides where the keyboard starts
// in showEvent and where it goes next in takeKeyboardBack.
ColorButton* HostWindow::addLauncher(QWidget* parent, const LauncherPlace& place) {
    auto* button = new ColorButton(QString::fromUtf8(place.caption), parent);
    button->setObjectName(QLatin1String(place.name));
    button->setAccessibleName(QString::fromUtf8(place.spoken));
    button->setTextColor(look_.launcherText);
    button->setBold(true);
    button->setFaceColor(place.face.isValid() ? place.face : look_.launcherFace);
    button->setGeometry(place.where);
    button->setEnabled(false); // until its window is bound
    launchers_.append(button);
    return button;
}

void HostWindow::watch(ModuleWindow* module) {
    // Each module window has one launcher, so it is watched once.
    connect(module, &ModuleWindow::closed, this, [this, module] {
        if (module == current_ && currentLauncher_) currentLauncher_->setEnabled(true);
    });
}

// Nothing is made at bind time: the factory runs on the first moduleOf for this launcher. `press`
// chooses launch or launchSub for the click.
void HostWindow::bind(QAbstractButton* launcher, ModuleFactory make,
                      void (HostWindow::*press)(QAbstractButton*)) {
    modules_.insert(launcher, Lazy<ModuleWindow>([this, make = std::move(make)] {
                        ModuleWindow* module = make();
                        if (!placesOwnWindows()) module->embedIn(this);
                        watch(module);
                        return module;
                    }));
    launcher->setEnabled(true);
    connect(launcher, &QAbstractButton::clicked, this, [this, launcher, press] { (this->*press)(launcher); });
}

void HostWindow::bindLauncher(QAbstractButton* launcher, ModuleFactory make) {
    bind(launcher, std::move(make), &HostWindow::launch);
}

// Calling moduleOf at once runs the factory, so an existing module is embedded and watched at bind
// time.
void HostWindow::bindLauncher(QAbstractButton* launcher, ModuleWindow* module) {
    bindLauncher(launcher, [module] { return module; });
    moduleOf(launcher);
}

void HostWindow::bindSubLauncher(QAbstractButton* launcher, ModuleFactory make) {
    bind(launcher, std::move(make), &HostWindow::launchSub);
}

void HostWindow::bindSubLauncher(QAbstractButton* launcher, ModuleWindow* module) {
    bindSubLauncher(launcher, [module] { return module; });
    moduleOf(launcher);
}

ModuleWindow* HostWindow::madeModuleOf(QAbstractButton* launcher) const {
    // Returns null for a module not made yet, and does not make it, unlike moduleOf.
    return modules_.value(launcher).ifMade();
}

ModuleWindow* HostWindow::moduleOf(QAbstractButton* launcher) const {
    return modules_.value(launcher).get();
}

void HostWindow::bindTrainer(QAbstractButton* launcher, WindowFactory make) {
    // The trainer is made on its first launch. It is mapped back to its launcher so the event
    // filter can find the button, and the mapping is dropped when the trainer is destroyed.
    trainers_.insert(launcher, Lazy<QWidget>([this, launcher, make = std::move(make)] {
                         QWidget* trainer = make();
                         trainer->setAttribute(Qt::WA_QuitOnClose, false); // only the host ends the program
                         trainerLaunchers_.insert(trainer, launcher);
                         connect(trainer, &QObject::destroyed, this,
                                 [this, trainer] { trainerLaunchers_.remove(trainer); });
                         trainer->installEventFilter(this);
                         return trainer;
                     }));
    launcher->setEnabled(true);
    connect(launcher, &QAbstractButton::clicked, this, [this, launcher] { launchTrainer(launcher); });
}

// Declared const but may make the module: a current module set through resetModules while still
// unmade is made on this first call.
ModuleWindow* HostWindow::currentModule() const {
    if (currentUnmade_) {
        current_ = moduleOf(currentUnmade_);
        currentUnmade_ = nullptr;
    }
    return current_;
}

void HostWindow::resetModules(ModuleWindow* module, QAbstractButton* launcher) {
    current_ = module;
    currentUnmade_ = nullptr;
    currentLauncher_ = launcher;
}

void HostWindow::resetModules(QAbstractButton* moduleLauncher, QAbstractButton* launcher) {
    current_ = madeModuleOf(moduleLauncher);
    // The module is left unmade; currentModule() makes it when it is first needed.
    currentUnmade_ = current_ ? nullptr : moduleLauncher;
    currentLauncher_ = launcher;
}

void HostWindow::closeCurrent() {
    // A module not made yet is made here, so that its close handler runs as for any other.
    if (ModuleWindow* module = currentModule()) module->closeWindow();
    if (currentLauncher_) currentLauncher_->setEnabled(true);
}

void HostWindow::openModule(ModuleWindow* module) {
    current_ = module;
    currentUnmade_ = nullptr;
    placeCurrentModule();
    // The focus is remembered only when it lies outside an embedded module, so takeKeyboardBack
    // can return to it later.
    if (QWidget* focus = focusWidget(); focus && !module->isAncestorOf(focus) && !module->isWindow())
        keyboardLeft_ = focus;
    module->show();
    module->takeKeyboard();
}

void HostWindow::takeKeyboardBack() {
    activateWindow();
    // This acts only when an embedded current module holds the focus; otherwise the focus is left
    // where it is.
    if (!current_ || current_->isWindow() || !current_->isAncestorOf(focusWidget())) return;
    // The launcher the keyboard left is disabled now, as its window is open: the
    // next one takes it, as when a focused button is disabled.
    QWidget* target = keyboardLeft_;
    const auto takes = [](const QWidget* w) { return w && w->isVisible() && w->isEnabled(); };
    if (!takes(target)) {
        // The search starts after the launcher the keyboard left and wraps around. With four
        // launchers and index 1 left, it tries 2, 3, 0 and then 1. A target that is not a launcher
        // gives -1, so the search starts after index 0.
        const qsizetype from = std::max<qsizetype>(0, launchers_.indexOf(target));
        target = nullptr;
        for (qsizetype i = 1; i <= launchers_.size() && !target; ++i)
            if (QWidget* next = launchers_.at((from + i) % launchers_.size()); takes(next)) target = next;
    }
    if (target) target->setFocus(Qt::OtherFocusReason);
}

// The current module is closed before the new one is made: windows come into being
// in the order the pupil needs them.
void HostWindow::launch(QAbstractButton* launcher) {
    // A launcher that was never bound does nothing.
    if (!modules_.contains(launcher)) return;
    closeCurrent();
    currentLauncher_ = launcher;
    openModule(moduleOf(launcher));
    // Disabled after opening, so the open module cannot be launched again. watch() and
    // closeCurrent enable it again.
    launcher->setEnabled(false);
    emit launched(launcher);
}

void HostWindow::launchSub(QAbstractButton* launcher) {
    if (!modules_.contains(launcher)) return;
    // The sub-module replaces the current module, but currentLauncher_ is left as it is, so that
    // launcher stays disabled.
    if (ModuleWindow* current = currentModule()) current->closeWindow();
    openModule(moduleOf(launcher));
    emit launched(launcher);
}

void HostWindow::leaveFor(QAbstractButton* launcher) {
    // The host hides before the current module closes, and that module's launcher is enabled
    // again.
    hide();
    closeCurrent();
    currentLauncher_ = launcher;
}

void HostWindow::launchTrainer(QAbstractButton* launcher) {
    if (!trainers_.contains(launcher)) return;
    leaveFor(launcher);
    launcher->setEnabled(false);
    // The trainer is shown only after the host has hidden.
    if (QWidget* trainer = trainers_.value(launcher).get()) trainer->show();
    emit launched(launcher);
}

void HostWindow::trainerClosed(QAbstractButton* launcher) {
    // The host comes back to the front and the trainer's launcher can be pressed again.
    show();
    raise();
    activateWindow();
    launcher->setEnabled(true);
}

bool HostWindow::eventFilter(QObject* watched, QEvent* event) {
    // A trainer hidden by the program (closed), not by the desktop (minimised).
    if (event->type() == QEvent::Hide && !event->spontaneous() && !QCoreApplication::closingDown())
        if (QAbstractButton* launcher = trainerLaunchers_.value(watched)) trainerClosed(launcher);
    // The event is never stopped here: the trainer still handles its own hide.
    return QMainWindow::eventFilter(watched, event);
}

void HostWindow::placeCurrentModule() {
    if (!current_) return;
    const QPoint place = framePosition(this) + kModuleOffset;
    // A top-level module is moved in screen coordinates; an embedded one is moved in the host's
    // own coordinates.
    current_->move(current_->isWindow() ? place : mapFromGlobal(place));
}

void HostWindow::showEvent(QShowEvent* event) {
    // Centred on the screen the first time; afterwards where the pupil left it.
    if (centreAtFirstShowing_ && !event->spontaneous()) {
        centreOnScreen(this);
        centreAtFirstShowing_ = false;
    }
    QMainWindow::showEvent(event);
    // FormShow runs for program shows only, not when the desktop restores the window.
    if (!event->spontaneous()) FormShow();
    // The keyboard starts on the first launcher, not on "?": made before the
    // launchers, "?" comes first in the window's focus chain, so in the Tab round
    // from the first launcher it comes last.
    if (!focusWidget() || focusWidget() == help_)
        for (QAbstractButton* launcher : launchers_)
            if (launcher->isEnabled() && launcher->isVisibleTo(this)) {
                launcher->setFocus(Qt::OtherFocusReason);
                break;
            }
}

void HostWindow::keyPressEvent(QKeyEvent* event) {
    // F1 opens help only in a host built from a MainFrame, the only one that has the "?" button.
    if (help_ && event->key() == Qt::Key_F1) {
        helpContents();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void HostWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // Minimising hides the visible current module with the host. On restore it is shown again only
    // if it is still the current one.
    if (isMinimized()) {
        if (current_ && current_->isVisible()) {
            hiddenWithHost_ = current_;
            current_->hideWithHost();
        }
    } else if (hiddenWithHost_) {
        if (hiddenWithHost_ == current_) hiddenWithHost_->showWithHost();
        hiddenWithHost_ = nullptr;
    }
}

void HostWindow::closeEvent(QCloseEvent* event) {
    helpQuit();
    QMainWindow::closeEvent(event);
    // Only the main host quits the program; trainers do not, since their WA_QuitOnClose is off.
    if (event->isAccepted() && theMain == this) QApplication::quit();
}

} // namespace kalkulin::ui
