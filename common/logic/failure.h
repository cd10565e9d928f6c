#pragma once
// The one failure that ends a window action: it carries the exact message the
// error box shows (without the final full stop). Logic throws it, never catches it;
// the action guard of the windows turns it into the error box.
#include <stdexcept>
#include <string>

namespace kalkulin {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message), message_(message) {}
    // The whole message, even where a pasted text brought a NUL character into it.
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// The messages of the arithmetic failures.
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kOverflow = "Floating point overflow";

} // namespace kalkulin
