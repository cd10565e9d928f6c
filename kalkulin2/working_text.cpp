/*
 * Writes exact GMP values as text in Polish school notation, and reads such text back. num and
 * frac build on groupDigits. periodicText falls back on decimalText for finite expansions, and
 * roundedText rounds first and then uses decimalText. exactDecimal parses a field into an exact
 * rational, and plural and counted choose the Polish noun form after a count. None of the
 * functions keeps state.
 */
#include "working_text.h"

#include <algorithm>
#include <cctype>

namespace kalkulin::workingtext {

std::string groupDigits(const std::string& digits) {
    // Runs of four digits or fewer are left whole. The caller passes bare digits with no sign, as
    // num does.
    if (digits.size() < 5) return digits;
    std::string out;
    // The leftmost group takes the remainder modulo 3, or a full 3 when there is none. "12345"
    // gives 2, so "12 345"; "123456" gives 3, so "123 456".
    const std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, first);
    for (std::size_t i = first; i < digits.size(); i += 3) out.append(kNbsp).append(digits, i, 3);
    return out;
}

std::string num(const mpz_class& v) {
    // The sign is written apart so that only the magnitude is grouped.
    if (v < 0) return std::string(kMinus) + groupDigits(mpz_class(-v).get_str());
    return groupDigits(v.get_str());
}

std::string num(std::int64_t v) {
    // The value goes through an mpz, so even the most negative int64 is negated without overflow.
    return num(mpz_class(std::to_string(v), 10));
}

std::string frac(const mpz_class& n, const mpz_class& d) {
    return num(n) + "/" + num(d);
}

std::string frac(const mpq_class& v) {
    // This relies on mpq keeping its canonical form (lowest terms, positive denominator), so a
    // whole number has denominator 1.
    if (v.get_den() == 1) return num(v.get_num());
    return frac(v.get_num(), v.get_den());
}

std::string sup(long e) {
    static const char* const kSup[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out;
    // -12 becomes "⁻" followed by the superscripts of "12".
    if (e < 0) {
        out = "⁻";
        e = -e;
    }
    for (char c : std::to_string(e)) out += kSup[c - '0'];
    return out;
}

mpz_class tenTo(unsigned long e) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, e);
    return p;
}

namespace {

std::string signOf(const mpq_class& v) {
    return v < 0 ? kMinus : "";
}

} // namespace

std::optional<std::string> decimalText(const mpq_class& v) {
    mpz_class den = v.get_den();
    unsigned long twos = 0, fives = 0;
    // The expansion ends only when the denominator has no prime factors other than 2 and 5. The
    // count of decimals is the larger of their two exponents.
    while (mpz_divisible_ui_p(den.get_mpz_t(), 2)) {
        den /= 2;
        ++twos;
    }
    while (mpz_divisible_ui_p(den.get_mpz_t(), 5)) {
        den /= 5;
        ++fives;
    }
    if (den != 1) return std::nullopt;
    const unsigned long places = std::max(twos, fives);
    // The division is exact because the denominator divides 10^places. For 5/8, places is 3 and
    // scaled is 625.
    const mpz_class scaled = abs(v.get_num()) * tenTo(places) / v.get_den();
    std::string digits = scaled.get_str();
    // This pads the digits so at least one stays before the comma: "625" becomes "0625", which
    // gives "0,625".
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string out = signOf(v) + groupDigits(digits.substr(0, digits.size() - places));
    if (places > 0) out += "," + digits.substr(digits.size() - places);
    return out;
}

std::optional<std::string> periodicText(const mpq_class& v, std::size_t maxDigits) {
    if (auto finite = decimalText(v)) return finite;
    const mpz_class b = v.get_den();
    mpz_class core = b;
    std::size_t twos = 0, fives = 0;
    while (mpz_divisible_ui_p(core.get_mpz_t(), 2)) {
        core /= 2;
        ++twos;
    }
    while (mpz_divisible_ui_p(core.get_mpz_t(), 5)) {
        core /= 5;
        ++fives;
    }
    // before is the length of the part before the period, for example 2 for 7/12, since 12 = 2² ·
    // 3. The core is left coprime to 10 and is greater than 1, so the order search below ends.
    const std::size_t before = std::max(twos, fives);
    if (before > maxDigits) return std::nullopt;
    // The period is the order of 10 modulo the core: found by stepping the
    // remainders, no further than the digits allowed.
    mpz_class r = 10 % core;
    std::size_t period = 1;
    // The loop gives up as soon as the pre-period digits plus the period tried so far reach
    // maxDigits without the remainder returning to 1.
    while (r != 1) {
        if (before + period >= maxDigits) return std::nullopt;
        r = r * 10 % core;
        ++period;
    }
    const mpz_class a = abs(v.get_num());
    std::string out = signOf(v) + groupDigits(mpz_class(a / b).get_str()) + ",";
    mpz_class x = a % b;
    // Long division of the fractional remainder; each digit is 0 to 9 because x < b. For 7/12 the
    // steps give 5 and 8, and then "(3)" at i == before, so the result is "0,58(3)".
    for (std::size_t i = 0; i < before + period; ++i) {
        if (i == before) out += '(';
        x *= 10;
        out += static_cast<char>('0' + mpz_class(x / b).get_ui());
        x %= b;
    }
    return out + ")";
}

