/*
 * Checks the three field texts of the positional-base window and rewrites a number from one base
 * to another. convertAction runs baseCheck first and converts only when it returns nothing, so
 * convertNumber sees only digits below the source base and bases from the allowed set. digitValue
 * serves both steps, and any character that is no digit at all throws rather than giving a
 * message.
 */
#include "bases.h"

#include "fieldtext.h"

#include "common/logic/failure.h"
#include "common/logic/numtext.h"

#include <algorithm>
#include <vector>

namespace kalkulin::numerals {

namespace {

bool isDigitCode(int code) {
    return code >= '0' && code <= '9';
}

// Maps 0..15 to "0"-"9" and "A"-"F", for example 11 to "B". Remainders stay below the target base,
// which is at most 16, so no other value reaches it.
char digitChar(int value) {
    return static_cast<char>(value < 10 ? '0' + value : 'A' + (value - 10));
}

} // namespace

std::string noSuchDigitMessage(std::string_view baseText, std::string_view character) {
    return "W systemie o podstawie " + std::string(baseText) + " nie ma cyfry " + std::string(character);
}

// An accepted code comes back unchanged and anything else comes back as 0. Lower-case hex letters
// keep their case here.
int numberDigitKeyFilter(int code) {
    const bool hexLetter = (code >= 'A' && code <= 'F') || (code >= 'a' && code <= 'f');
    return code == 7 || code == 8 || isDigitCode(code) || hexLetter ? code : 0;
}

bool isAllowedBase(std::int32_t base) {
    return (base >= 2 && base <= 10) || base == 16;
}

// Only a one-byte character can be a digit. Lower-case "a"-"f" are not accepted here, so they
// throw like any other character.
int digitValue(std::string_view character) {
    if (character.size() == 1) {
        const char c = character.front();
        if (isDigitCode(c)) return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    }
    throw Failure(invalidIntegerMessage(character));
}

std::optional<std::string> baseCheck(std::string_view number, std::string_view source,
                                     std::string_view target) {
    std::optional<std::string> message;
    if (number.empty() || source.empty() || target.empty()) {
        message = kEnterData;
    } else if (!isAllowedBase(digitsToInt(source)) || !isAllowedBase(digitsToInt(target))) {
        message = kAllowedBases;
    } else {
        const int base = digitsToInt(source);
        // Stops at the first offending character. With number "129" and source "8", "9" has value
        // 9, which is at least 8, so the message names "9".
        for (std::string_view character : characters(number)) {
            if (digitValue(character) >= base) {
                message = noSuchDigitMessage(source, character);
                break;
            }
        }
    }
    // Counts characters, so leading zeros count too: "00000001" with source "16" is eight
    // characters and gets this message.
    if (characters(number).size() > 7 && source == "16") message = kSevenDigits;
    return message;
}

// Long division of a digit list. For "255" from 10 to 16, the first pass divides 2, 25 and 95 by
// 16, leaving remainder 15 ("F") and quotient [1,5]. The second pass divides 1 and then 15,
// leaving remainder 15 and an empty quotient. The result is "FF". Because remainder*source+digit
// stays below 16*16+16, it fits in an int.
std::string convertNumber(std::string_view number, int source, int target) {
    std::vector<int> digits; // most significant first, without leading zeros
    for (std::string_view character : characters(number)) {
        const int value = digitValue(character);
        if (!digits.empty() || value != 0) digits.push_back(value);
    }
    std::string result; // least significant first until the end
    while (!digits.empty()) {
        std::vector<int> quotient;
        int remainder = 0;
        for (int digit : digits) {
            const int current = remainder * source + digit;
            const int q = current / target;
            remainder = current % target;
            // Dropping the quotient's leading zeros is what lets the list become empty and the
            // loop end.
            if (!quotient.empty() || q != 0) quotient.push_back(q);
        }
        result.push_back(digitChar(remainder));
        digits = std::move(quotient);
    }
    if (result.empty()) return "0";
    std::reverse(result.begin(), result.end());
    return result;
}

Outcome<std::string> convertAction(std::string_view number, std::string_view source,
                                   std::string_view target) {
    if (auto message = baseCheck(number, source, target)) return Notice{*message};
    return convertNumber(number, digitsToInt(source), digitsToInt(target));
}

} // namespace kalkulin::numerals
