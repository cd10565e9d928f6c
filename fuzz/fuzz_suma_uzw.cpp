// Fraction arithmetic on any four field texts and any of the four operations (the
// first byte picks it: "+", "-", "*", ":" or "/", any other byte by its value).
// The notices come exactly as the reading order says: the first of numerator 1,
// numerator 2, denominator 1, denominator 2 that is no whole number gives "Podaj
// poprawne dane!", a zero denominator "Minownik musi być różny od zera!", and a
// division writes "Brak wartości" after a notice or by a zero second fraction.
// Every other answer is a mixed number read back here from its three texts — a
// sign, the whole part, a proper fraction in lowest terms, each in the plain form
// intToStr gives — that equals the exact result a/b ∘ c/d worked out here by the
// plain cross products in 128 bits, and its labels stand where the layout says.
#include "fuzz.h"

#include "kalkulin2/fractions/suma_uzw.h"

using namespace kalkulin;
using namespace kalkulin::fractions;

namespace {

__extension__ using Wide = __int128;

Wide absolute(Wide v) {
    return v < 0 ? -v : v;
}

Wide gcdWide(Wide a, Wide b) {
    a = absolute(a);
    b = absolute(b);
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// A text as intToStr writes a value: "0", or an optional "-" and digits not
// starting with 0; its value, or nothing for any other text.
std::optional<Wide> plainNumber(const std::string& text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 20 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    if (digits[0] == '0' && (digits.size() > 1 || negative)) return std::nullopt;
    Wide v = 0;
    for (const char c : digits) v = v * 10 + (c - '0');
    return negative ? -v : v;
}

Operation operationOf(const std::string& text) {
    if (text.empty()) return Operation::Add;
    switch (text[0]) {
    case '+': return Operation::Add;
    case '-': return Operation::Subtract;
    case '*': return Operation::Multiply;
    case ':':
    case '/': return Operation::Divide;
    default: return static_cast<Operation>(static_cast<unsigned char>(text[0]) % 4);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto texts = fuzz::fields(data, size, 5);
    const Operation op = operationOf(texts[0]);
    const std::string detail = "'" + texts[1] + "'/'" + texts[2] + "' op " +
                               std::to_string(static_cast<int>(op)) + " '" + texts[3] + "'/'" + texts[4] +
                               "'";
    const SumaAnswer answer = sumaAction(op, texts[1], texts[2], texts[3], texts[4]);
    const bool dividing = op == Operation::Divide;

    // The notices, in the reading order.
    const auto l1 = fuzz::wholeNumber(texts[1]), m1 = fuzz::wholeNumber(texts[2]),
               l2 = fuzz::wholeNumber(texts[3]), m2 = fuzz::wholeNumber(texts[4]);
    std::optional<std::string> notice;
    if (!l1 || !l2 || !m1 || !m2)
        notice = kSumaBadData;
    else if (*m1 == 0 || *m2 == 0)
        notice = kSumaZeroDenominator;
    KALKULIN_CHECK(answer.notice == notice, detail + " notice " + answer.notice.value_or("none"));
    if (notice || (dividing && *l2 == 0)) {
        SumaLines none;
        if (dividing) none.scale = kNoValue;
        KALKULIN_CHECK(answer.lines == none, detail);
        return 0;
    }

    // The exact result n/q by the plain cross products, with q > 0.
    Wide n = 0, q = 1;
    switch (op) {
    case Operation::Add: n = Wide{*l1} * *m2 + Wide{*l2} * *m1, q = Wide{*m1} * *m2; break;
    case Operation::Subtract: n = Wide{*l1} * *m2 - Wide{*l2} * *m1, q = Wide{*m1} * *m2; break;
    case Operation::Multiply: n = Wide{*l1} * *l2, q = Wide{*m1} * *m2; break;
    case Operation::Divide: n = Wide{*l1} * *m2, q = Wide{*m1} * *l2; break;
    }
    if (q < 0) n = -n, q = -q;
    const Wide g = gcdWide(n, q);
    n /= g, q /= g;

    // The mixed number read back: "-" alone or "" before a fraction below 1, else the whole part.
    const SumaLines& lines = answer.lines;
    const bool fraction = !lines.numerator.empty() || !lines.denominator.empty();
    Wide sign = 1, whole = 0;
    if (fraction && (lines.scale.empty() || lines.scale == "-")) {
        sign = lines.scale.empty() ? 1 : -1;
    } else {
        const auto w = plainNumber(lines.scale);
        KALKULIN_CHECK(w && (!fraction || *w != 0), detail + " whole part '" + lines.scale + "'");
        sign = *w < 0 ? -1 : 1;
        whole = absolute(*w);
    }
    Wide top = 0, bottom = 1;
    if (fraction) {
        const auto num = plainNumber(lines.numerator), den = plainNumber(lines.denominator);
        KALKULIN_CHECK(num && den && *num > 0 && *num < *den,
                       detail + " fraction '" + lines.numerator + "/" + lines.denominator + "'");
        KALKULIN_CHECK(gcdWide(*num, *den) == 1, detail + ": not in lowest terms");
        top = *num, bottom = *den;
    }
    // whole + top/bottom is in lowest terms as gcd(top, bottom) = 1.
    KALKULIN_CHECK(sign * (whole * bottom + top) == n && bottom == q,
                   detail + " gives '" + lines.scale + " " + lines.numerator + "/" + lines.denominator + "'");

    // The layout: 8 px a character, the whole part 12 right of "=", the fraction after it.
    KALKULIN_CHECK(lines.layout.has_value(), detail);
    const int scaleLeft = kEqualsLeft + 12,
              fractionLeft = scaleLeft + 8 * static_cast<int>(lines.scale.size()),
              width = 8 * static_cast<int>(lines.denominator.size());
    KALKULIN_CHECK(*lines.layout ==
                       (SumaLayout{scaleLeft, fractionLeft, width, fractionLeft, width, fractionLeft, width}),
                   detail);
    return 0;
}
