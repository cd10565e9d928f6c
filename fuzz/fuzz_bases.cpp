// The base conversion action on any three texts (number, source base, target
// base): exactly the check's notice or conversion failure the texts call for, or
// digits that are the number's value written in the target base — without
// leading zeros, in upper case, equal to the value worked out in a wide integer
// where it fits, and converting back to the source digits without their leading
// zeros.
#include "fuzz.h"

#include "kalkulin1/numerals/bases.h"

#include "common/logic/failure.h"

#include <optional>
#include <variant>

using namespace kalkulin;
using namespace kalkulin::numerals;

namespace {

const std::string kDigits = "0123456789ABCDEF";

// The characters of a UTF-8 text: a lead byte with its continuation bytes, or a
// single byte where the sequence is broken.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 1;
        if (i + length > text.size()) length = 1;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) length = 1;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

// A base text: decimal digits only, within the 32-bit range; nothing otherwise.
std::optional<std::int64_t> baseValue(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return fuzz::wholeNumber(text);
}

bool allowed(std::int64_t base) {
    return (base >= 2 && base <= 10) || base == 16;
}

struct Expected {
    std::optional<std::string> failure; // the text the conversion failure names
    std::optional<std::string> notice;
};

// What the check makes of the three texts, step by step.
Expected expectedCheck(const std::string& number, const std::string& source, const std::string& target) {
    Expected e;
    if (number.empty() || source.empty() || target.empty()) {
        e.notice = "Wpisz dane";
    } else if (const auto s = baseValue(source); !s) {
        return {source, {}};
    } else if (!allowed(*s)) {
        e.notice = "Podstawy muszą należeć do zbioru [2..10,16]";
    } else if (const auto t = baseValue(target); !t) {
        return {target, {}};
    } else if (!allowed(*t)) {
        e.notice = "Podstawy muszą należeć do zbioru [2..10,16]";
    } else {
        for (const std::string& c : characters(number)) {
            const auto at = c.size() == 1 ? kDigits.find(c[0]) : std::string::npos;
            if (at == std::string::npos) return {c, {}};
            if (static_cast<std::int64_t>(at) >= *s) {
                e.notice = "W systemie o podstawie " + source + " nie ma cyfry " + c;
                break;
            }
        }
    }
    if (characters(number).size() > 7 && source == "16")
        e.notice = "Przy podstawie 16 możesz podać liczbę co najwyżej 7-cyfrową";
    return e;
}

std::string withoutLeadingZeros(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// The value in a wide integer and its digits in the target base; nothing when the
// value might not fit.
std::optional<std::string> wideConversion(const std::string& number, int source, int target) {
    if (number.size() > 30) return std::nullopt; // 16^30 = 2^120 still fits
    unsigned __int128 value = 0;
    for (char c : number) value = value * static_cast<unsigned>(source) + kDigits.find(c);
    std::string out;
    do {
        out.insert(out.begin(), kDigits[static_cast<std::size_t>(value % static_cast<unsigned>(target))]);
        value /= static_cast<unsigned>(target);
    } while (value != 0);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 200) return 0;
    const auto texts = fuzz::fields(data, size, 3);
    const std::string &number = texts[0], &source = texts[1], &target = texts[2];
    const std::string shown = number + "|" + source + "|" + target;
    const Expected expected = expectedCheck(number, source, target);

    Outcome<std::string> outcome;
    try {
        outcome = convertAction(number, source, target);
    } catch (const Failure& f) {
        KALKULIN_CHECK(expected.failure.has_value(), shown + ": " + f.message());
        KALKULIN_CHECK(f.message() == "'" + *expected.failure + "' is not a valid integer value",
                       shown + ": " + f.message());
        return 0;
    }
    KALKULIN_CHECK(!expected.failure, shown);
    if (const auto* notice = std::get_if<Notice>(&outcome)) {
        KALKULIN_CHECK(expected.notice == notice->text, shown + ": " + notice->text);
        return 0;
    }
    KALKULIN_CHECK(!expected.notice, shown + " instead of " + *expected.notice);

    const std::string& result = std::get<std::string>(outcome);
    const int from = static_cast<int>(*baseValue(source)), to = static_cast<int>(*baseValue(target));
    KALKULIN_CHECK(!result.empty() && (result == "0" || result[0] != '0'), shown + ": " + result);
    for (char c : result) {
        const auto at = kDigits.find(c);
        KALKULIN_CHECK(at != std::string::npos && static_cast<int>(at) < to, shown + ": " + result);
    }
    if (const auto wide = wideConversion(number, from, to))
        KALKULIN_CHECK(result == *wide, shown + ": " + result);

    // Back to the source base: the number's digits without their leading zeros,
    // unless the way back meets the seven-digit limit of base 16.
    const auto back = convertAction(result, target, source);
    const Outcome<std::string> expectedBack =
        result.size() > 7 && target == "16"
            ? Outcome<std::string>(Notice{"Przy podstawie 16 możesz podać liczbę co najwyżej 7-cyfrową"})
            : Outcome<std::string>(withoutLeadingZeros(number));
    KALKULIN_CHECK(back == expectedBack, shown + ": " + result);
    KALKULIN_CHECK(convertNumber(result, to, from) == withoutLeadingZeros(number), shown + ": " + result);
    return 0;
}
