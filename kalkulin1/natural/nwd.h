#pragma once
// The two result lines of the GCD/LCM window.
#include "common/logic/outcome.h"

#include <string>

namespace kalkulin::natural {

inline constexpr const char* kNwdNotice = "Wpisz liczby większe od 0";

struct NwdLines {
    std::string nwd; // "NWD(12,18)=6"
    std::string nww; // "NWW(12,18)=36"
    bool operator==(const NwdLines&) const = default;
};

// The action of "Znajdź NWW i NWD" on the two field texts: the notice for an
// empty field or a number not above 0; the lines echoing the texts as typed.
// A text that is not a whole number throws the conversion failure.
Outcome<NwdLines> nwdAction(const std::string& first, const std::string& second);

} // namespace kalkulin::natural
