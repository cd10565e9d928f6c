// Decimal fraction to common fraction on any text. The parse rules are read off
// the text here, character by character: a run of digits (the whole part), then
// optionally "." or "," and a run of digits (the decimals), then optionally "("
// and a run of digits (the period), then optionally ")" and nothing after it;
// each of the three runs within the signed 32-bit range, the whole part not empty.
// The parser accepts exactly the texts that keep every rule, with the same three
// parts; every text it refuses breaks one of them (named in the report). The
// action refuses exactly those and the ones with more than 18 digits after the
// separator; for every other text the whole part and the fraction it shows equal
// the exact rational value of the text, worked out here by the schoolbook rule
// (all the digits after the separator less those before the period, over as many
// nines as the period has digits followed by as many zeros as there are digits
// before it), the fraction is in lowest terms, lies between the text's digits cut
// after k places and that plus 10^-k, and its labels stand where the layout says.
#include "fuzz.h"

#include "kalkulin2/fractions/zamiana.h"

using namespace kalkulin;
using namespace kalkulin::fractions;

namespace {

__extension__ using Wide = __int128;

struct Reading {
    const char* broken = nullptr; // the first rule the text breaks, or nothing
    std::string whole, decimals, period;
    bool separator = false, open = false;
};

Reading readText(const std::string& text) {
    Reading r;
    enum { Whole, Decimals, Period, Closed } state = Whole;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        switch (state) {
        case Whole:
            if (digit) {
                r.whole += c;
            } else if (c == '.' || c == ',') {
                r.separator = true;
                state = Decimals;
            } else {
                r.broken = "the whole part is a run of digits";
                return r;
            }
            break;
        case Decimals:
            if (digit) {
                r.decimals += c;
            } else if (c == '(') {
                r.open = true;
                state = Period;
            } else {
                r.broken = "the decimals are a run of digits";
                return r;
            }
            break;
        case Period:
            if (digit) {
                r.period += c;
            } else if (c == ')') {
                state = Closed;
            } else {
                r.broken = "the period is a run of digits";
                return r;
            }
            break;
        case Closed: r.broken = "nothing stands after the closing parenthesis"; return r;
        }
    }
    return r;
}

// The value of a run of digits, or nothing beyond the signed 32-bit range.
std::optional<std::int64_t> runValue(const std::string& digits) {
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        if (value > 2147483647LL) return std::nullopt;
    }
    return value;
}

const char* brokenRule(const Reading& r, const std::string& text) {
    if (text.empty()) return "the text is not empty";
    if (r.broken) return r.broken;
    if (r.whole.empty()) return "the whole part is not empty";
    if (!runValue(r.whole)) return "the whole part is within 32 bits";
    if (!runValue(r.decimals)) return "the decimals are within 32 bits";
    if (!runValue(r.period)) return "the period is within 32 bits";
    return nullptr;
}

Wide ten(std::size_t n) {
    Wide p = 1;
    for (std::size_t i = 0; i < n; ++i) p *= 10;
    return p;
}

Wide digitsValue(const std::string& digits) {
    Wide v = 0;
    for (const char c : digits) v = v * 10 + (c - '0');
    return v;
}

Wide gcdWide(Wide a, Wide b) {
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

std::string text(Wide v) {
    if (v == 0) return "0";
    const bool negative = v < 0;
    std::string digits;
    for (; v != 0; v /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -(v % 10) : v % 10)));
    return negative ? "-" + digits : digits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string detail = "'" + input + "'";
    const Reading reading = readText(input);
    const char* broken = brokenRule(reading, input);

    const auto parts = parseDecimal(input);
    KALKULIN_CHECK(parts.has_value() == (broken == nullptr),
                   detail + (broken ? " breaks: " + std::string(broken) : ""));
    const auto outcome = zamianaAction(input);
    if (!parts) {
        const auto* notice = std::get_if<Notice>(&outcome);
        KALKULIN_CHECK(notice && notice->text == kZamianaNotice, detail);
        return 0;
    }
    KALKULIN_CHECK(parts->whole == *runValue(reading.whole), detail);
    KALKULIN_CHECK(parts->decimals == reading.decimals && parts->period == reading.period, detail);

    const std::size_t m = reading.decimals.size(), p = reading.period.size();
    if (m + p > 18) {
        const auto* notice = std::get_if<Notice>(&outcome);
        KALKULIN_CHECK(notice && notice->text == kZamianaNotice, detail + ": more than 18 digits");
        return 0;
    }
    const auto* lines = std::get_if<ZamianaLines>(&outcome);
    KALKULIN_CHECK(lines != nullptr, detail + " refused");

    // The exact fractional value: all the digits after the separator less the digits
    // before the period, over p nines and m zeros (no period: over 1 and m zeros).
    Wide exactN, exactQ;
    if (p == 0) {
        exactN = digitsValue(reading.decimals);
        exactQ = ten(m);
    } else {
        exactN = digitsValue(reading.decimals + reading.period) - digitsValue(reading.decimals);
        exactQ = (ten(p) - 1) * ten(m);
    }

    // The whole part as shown.
    const std::int64_t whole = *runValue(reading.whole);
    KALKULIN_CHECK(lines->whole == (whole == 0 ? std::string() : std::to_string(whole)), detail);
    KALKULIN_CHECK(lines->wholeLeft == kRwLeft + 12, detail);

    // The fraction as shown, read back.
    if (exactN == 0) {
        KALKULIN_CHECK(lines->numerator.empty() && lines->denominator.empty(), detail);
        KALKULIN_CHECK(!lines->fractionLeft && lines->barWidth == 0, detail);
        return 0;
    }
    KALKULIN_CHECK(!lines->numerator.empty() && lines->numerator.size() <= 19 &&
                       !lines->denominator.empty() && lines->denominator.size() <= 19,
                   detail);
    for (const std::string* t : {&lines->numerator, &lines->denominator})
        KALKULIN_CHECK(t->find_first_not_of("0123456789") == std::string::npos && (*t)[0] != '0', detail);
    const Wide n = digitsValue(lines->numerator), q = digitsValue(lines->denominator);
    KALKULIN_CHECK(n > 0 && q > 0 && gcdWide(n, q) == 1, detail + ": not in lowest terms");
    KALKULIN_CHECK(n * exactQ == exactN * q, detail + " gives " + lines->numerator + "/" +
                                                 lines->denominator + ", not " + text(exactN) + "/" +
                                                 text(exactQ));

    // The digits of the text cut after k places, k at most 18: c / 10^k <= n/q <= (c + 1) / 10^k.
    std::string cut = reading.decimals;
    while (p > 0 && cut.size() < 18) cut += reading.period[(cut.size() - m) % p];
    const Wide c = digitsValue(cut), scale = ten(cut.size());
    KALKULIN_CHECK(c * q <= n * scale && n * scale <= (c + 1) * q, detail + ": not within its digits");

    KALKULIN_CHECK(lines->fractionLeft == kRwLeft + 12 + 12 * static_cast<int>(lines->whole.size()), detail);
    KALKULIN_CHECK(lines->barWidth == 9 * static_cast<int>(lines->denominator.size()), detail);
    return 0;
}
