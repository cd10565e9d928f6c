#pragma once
// How the numeral tools read their fields: a text split into its characters (the
// field texts arrive as UTF-8, and a pasted letter such as "ą" is one character,
// not two), and a whole number written with decimal digits only.
#include <cstdint>
#include <string_view>
#include <vector>

namespace kalkulin::numerals {

// The characters of a UTF-8 text, each as the bytes that encode it. A broken
// sequence yields its bytes one by one, so every byte belongs to some character.
std::vector<std::string_view> characters(std::string_view text);

// The strict integer conversion restricted to decimal digits: a pasted blank,
// sign or hexadecimal prefix is refused like any other character, with the
// conversion failure ("'<text>' is not a valid integer value").
std::int32_t digitsToInt(std::string_view text);

} // namespace kalkulin::numerals
