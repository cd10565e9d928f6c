#pragma once
// Window tests meet modal windows (the notice, the error box): `whenModal` answers
// the next one from a timer, after reading what it needs from it.
#include <QApplication>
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

} // namespace kalkulin::test
