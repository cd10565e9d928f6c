/*
 * Drops the message silently when the program has no main host window.
 */
#include "notice.h"

#include "HostWindow.h"

namespace kalkulin::ui {

void notice(const QString& message) {
    if (HostWindow* host = HostWindow::main()) host->notice(message);
}

} // namespace kalkulin::ui
