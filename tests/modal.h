#pragma once
// Window tests meet modal windows (the notice, the error box): `whenModal` answers
// the next one from a timer, after reading what it needs from it; `errorBoxOf`
// and `noticeOf` run an action and tell what its error box or notice said.
#include "common/ui/ColorButton.h"
#include "common/ui/HostWindow.h"
#include "common/ui/StopP.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace kalkulin::test {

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
