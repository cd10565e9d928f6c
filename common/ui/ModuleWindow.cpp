#include "ModuleWindow.h"

#include "HostWindow.h"
#include "guard.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

namespace kalkulin::ui {

ModuleWindow::ModuleWindow(const QString& className, QSize clientSize)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(className);
    setFixedSize(clientSize);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(236, 226, 206));
    setPalette(p);
}

QPushButton* ModuleWindow::addCzystka(void (ModuleWindow::*clear)()) {
    auto* czystka = new QPushButton(QStringLiteral("Czystka"), this);
    czystka->setObjectName(QStringLiteral("Czystka"));
    czystka->setFocusPolicy(Qt::NoFocus);
    czystka->hide();
    onClick(czystka, [this, clear] { (this->*clear)(); });
    return czystka;
}

void ModuleWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) guarded([this] { FormShow(); });
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
    guarded([this] { FormClose(); });
    event->accept();
}

void ModuleWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) guarded([this] { FormActivate(); });
}

void ModuleWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (HostWindow* host = HostWindow::main(); host && host->isVisible()) {
            host->activateWindow();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void ModuleWindow::paintEvent(QPaintEvent*) {
    // A borderless window still needs an edge against whatever lies behind it.
    QPainter p(this);
    p.setPen(QColor(128, 64, 64));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(QColor(255, 255, 255));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace kalkulin::ui
