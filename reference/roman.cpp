#include "roman.h"

#include <utility>

namespace kalkulin::numerals::reference {

namespace {

constexpr const char* kRange = "Wpisz liczbę z zakresu <1..3999>";
constexpr const char* kCorrection = "Błąd! Poprawnie - ";

constexpr std::string_view kLetters = "IVXLCDM";
constexpr int kLetterValues[] = {1, 5, 10, 50, 100, 500, 1000};

// Bytes rather than UTF-8 characters: any byte of a character other than the seven
// letters counts 0, and a 0 opens a pair only with a letter after it, whatever
// number of bytes carries it, so both readings give the same value.
int letterValue(char c) {
    const std::size_t at = kLetters.find(c);
    return at != std::string_view::npos ? kLetterValues[at] : 0;
}

std::optional<std::string> canonicalNumeral(std::int64_t n) {
    if (n < 1 || n > 3999) return std::nullopt;
    return greedyNumeral(n);
}

} // namespace

std::string greedyNumeral(std::int64_t n) {
    const std::pair<int, const char*> steps[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string numeral;
    for (const auto& [value, letters] : steps)
        for (; n >= value; n -= value) numeral += letters;
    return numeral;
}

std::int64_t romanValue(std::string_view text) {
    // A pair a < b counts b - a = (a + b) - 2a.
    std::int64_t letterSum = 0;
    std::int64_t openers = 0;
    bool closesAPair = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int value = letterValue(text[i]);
        letterSum += value;
        if (closesAPair) {
            closesAPair = false;
        } else if (i + 1 < text.size() && value < letterValue(text[i + 1])) {
            openers += value;
            closesAPair = true;
        }
    }
    return letterSum - 2 * openers;
}

int romanKeyFilter(int code) {
    if (code == 8 || code == 9) return code;
    const int upper = code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
    return upper > 0 && upper < 128 && letterValue(static_cast<char>(upper)) > 0 ? upper : 0;
}

RomanConversion fromRoman(std::string_view roman) {
    const std::int64_t value = romanValue(roman);
    const auto canonical = canonicalNumeral(value);
    RomanConversion out{std::to_string(value), canonical ? "" : kRange};
    if (canonical.value_or("") != roman) out.comment = kCorrection + canonical.value_or("");
    return out;
}

std::optional<RomanConversion> toRoman(std::string_view decimal) {
    if (decimal.empty()) return std::nullopt;
    std::int64_t n = 0;
    for (char c : decimal) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
        if (n > 2147483647) return std::nullopt;
    }
    if (const auto numeral = canonicalNumeral(n)) return RomanConversion{*numeral, ""};
    return RomanConversion{"", kRange};
}

} // namespace kalkulin::numerals::reference
