#pragma once
// A window made the first time it is asked for, so that start-up makes only what the
// first window needs. Copies share the one window.
#include <functional>
#include <memory>
#include <utility>

namespace kalkulin::ui {

template <class W> class Lazy {
public:
    Lazy() = default;
    explicit Lazy(std::function<W*()> make) : state_(std::make_shared<State>(State{std::move(make)})) {}

    W* get() const {
        if (!state_) return nullptr;
        if (!state_->window) state_->window = state_->make();
        return state_->window;
    }
    operator W*() const { return get(); }
    W* operator->() const { return get(); }
    // Made already, without making it.
    bool made() const { return state_ && state_->window; }

private:
    struct State {
        std::function<W*()> make;
        W* window = nullptr;
    };
    std::shared_ptr<State> state_;
};

} // namespace kalkulin::ui
