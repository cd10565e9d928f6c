#pragma once
// The notice: what an action says about bad input it checked, into panel 0 of the
// program's main window and then the modal notice window (HostWindow::notice).
#include "common/logic/outcome.h"

#include <QString>
#include <string>
#include <utility>
#include <variant>

namespace kalkulin::ui {

// The notice of the program's main window.
void notice(const QString& message);
inline void notice(const std::string& message) {
    notice(QString::fromStdString(message));
}

// Shows what an action's logic handed back: its notice, or its result through `show`.
template <class Result, class Show> void showOutcome(const Outcome<Result>& outcome, Show&& show) {
    if (const auto* bad = std::get_if<Notice>(&outcome))
        notice(bad->text);
    else
        std::forward<Show>(show)(std::get<Result>(outcome));
}

} // namespace kalkulin::ui
