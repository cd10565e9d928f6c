// The Roman-numeral logic on any text, against the reference model written from
// the tool's rules. Read as a Roman numeral it never fails: its value and its
// comment are the model's, and the value stays within the bounds its letters
// allow. Read as a decimal number it gives the model's numeral or range comment,
// or, exactly where the model finds no number, the conversion failure naming the
// text. Every number 1..3999 the input reaches has the canonical numeral, which
// reads back to it without a comment. The key filter keeps what the model keeps.
#include "fuzz.h"

#include "kalkulin1/numerals/roman.h"
#include "reference/roman.h"

#include "common/logic/failure.h"

using namespace kalkulin;
using namespace kalkulin::numerals;
namespace model = kalkulin::numerals::reference;

namespace {

void checkNumber(std::int64_t n) {
    const std::string numeral = model::greedyNumeral(n);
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
    KALKULIN_CHECK(value == model::romanValue(text), text + " is worth " + std::to_string(value));
    KALKULIN_CHECK(value >= 0 && value <= 1000 * static_cast<std::int64_t>(size), text);
    KALKULIN_CHECK(read == model::fromRoman(text), text + ": " + read.result + ", " + read.comment);
    if (value >= 1 && value <= 3999)
        checkNumber(value);
    else
        KALKULIN_CHECK(romanNumeral(value) == std::nullopt, text);

    // Read as a decimal number.
    const auto expected = model::toRoman(text);
    try {
        const RomanConversion written = toRoman(text);
        KALKULIN_CHECK(expected && written == *expected,
                       text + ": " + written.result + ", " + written.comment);
        if (!written.result.empty()) checkNumber(model::romanValue(written.result));
    } catch (const Failure& f) {
        KALKULIN_CHECK(!expected, text);
        KALKULIN_CHECK(f.message() == "'" + text + "' is not a valid integer value", f.message());
    }

    // A number the first two bytes choose.
    if (size >= 2) checkNumber((data[0] << 8 | data[1]) % 3999 + 1);

    // The key filter of the Roman field on every byte typed, and on the wide code
    // the first two bytes make.
    for (std::uint8_t c : text) KALKULIN_CHECK(romanKeyFilter(c) == model::romanKeyFilter(c), text);
    if (size >= 2) {
        const int wide = data[0] << 8 | data[1];
        KALKULIN_CHECK(romanKeyFilter(wide) == model::romanKeyFilter(wide), std::to_string(wide));
    }
    return 0;
}
