#include "zamiana.h"

#include "common/logic/numtext.h"

namespace kalkulin::fractions {

namespace {

constexpr int kMaxDigits = 18; // 10^18 is the largest power of ten a signed 64-bit value holds

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A part of the text as the digits-only fields read it: decimal digits and nothing
// else, within the signed 32-bit range. A sign or a blank can only come by pasting.
std::optional<std::int32_t> digitsValue(const std::string& part) {
    for (char c : part)
        if (!isDigit(c)) return std::nullopt;
    return tryStrToInt(part);
}

std::int64_t powerOfTen(std::size_t n) {
    std::int64_t p = 1;
    for (std::size_t i = 0; i < n; ++i) p *= 10;
    return p;
}

// Euclid by remainders on two non-negative values.
std::int64_t gcd(std::int64_t a, std::int64_t b) {
    while (b != 0) {
        const std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

} // namespace

std::optional<DecimalParts> parseDecimal(const std::string& text) {
    if (text.empty()) return std::nullopt;

    const std::size_t separator = text.find_first_of(".,");
    const std::string wholeText = text.substr(0, separator);
    std::string decimals;
    std::string period;
    if (separator != std::string::npos) {
        const std::size_t open = text.find('(', separator + 1);
        decimals =
            text.substr(separator + 1, open == std::string::npos ? std::string::npos : open - separator - 1);
        if (open != std::string::npos) {
            const std::size_t close = text.find(')', open + 1);
            period = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
            if (close != std::string::npos && close + 1 < text.size()) return std::nullopt;
        }
    }

    const auto whole = digitsValue(wholeText);
    if (!whole) return std::nullopt;
    if (!decimals.empty() && !digitsValue(decimals)) return std::nullopt;
    if (!period.empty() && !digitsValue(period)) return std::nullopt;
    return DecimalParts{*whole, decimals, period};
}

Fraction fractionalPart(const std::string& decimals, const std::string& period) {
    const std::size_t m = decimals.size();
    const std::size_t p = period.size();
    const std::int64_t d = m == 0 ? 0 : std::stoll(decimals);
    const std::int64_t q = p == 0 ? 0 : std::stoll(period);

    Fraction f;
    if (m == 0 && p == 0) {
        f = {0, 1};
    } else if (p == 0) {
        f = {d, powerOfTen(m)};
    } else if (m == 0) {
        f = {q, powerOfTen(p) - 1};
    } else {
        // d < 10^m and q < 10^p, so d·(10^p − 1) + q ≤ 10^(m+p) − 10^m: no step exceeds the denominator.
        f = {d * (powerOfTen(p) - 1) + q, powerOfTen(m + p) - powerOfTen(m)};
    }
    if (f.numerator == 0) return {0, 1};
    const std::int64_t g = gcd(f.numerator, f.denominator);
    return {f.numerator / g, f.denominator / g};
}

Outcome<ZamianaLines> zamianaAction(const std::string& text) {
    const auto parts = parseDecimal(text);
    // Only a text far longer than the field could carry more digits than 64 bits hold.
    if (!parts || parts->decimals.size() + parts->period.size() > kMaxDigits) return Notice{kZamianaNotice};

    const Fraction f = fractionalPart(parts->decimals, parts->period);
    ZamianaLines lines;
    if (parts->whole != 0) lines.whole = intToStr(parts->whole);
    if (f.numerator != 0) {
        lines.numerator = intToStr(f.numerator);
        lines.denominator = intToStr(f.denominator);
        lines.fractionLeft = lines.wholeLeft + 12 * static_cast<int>(lines.whole.size());
        lines.barWidth = 9 * static_cast<int>(lines.denominator.size());
    }
    return lines;
}

int zamianaKeyFilter(int code) {
    const bool kept = code == 7 || code == 8 || code == '(' || code == ')' || code == ',' || code == '.' ||
                      (code >= '0' && code <= '9');
    return kept ? code : 0;
}

} // namespace kalkulin::fractions
