/*
 * Builds the module window and runs its life cycle. The constructor sets the tool, frameless and
 * stay-on-top flags, the fixed size and the background from the look, then adds the working offer
 * and the "Jak?" control in its corner. Closing ends in `closed` on both paths: a shown window
 * goes through `closeEvent`, and a hidden one runs the handler straight from `closeWindow`.
 * `showEvent` runs the show handler only for shows the program makes, and not during
 * `showWithHost`. Key presses are sent to the main window, the action button or the help page.
 */
#include "ModuleWindow.h"

#include "HostWindow.h"
#include "guard.h"
#include "help.h"
#include "jak.h"
#include "spoken.h"
#include "working_offer.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace kalkulin::ui {

ModuleWindow::ModuleWindow(const QString& className, const Look& look)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), look_(look) {
    installAccessibility();
    setObjectName(className);
    setFixedSize(look.moduleSize);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, look.moduleBackground);
    setPalette(p);
    // The offer must exist before the control, which is handed a reference to it.
    working_ = new WorkingOffer(this);
    jak_ = addJakControl(this, *working_, jakCorner(look.moduleSize));
}

QRect ModuleWindow::jakCorner(QSize window) {
    // Inside the window's frame, clear of its two-pixel edge.
    const QSize size(36, 18);
    // Worked for a 200×100 window: x = 200 − 36 − 4 = 160 and y = 100 − 18 − 4 = 78, so the 36×18
    // control ends 4 px from the right and bottom edges.
    return QRect(QPoint(window.width() - size.width() - 4, window.height() - size.height() - 4), size);
}

void ModuleWindow::placeJak(const QRect& place, QWidget* on) {
    // With no `on`, or the same parent, the control keeps its parent and only moves.
    if (on && jak_->parentWidget() != on) {
        jak_->setParent(on);
        jak_->show(); // a control given a new parent is hidden until shown again
    }
    jak_->setGeometry(place);
}

QPushButton* ModuleWindow::addCzystka(void (ModuleWindow::*clear)()) {
    auto* czystka = new QPushButton(QStringLiteral("Czystka"), this);
    czystka->setObjectName(QStringLiteral("Czystka"));
    czystka->setFocusPolicy(Qt::NoFocus);
    // Hidden and without focus, it cannot be seen or reached by the keyboard, so it runs `clear`
    // only when something clicks it.
    czystka->hide();
    onClick(czystka, [this, clear] { (this->*clear)(); });
    return czystka;
}

void ModuleWindow::closeWindow() {
    // A shown window goes through close(), whose `closeEvent` runs the handler and emits `closed`
    // once. Running them here as well would run them twice.
    if (isVisible()) {
        close();
        return;
    }
    guarded([this] { FormClose(); });
    emit closed();
}

void ModuleWindow::hideWithHost() {
    hide();
}

void ModuleWindow::showWithHost() {
    // `showEvent` reads the flag while show() runs, so it must be cleared straight afterwards.
    returning_ = true;
    show();
    returning_ = false;
}

void ModuleWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore, and not from the
    // program.
    if (!event->spontaneous() && !returning_) guarded([this] { FormShow(); });
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
    guarded([this] { FormClose(); });
    // A close is never refused, and `closed` follows the handler.
    event->accept();
    emit closed();
}

void ModuleWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only gaining activation counts; losing it does nothing.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    guarded([this] { FormActivate(); });
    // The field that takes the keyboard has its text selected, as after Tab, so
    // that the number typed replaces the one standing there (the default "2").
    // The focus settles only after the activation, so this waits for it.
    QTimer::singleShot(0, this, [this] {
        if (auto* field = qobject_cast<QLineEdit*>(focusWidget());
            field && !field->isReadOnly() && isActiveWindow())
            field->selectAll();
    });
}

void ModuleWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // With no main window shown, Escape falls through to the default handling.
        if (HostWindow* host = HostWindow::main(); host && host->isVisible()) {
            host->activateWindow();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A disabled or hidden action button lets Enter pass on.
        if (action_ && action_->isEnabled() && action_->isVisible()) {
            action_->click();
            return;
        }
        break;
    case Qt::Key_F1:
        if (!helpPage_.isEmpty()) {
            ui::helpPage(helpPage_);
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(event);
}

void ModuleWindow::paintEvent(QPaintEvent*) {
    // A borderless window still needs an edge against whatever lies behind it.
    QPainter p(this);
    // A stroked rectangle spans its size plus the pen width, so shrinking by one keeps the right
    // and bottom lines inside the widget.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    // Two nested edges: the inner colour on the top and left, the outer on the bottom and right.
    if (look_.raisedFrame) {
        for (int inset = 0; inset < 2; ++inset) {
            const QRect edge = r.adjusted(inset, inset, -inset, -inset);
            p.setPen(look_.frameInner);
            p.drawLine(edge.topLeft(), edge.topRight());
            p.drawLine(edge.topLeft(), edge.bottomLeft());
            p.setPen(look_.frameOuter);
            p.drawLine(edge.bottomLeft(), edge.bottomRight());
            p.drawLine(edge.topRight(), edge.bottomRight());
        }
        return;
    }
    // Flat frame: an outer ring, with an inner ring one pixel in.
    p.setPen(look_.frameOuter);
    p.drawRect(r);
    p.setPen(look_.frameInner);
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

} // namespace kalkulin::ui
