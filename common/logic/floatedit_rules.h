#pragma once
// The rules of the numeric edit field: which typed characters it admits and
// whether the number in it lies in its range when the focus leaves it.
#include "real.h"

#include <optional>
#include <string>
#include <string_view>

namespace kalkulin {

struct FloatEditRules {
    int digits = 0; // decimal places allowed; 0 = whole numbers only
    Real min = 0;
    Real max = 0; // min == max == 0: no range check
};

// May the character `code` be typed at `cursor` into `text` (with `selected`
// characters from the cursor about to be replaced)? Digits always; "-" only as
// the first character and only when min < 0; "," only when digits > 0 and the
// text has no other. Control codes (Backspace, Tab) pass.
bool floatEditAdmits(const FloatEditRules& rules, std::string_view text, std::size_t cursor,
                     std::size_t selected, int code);

// The hint shown when the focus leaves a field whose text is not a number in
// min..max, e.g. "Wpisz liczbę od 2 do 99999999,9"; nothing when the text is
// empty or in range.
std::optional<std::string> floatEditRangeHint(const FloatEditRules& rules, std::string_view text);

} // namespace kalkulin
