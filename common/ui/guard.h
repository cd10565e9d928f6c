#pragma once
// Every window action runs through this guard: a Failure raised by the logic ends
// the action and shows the error box; no exception ever leaves a Qt event handler.
#include "common/logic/failure.h"

#include <QAbstractButton>
#include <QObject>
#include <exception>
#include <string>
#include <utility>

namespace kalkulin::ui {

// The modal error box: error icon, one "OK" button, titled with the application
// title ("Kalkulin 1" or "Kalkulin 2"), the message followed by a full stop.
void showErrorBox(const std::string& message);

template <class Action> void guarded(Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
    } catch (const Failure& failure) {
        showErrorBox(failure.message());
    } catch (const std::exception& other) {
        showErrorBox(other.what());
    }
}

// Binds a button's click to a guarded handler.
template <class Handler> void onClick(QAbstractButton* button, Handler handler) {
    QObject::connect(button, &QAbstractButton::clicked, button, [handler] { guarded(handler); });
}

} // namespace kalkulin::ui
