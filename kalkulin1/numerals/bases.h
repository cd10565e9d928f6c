#pragma once
// Positional systems: a number written in one base (2 to 10, or 16) rewritten in
// another. The check of the three field texts, the conversion, and the key
// filters of the positional-base window.
#include "common/logic/outcome.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalkulin::numerals {

inline constexpr const char* kEnterData = "Wpisz dane";
inline constexpr const char* kAllowedBases = "Podstawy muszą należeć do zbioru [2..10,16]";
inline constexpr const char* kSevenDigits = "Przy podstawie 16 możesz podać liczbę co najwyżej 7-cyfrową";

// "W systemie o podstawie <base as typed> nie ma cyfry <character>".
std::string noSuchDigitMessage(std::string_view baseText, std::string_view character);

// Key filter of the number field: codes 7 and 8, "0"-"9", "A"-"F" and "a"-"f"
// (the field itself shows and keeps letters in upper case). The two base fields
// take digitKeyFilter2.
int numberDigitKeyFilter(int code);

bool isAllowedBase(std::int32_t base);

// "0"-"9" are 0 to 9, "A"-"F" 10 to 15; any other character throws the
// conversion failure for that character alone.
int digitValue(std::string_view character);

// The check of the number, the source base and the target base, as typed. Its
// steps, each stopping at its first message: any text empty ("Wpisz dane"); the
// source base, then the target base, outside 2..10 and 16; the first character of
// the number that is no digit of the source base. Then, whatever came before, a
// number of more than seven characters with the source base "16" gets the
// seven-digit message instead. Nothing when all is well. A base or a character
// that is not a digit at all throws the conversion failure.
std::optional<std::string> baseCheck(std::string_view number, std::string_view source,
                                     std::string_view target);

// The digits of `number` (digits of base `source`) in base `target`, without
// leading zeros ("0" for zero). Exact for a text of any length: the digits are
// divided by the target base one after another, so no place weight or value
// is ever held in a machine word.
std::string convertNumber(std::string_view number, int source, int target);

// The action of "Zamień": the check's message as a notice, or the converted digits.
Outcome<std::string> convertAction(std::string_view number, std::string_view source, std::string_view target);

} // namespace kalkulin::numerals
