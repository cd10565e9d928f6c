/*
 * Keeps one window's working maker and runs it, guarded, only when asked; each offer, withdrawal
 * and program-made show of the window is reported on the shared board.
 */
#include "working_offer.h"

#include "guard.h"

#include <QEvent>
#include <QWidget>

namespace kalkulin::ui {

WorkingOffer::WorkingOffer(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

WorkingOffer::~WorkingOffer() = default;

WorkingOffer::Board& WorkingOffer::board() {
    // Made on first use and never deleted, so it outlives every offer.
    static auto* theBoard = new Board;
    return *theBoard;
}

void WorkingOffer::offer(std::function<kalkulin::Working()> make) {
    make_ = std::move(make);
    emit changed();
    emit board().changed(this);
}

void WorkingOffer::withdraw() {
    // Withdrawing twice emits nothing the second time.
    if (!make_) return;
    make_ = nullptr;
    emit changed();
    emit board().changed(this);
}

std::optional<kalkulin::Working> WorkingOffer::make() const {
    if (!make_) return std::nullopt;
    std::optional<kalkulin::Working> made;
    guarded([&] { made = make_(); });
    return made;
}

bool WorkingOffer::eventFilter(QObject* watched, QEvent* event) {
    // Spontaneous shows, which come from the window system rather than the program, are not
    // reported as an opening.
    if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous())
        emit board().opened(this);
    // False lets the window handle every event as usual.
    return false;
}

} // namespace kalkulin::ui
