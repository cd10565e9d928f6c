#pragma once
// A window made the first time it is asked for, so that start-up makes only what the
// first window needs. Copies share the one window, and so does a copy seen as a
// class derived from W (`as<T>()`): the host keeps a launcher's window as a
// `Lazy<ModuleWindow>`, the program's list of windows the same one as its own class.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace kalkulin::ui {

namespace detail {
struct LazyState {
    std::function<QWidget*()> make;
    QPointer<QWidget> window;
};
} // namespace detail

template <class W> class Lazy {
public:
    Lazy() = default;
    template <class Make>
    requires std::is_invocable_v<Make&>
    explicit Lazy(Make make)
        : state_(std::make_shared<State>(
              State{[make = std::move(make)]() mutable -> QWidget* { return make(); }, {}})) {}

    W* get() const {
        if (!state_) return nullptr;
        if (!state_->window) state_->window = state_->make();
        return static_cast<W*>(state_->window.data());
    }
    operator W*() const { return get(); }
    W* operator->() const { return get(); }
    // Made already, without making it.
    bool made() const { return state_ && state_->window; }
    // The window if it is made already, else nullptr.
    W* ifMade() const { return made() ? static_cast<W*>(state_->window.data()) : nullptr; }

    // The same window, seen as its own class.
    template <class T> Lazy<T> as() const {
        Lazy<T> seen;
        seen.state_ = state_;
        return seen;
    }

private:
    template <class> friend class Lazy;
    using State = detail::LazyState;
    std::shared_ptr<State> state_;
};

} // namespace kalkulin::ui
