#pragma once
// How the numeral tools read their fields: a text split into its characters (the
// field texts arrive as UTF-8, and a pasted letter such as "ą" is one character,
// not two).
#include <string_view>
#include <vector>

namespace kalkulin::numerals {

// The characters of a UTF-8 text, each as the bytes that encode it. A broken
// sequence yields its bytes one by one, so every byte belongs to some character.
std::vector<std::string_view> characters(std::string_view text);

} // namespace kalkulin::numerals
