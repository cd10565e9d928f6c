#pragma once
// What the window tests share: typing as the pupil types, where a module window
// stands, what a screen reader hears, and the modal windows (the notice, the
// error box) — `whenModal` answers the next one from a timer, after reading what
// it needs from it; `errorBoxOf` and `noticeOf` run an action and tell what its
// error box or notice said.
#include "common/ui/ColorButton.h"
#include "common/ui/HostWindow.h"
#include "common/ui/StopP.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>

namespace kalkulin::test {

// Empties the field and types `keys` into it, key by key (so the key filters run).
inline void type(QLineEdit* field, const QString& keys) {
    field->clear();
    QTest::keyClicks(field, keys);
}

// Shows the main window and waits until it is on the screen.
[[nodiscard]] inline bool showAndWait(QWidget* host) {
    host->show();
    return QTest::qWaitForWindowExposed(host);
}

// A module window's place: beside the main window's frame, 125 right and 50 down.
inline QPoint besideHost(const QWidget* host) {
    return host->frameGeometry().topLeft() + QPoint(125, 50);
}

// What a screen reader hears as the widget's name, and its value where it has one.
inline QString spokenName(QObject* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}
inline QVariant spokenValue(QObject* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface && iface->valueInterface() ? iface->valueInterface()->currentValue() : QVariant();
}

inline void whenModal(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    poll->start();
}

struct ErrorBoxSeen {
    QString title; // null when no error box was shown
    QString text;
    bool critical = false;
};

// Runs `action` and answers the error box it shows with "OK".
inline ErrorBoxSeen errorBoxOf(const std::function<void()>& action) {
    ErrorBoxSeen seen;
    whenModal([&seen](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen = {box->windowTitle(), box->text(), box->icon() == QMessageBox::Critical};
            box->accept();
        } else {
            modal->close();
        }
    });
    action();
    return seen;
}

// Runs `action` and presses "Ok" on the notice it shows: the message that stood in
// the status bar meanwhile (null when no notice came).
inline QString noticeOf(ui::HostWindow* host, const std::function<void()>& action) {
    QString seen;
    whenModal([&seen, host](QWidget* modal) {
        if (modal == host->noticeWindow()) {
            seen = host->statusText();
            host->noticeWindow()->ColorButton1->click();
        } else {
            modal->close();
        }
    });
    action();
    return seen;
}

} // namespace kalkulin::test