bool isTie(const mpq_class& v, int decimals) {
    const mpq_class scaled = abs(v) * mpq_class(tenTo(static_cast<unsigned long>(decimals)));
    // A denominator of 2 after scaling means a fractional part of exactly ½. For 0,125 with 2
    // decimals, 12,5 = 25/2.
    return scaled.get_den() == 2;
}

std::string roundedText(const mpq_class& v, int decimals, bool halfEven) {
    const mpz_class scale = tenTo(static_cast<unsigned long>(decimals));
    const mpq_class scaled = abs(v) * mpq_class(scale);
    mpz_class whole = scaled.get_num() / scaled.get_den();
    const mpq_class rest = scaled - mpq_class(whole);
    // whole is the floor of |v| · 10^decimals. For 2,345 at 2 decimals, scaled is 234,5, a tie.
    // halfEven keeps 234 because it is even, giving "2,34"; otherwise the result is 235, giving
    // "2,35".
    if (rest > mpq_class(1, 2) || (rest == mpq_class(1, 2) && (!halfEven || whole % 2 != 0))) ++whole;
    mpq_class rounded(whole, scale);
    // Canonicalizing drops trailing zeros (40,00 becomes 40), and applying the sign to the
    // magnitude afterwards rounds a negative tie away from zero.
    rounded.canonicalize();
    if (v < 0) rounded = -rounded;
    // A value is always present here, because the rounded denominator divides 10^decimals.
    return *decimalText(rounded);
}

std::string scientificText(const mpq_class& v, int significant) {
    // 0,d1 d2 … · 10^e to `significant` digits, rounded to nearest; a 256-bit
    // quotient is far more than the few digits shown need.
    const mpf_class f(v, 256);
    mp_exp_t e = 0;
    std::string digits = f.get_str(e, 10, static_cast<std::size_t>(significant));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += "," + digits.substr(1);
    // get_str returns the digits of 0,d1d2… · 10^e. Moving the comma one place right lowers e by
    // 1: 1234 with 3 digits gives "123", e = 4, so "1,23 · 10³".
    const long exponent = static_cast<long>(e) - 1;
    if (exponent == 0) return text;
    return text + " · 10" + sup(exponent);
}

std::optional<mpq_class> exactDecimal(std::string_view text) {
    std::size_t i = 0;
    auto blanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    blanks();
    bool negative = false;
    // Only the last sign character decides: '-' makes the value negative and '+' leaves it
    // positive.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;
    long places = 0;
    bool any = false, comma = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            if (comma) ++places;
            any = true;
        } else if (c == ',' && !comma) {
            comma = true;
            any = true;
        } else {
            break;
        }
    }
    // At least one digit or comma is needed, so "E5" or a lone sign reads as nothing, while ","
    // reads as 0. A second comma stops the loop and then fails the end check.
    if (!any) return std::nullopt;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        std::string expDigits;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) expDigits += text[i++];
        // At most six exponent digits, which keeps stol in range and bounds the power of ten built
        // below.
        if (expDigits.empty() || expDigits.size() > 6) return std::nullopt;
        exponent = std::stol(expDigits);
        if (expNegative) exponent = -exponent;
    }
    blanks();
    if (i != text.size()) return std::nullopt;
    mpq_class value(digits.empty() ? mpz_class(0) : mpz_class(digits, 10));
    // Decimals and the exponent combine into a single power of ten. "1,25E2" gives digits 125, 2
    // places and exponent 2, so shift 0 and the value 125; "0,5" gives 5 / 10, which is
    // canonicalized to 1/2.
    const long shift = exponent - places;
    if (shift >= 0)
        value *= mpq_class(tenTo(static_cast<unsigned long>(shift)));
    else
        value /= mpq_class(tenTo(static_cast<unsigned long>(-shift)));
    value.canonicalize();
    return negative ? -value : value;
}

std::string plural(std::int64_t n, const char* one, const char* few, const char* many) {
    if (n < 0) n = -n;
    // A negative count takes the form of its magnitude.
    if (n == 1) return one;
    const std::int64_t u = n % 10, t = n / 10 % 10;
    // 22 and 103 take few; 12 to 14, 0, 5 and 25 take many.
    return (t != 1 && u >= 2 && u <= 4) ? few : many;
}

std::string counted(std::int64_t n, const char* one, const char* few, const char* many) {
    // The count is grouped like any number, so 12345 is written "12 345".
    return num(n) + " " + plural(n, one, few, many);
}

} // namespace kalkulin::workingtext
