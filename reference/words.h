#pragma once
// Polish number words read back into the number, for the tests and the fuzz
// target of the words function: a parser written from the grammar of the words,
// not from the tables that make them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kalkulin::words::reference {

// The number written by `words` — words of 0 to 999 999 999 in the nominative,
// single blanks between them, none at either end; the empty text is 0 — or
// nothing when the text breaks the grammar: an unknown word, words out of order
// (hundreds, tens or a teen, units; millions before thousands before the rest),
// "jeden" before "tysiąc" or "milion", or a group word that does not agree with
// its number ("tysiąc" for exactly 1; "tysiące" for a number ending in 2, 3 or 4
// but not in 12, 13 or 14; "tysięcy" for every other; the same for millions).
std::optional<std::int32_t> numberFromWords(std::string_view words);

} // namespace kalkulin::words::reference
