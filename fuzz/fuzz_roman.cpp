// The Roman-numeral logic on any text. Read as a Roman numeral it never fails: its
// value is the pair scan's, stays within the bounds its letters allow, and the
// check comments exactly when the text is not the canonical numeral of its value.
// Read as a decimal number it gives the canonical numeral, the range comment, or
// the conversion failure naming the text. Every number 1..3999 the input reaches
// has the canonical numeral, which reads back to it without a comment.
#include "fuzz.h"
#include "reference/roman.h"

#include "kalkulin1/numerals/roman.h"

#include "common/logic/failure.h"

#include <utility>

using namespace kalkulin;
using kalkulin::numerals::reference::greedyNumeral;
using namespace kalkulin::numerals;

namespace {

const std::string kRange = "Wpisz liczbę z zakresu <1..3999>";
const std::string kCorrection = "Błąd! Poprawnie - ";

int letterValue(char c) {
    switch (c) {
    case 'I': return 1;
    case 'V': return 5;
    case 'X': return 10;
    case 'L': return 50;
    case 'C': return 100;
    case 'D': return 500;
    case 'M': return 1000;
    default: return 0;
    }
}

// The pair scan over single-byte characters: a letter followed by a larger one
// counts as their difference and both are used up.
std::int64_t pairScan(const std::string& text) {
    std::int64_t total = 0;
    for (std::size_t i = 0; i < text.size();) {
        const int a = letterValue(text[i]);
        const int b = i + 1 < text.size() ? letterValue(text[i + 1]) : 0;
        if (a < b) {
            total += b - a;
            i += 2;
        } else {
            total += a;
            i += 1;
        }
    }
    return total;
}

void checkNumber(std::int64_t n) {
    const std::string numeral = greedyNumeral(n);
    const std::string decimal = std::to_string(n);
    KALKULIN_CHECK(romanNumeral(n) == numeral, decimal);
    KALKULIN_CHECK(romanValue(numeral) == n, numeral);
    KALKULIN_CHECK(fromRoman(numeral) == (RomanConversion{decimal, ""}), numeral);
    KALKULIN_CHECK(toRoman(decimal) == (RomanConversion{numeral, ""}), decimal);
    KALKULIN_CHECK(toRoman("000" + decimal) == (RomanConversion{numeral, ""}), decimal);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 200) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Read as a Roman numeral.
    RomanConversion read;
    try {
        read = fromRoman(text);
    } catch (...) {
        fuzz::broken("reading a Roman text never fails", text);
    }
    const std::int64_t value = romanValue(text);
    KALKULIN_CHECK(read.result == std::to_string(value), text + " reads " + read.result);
    KALKULIN_CHECK(value >= 0 && value <= 1000 * static_cast<std::int64_t>(size), text);
    bool ascii = true;
    for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) KALKULIN_CHECK(value == pairScan(text), text);
    if (value >= 1 && value <= 3999) {
        const std::string canonical = greedyNumeral(value);
        KALKULIN_CHECK(read.comment == (text == canonical ? "" : kCorrection + canonical),
                       text + ": " + read.comment);
        checkNumber(value);
    } else {
        KALKULIN_CHECK(romanNumeral(value) == std::nullopt, text);
        KALKULIN_CHECK(read.comment == (text.empty() ? kRange : kCorrection), text + ": " + read.comment);
    }

    // Read as a decimal number: only digits, within the 32-bit range.
    bool digits = !text.empty();
    for (char c : text) digits = digits && c >= '0' && c <= '9';
    const auto number = digits ? fuzz::wholeNumber(text) : std::nullopt;
    try {
        const RomanConversion written = toRoman(text);
        KALKULIN_CHECK(number.has_value(), text);
        if (*number >= 1 && *number <= 3999) {
            KALKULIN_CHECK(written == (RomanConversion{greedyNumeral(*number), ""}), text);
            checkNumber(*number);
        } else {
            KALKULIN_CHECK(written == (RomanConversion{"", kRange}), text);
        }
    } catch (const Failure& f) {
        KALKULIN_CHECK(!number, text);
        KALKULIN_CHECK(f.message() == "'" + text + "' is not a valid integer value", f.message());
    }

    // A number the first two bytes choose.
    if (size >= 2) checkNumber((data[0] << 8 | data[1]) % 3999 + 1);

    // The key filter of the Roman field on every byte typed.
    for (std::uint8_t c : text) {
        const int kept = romanKeyFilter(c);
        const int upper = c >= 'a' && c <= 'z' ? c - 32 : c;
        const bool letter = letterValue(static_cast<char>(upper)) > 0;
        KALKULIN_CHECK(kept == (c == 8 || c == 9 ? c : letter ? upper : 0), text);
    }
    return 0;
}
