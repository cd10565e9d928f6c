#pragma once
// The shape both trainers' engines share (the drill "Zliczanki", the spelling quiz).
// An engine keeps everything its window shows as one view state and queues the
// one-off requests its operations make (where the keyboard goes, sounds to play).
// Each operation is one thing the pupil or a timer does: it changes the view and
// adds its requests. The window runs an operation, then shows `view()` and carries
// out `takeRequests()` — also when the operation failed halfway, so that what it
// did before failing is shown.
#include <utility>

namespace kalkulin {

// A view together with requests: what a window shows and does after a step.
template <class View, class Requests> struct TrainerScreen {
    View view;
    Requests requests;
};

template <class View, class Requests> class Trainer {
public:
    const View& view() const { return view_; }
    // The requests made since the last call, in the order they were made.
    Requests takeRequests() { return std::exchange(requests_, Requests{}); }

protected:
    View view_;
    Requests requests_;
};

} // namespace kalkulin
