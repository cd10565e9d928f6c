/*
 * Computes the four operations on two common fractions, then the three result texts and their
 * layout. sumaAction parses the four field texts in a fixed order and stops with a notice at the
 * first bad text or at a zero denominator. It treats division by a zero numerator as having no
 * value. Otherwise it passes operate's unreduced N/Q to resultTexts, which reduces it, takes out
 * the sign and whole part, and asks resultLayout where the labels go.
 */
#include "suma_uzw.h"

#include "common/logic/gcd.h"
#include "common/logic/numtext.h"

namespace kalkulin::fractions {

namespace {

// Characters of a text, counting a multi-byte letter once.
int characters(const std::string& text) {
    int count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace

RawFraction operate(Operation op, std::int32_t l1, std::int32_t m1, std::int32_t l2, std::int32_t m2) {
    // Each product has factors of at most 2^31 in magnitude, and the two products of
    // a sum cannot both reach 2^62, so nothing leaves the 64-bit range.
    const std::int64_t e = gcd(m1, m2);
    switch (op) {
    case Operation::Add: return {std::int64_t{l1} * (m2 / e) + std::int64_t{l2} * (m1 / e), (m1 / e) * m2};
    case Operation::Subtract:
        return {std::int64_t{l1} * (m2 / e) - std::int64_t{l2} * (m1 / e), (m1 / e) * m2};
    case Operation::Multiply: return {std::int64_t{l1} * l2, std::int64_t{m1} * m2};
    // Division multiplies by the reciprocal, so a negative l2 makes Q negative; resultTexts takes
    // the sign from both parts.
    case Operation::Divide: return {std::int64_t{l1} * m2, std::int64_t{m1} * l2};
    }
    // Reached only when op holds a value outside the four enumerators.
    return {0, 1};
}

SumaLines resultTexts(RawFraction raw) {
    const std::int64_t g = gcd(raw.n, raw.q); // every value here is above -2^63
    std::int64_t n = raw.n / g;
    std::int64_t q = raw.q / g;
    // A zero N is never positive, but then rest is 0 and whole is 0, so the text is just "0".
    const bool positive = (n > 0 && q > 0) || (n < 0 && q < 0);
    n = n < 0 ? -n : n;
    q = q < 0 ? -q : q;
    std::int64_t whole = n / q;
    const std::int64_t rest = n % q;
    // For -7/2, n becomes 7 and q 2, giving whole 3 and rest 1, so the texts are "-3", "1" and
    // "2". For -1/2, whole is 0, so "-" stands alone.
    if (!positive) whole = -whole;

    SumaLines lines;
    if (rest == 0) {
        lines.scale = intToStr(whole);
    } else {
        lines.numerator = intToStr(rest);
        lines.denominator = intToStr(q);
        lines.scale = whole != 0 ? intToStr(whole) : positive ? "" : "-";
    }
    lines.layout = resultLayout(lines.scale, lines.denominator);
    return lines;
}

SumaLayout resultLayout(const std::string& scale, const std::string& denominator) {
    SumaLayout at{};
    at.scaleLeft = kEqualsLeft + 12;
    // Each character is 8 px: a whole part "-3" puts the fraction 16 px after scaleLeft, at 94.
    at.denominatorLeft = at.scaleLeft + 8 * characters(scale);
    at.denominatorWidth = 8 * characters(denominator);
    at.numeratorLeft = at.denominatorLeft;
    at.numeratorWidth = at.denominatorWidth;
    at.barLeft = at.denominatorLeft;
    at.barWidth = 8 * characters(denominator);
    return at;
}

SumaAnswer sumaAction(Operation op, const std::string& licznik1, const std::string& mian1,
                      const std::string& licznik2, const std::string& mian2) {
    SumaAnswer answer;
    const bool dividing = op == Operation::Divide;
    auto bad = [&](const char* message) {
        answer.notice = message;
        // Division writes "Brak wartości" into the whole-part text even when the reason is bad
        // input.
        if (dividing) answer.lines.scale = kNoValue;
        return answer;
    };

    const auto l1 = tryStrToInt(licznik1);
    if (!l1) return bad(kSumaBadData);
    const auto l2 = tryStrToInt(licznik2);
    if (!l2) return bad(kSumaBadData);
    const auto m1 = tryStrToInt(mian1);
    if (!m1) return bad(kSumaBadData);
    const auto m2 = tryStrToInt(mian2);
    if (!m2) return bad(kSumaBadData);
    // Zero denominators are checked only after all four texts parsed, so a bad text wins over a
    // zero.
    if (*m1 == 0 || *m2 == 0) return bad(kSumaZeroDenominator);

    // Dividing by a zero-valued second fraction gives no notice and no layout, only "Brak
    // wartości".
    if (dividing && *l2 == 0) {
        answer.lines.scale = kNoValue;
        return answer;
    }
    answer.lines = resultTexts(operate(op, *l1, *m1, *l2, *m2));
    return answer;
}

} // namespace kalkulin::fractions
