#pragma once
// What a window action's logic hands back: either the notice text for bad input
// it checks, or its results.
#include <string>
#include <variant>

namespace kalkulin {

struct Notice {
    std::string text;
    bool operator==(const Notice&) const = default;
};

template <class Result> using Outcome = std::variant<Notice, Result>;

} // namespace kalkulin
