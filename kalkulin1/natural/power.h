#pragma once
// The power of a natural number in extended precision, and how the power window
// writes it: the base, the exponent smaller and raised after it, then "=" and the value.
#include "common/logic/outcome.h"
#include "common/logic/real.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kalkulin::natural {

// For a base and an exponent not below 0: 1 multiplied by the base, exponent times,
// each product rounded to nearest even (exact while the value stays below 2^64).
// 0 to the power 0 has no value. A value beyond the extended range fails with the
// overflow failure.
std::optional<Real> power(std::int32_t base, std::int32_t exponent);

// Left positions (pixels within the result panel) of the base, exponent and value
// labels, and the caption of the value label.
struct PowerLayout {
    int podstLeft = 0;
    int wyklLeft = 0;
    int wynLeft = 0;
    std::string wynCaption;
    bool operator==(const PowerLayout&) const = default;
};

// Centres "base^exponent=value" in the result panel: the wider the texts, the
// further left the base starts. No value text: " - Brak wartości" at a fixed place.
PowerLayout powerLayout(std::int32_t base, std::int32_t exponent,
                        const std::optional<std::string>& valueText);

inline constexpr const char* kPotegaNotice = "Wpisz poprawnie liczby!";

struct PowerLines {
    std::string podst; // the base written afresh from the number ("0007" → "7")
    std::string wykl;  // the exponent, likewise
    PowerLayout layout;
    bool operator==(const PowerLines&) const = default;
};

// The action of "Badaj" on the base and exponent texts: the notice for an empty
// text; a text that is not a natural number throws the conversion failure.
Outcome<PowerLines> powerAction(const std::string& base, const std::string& exponent);

} // namespace kalkulin::natural
