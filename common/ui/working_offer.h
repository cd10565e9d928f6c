#pragma once
// What a tool window offers to explain ("Jak to policzyć?"). A window offers a
// working when it shows a result and withdraws it when the result is cleared; the
// maker runs only when the working is looked at, so a result costs nothing more
// while nobody asks how it was reached.
//
// Every offer belongs to one window. The window's "Jak?" control and its key F2
// are enabled while the offer stands; the one "Jak to policzyć?" window of the
// program follows the offers (see jak.h).
#include "common/logic/working.h"

#include <QObject>
#include <functional>
#include <optional>

class QWidget;

namespace kalkulin::ui {

class WorkingOffer : public QObject {
    Q_OBJECT
public:
    // The offer of `window` (its parent, too).
    explicit WorkingOffer(QWidget* window);
    ~WorkingOffer() override;

    void offer(std::function<kalkulin::Working()> make);
    void withdraw();

    bool offered() const { return static_cast<bool>(make_); }
    // The offered working, made now; none while nothing is offered or when the
    // maker fails (the failure is shown in the error box).
    std::optional<kalkulin::Working> make() const;
    QWidget* window() const { return window_; }

    // The offers of every window, in one place: the "Jak to policzyć?" window
    // listens here.
    class Board;
    static Board& board();

signals:
    // Offered anew (each new result) or withdrawn.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<kalkulin::Working()> make_;
};

class WorkingOffer::Board : public QObject {
    Q_OBJECT
signals:
    // `offer` was offered anew or withdrawn.
    void changed(kalkulin::ui::WorkingOffer* offer);
    // The window of `offer` was opened.
    void opened(kalkulin::ui::WorkingOffer* offer);
};

} // namespace kalkulin::ui
