#pragma once
// The number in a field that holds a natural number.
#include <cstdint>
#include <string_view>

namespace kalkulin::natural {

// The digits-only text of a field as a whole number. The key filter lets only
// digits in, so anything else arrived by pasting: a sign, a blank or a letter is
// refused with the conversion failure report, as is a value beyond the 32-bit range.
std::int32_t naturalFieldValue(std::string_view text);

} // namespace kalkulin::natural
