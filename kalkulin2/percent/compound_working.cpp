/*
 * Builds the worked solution for the compound-interest window from the three field texts. Each
 * text is read twice: exactly as a GMP rational for the rows, and as a Real so that
 * compoundInterest yields the very amount the window shows. For a whole t from 0 to 9999 it writes
 * the capital period by period, every period up to 12 and otherwise the first and last five with a
 * summary between them. It switches to kBits-bit floats when K · g^n would be too long to form
 * exactly. The closing line ties the exact capital to the shown amount with "=" or "≈".
 */
#include "compound_working.h"

#include "compound.h"

#include "common/logic/numtext.h"
#include "kalkulin2/working_text.h"

#include <gmpxx.h>

#include <optional>

namespace kalkulin::percent {

using namespace workingtext;

namespace {

// Amounts longer than this are written rounded, not digit by digit.
constexpr std::size_t kExactLength = 24;
// Every period is shown up to this many; beyond, the first and the last kEnds.
constexpr long kAllPeriods = 12;
// With kAllPeriods 12 and kEnds 5, 20 periods show rows 1–5 and 16–20, and one summary line stands
// for periods 6–15.
constexpr long kEnds = 5;

// v exactly when its decimal text is short enough, otherwise nothing.
std::optional<std::string> shortDecimal(const mpq_class& v) {
    // Digit counts are checked before any text is built, so a huge fraction is never expanded: a
    // denominator over 24 digits or a numerator over 48 rules v out. mpz_sizeinbase in base 10 may
    // count one digit too many, so a value right at the limit can be refused.
    if (mpz_sizeinbase(v.get_den().get_mpz_t(), 10) > kExactLength ||
        mpz_sizeinbase(v.get_num().get_mpz_t(), 10) > 2 * kExactLength)
        return std::nullopt;
    std::optional<std::string> text = decimalText(v);
    // The finished text is limited as well, because a denominator within 24 digits can still give
    // a long expansion: 1/2^80 has 80 decimals.
    if (text && text->size() > 2 * kExactLength) return std::nullopt;
    return text;
}

// v written exactly, or rounded with "≈" when it is long.
std::string amount(const mpq_class& v) {
    if (auto exact = shortDecimal(v)) return *exact;
    // Below 10^9 the rounded fixed form with two decimals is used, with false as the rounding
    // flag, the one roundingLines uses for rounding a tie up. From 10^9 on, four significant
    // digits in scientific form are used.
    if (v < 1000000000) return "≈ " + roundedText(v, 2, false);
    return "≈ " + scientificText(v, 4);
}

mpq_class power(const mpq_class& g, unsigned long e) {
    mpz_class n, d;
    mpz_pow_ui(n.get_mpz_t(), g.get_num().get_mpz_t(), e);
    mpz_pow_ui(d.get_mpz_t(), g.get_den().get_mpz_t(), e);
    return mpq_class(n, d); // g is in lowest terms, so is its power
}

// Whether K · g^n can be short enough to write exactly: a lower bound on the
// digits of its numerator and denominator, so that the long ones (1,05^9999 has
// some 21 000 digits) are never formed, only approximated.
bool withinReach(const mpq_class& k, const mpq_class& g, unsigned long n) {
    // The lower bound on digits is the decimal digits of K's part plus n · (bits − 1) · log10 2,
    // because a factor of b bits is at least 2^(b−1). For example, K = 1000 and g = 21/20 (21 has
    // 5 bits) over 100 periods give 4 + 100 · 4 · 0,30103 ≈ 124 digits, which is over 72, so that
    // capital is approximated.
    auto digits = [n](const mpz_class& base, const mpz_class& factor) {
        const double bits = static_cast<double>(mpz_sizeinbase(factor.get_mpz_t(), 2) - 1);
        return static_cast<double>(mpz_sizeinbase(base.get_mpz_t(), 10)) +
               static_cast<double>(n) * bits * 0.30103;
    };
    return digits(k.get_num(), g.get_num()) <= 3 * kExactLength &&
           digits(k.get_den(), g.get_den()) <= 2 * kExactLength;
}

// Bits of the approximate amounts: far more than the four digits shown need,
// even after 9999 roundings.
constexpr mp_bitcnt_t kBits = 256;

// The float is converted exactly to a rational and written like the long branch of amount, always
// marked "≈".
std::string approximate(const mpf_class& v) {
    const mpq_class q(v);
    if (q < 1000000000) return "≈ " + roundedText(q, 2, false);
    return "≈ " + scientificText(q, 4);
}

} // namespace

Working compoundWorking(const std::string& kText, const std::string& tText, const std::string& sText) {
    Working w;
    w.helpPage = "procenty.html";
    w.title = "Procent składany";
    const auto k = exactDecimal(kText), t = exactDecimal(tText), s = exactDecimal(sText);
    const auto kr = readDecimal(kText), tr = readDecimal(tText), sr = readDecimal(sText);
    // Any of the six readings failing gives only the notice line. A Failure thrown later by
    // compoundInterest, such as an overflow, leaves this function just as it leaves the window.
    if (!k || !t || !s || !kr || !tr || !sr) {
        w.lines.push_back(textLine(kPercentNotice));
        return w;
    }
    auto& lines = w.lines;
    const std::string ks = *decimalText(*k), ts = *decimalText(*t), ss = *decimalText(*s);
    const mpq_class g = *s / 100 + 1;
    const std::string gs = *decimalText(g);
    const std::string window = compoundInterest(*kr, *tr, *sr); // "X=…"
    // Drops the leading "X=" and keeps the amount text exactly as the window shows it.
    const std::string shown = window.substr(2);
    w.title = "Procent składany: " + ks + " na " + ss + "% przez " + ts;

    lines.push_back(textLine("Co okres do kapitału dopisujemy odsetki: " + ss +
                             "% kapitału z początku okresu. Kapitał rośnie więc co okres " + gs + " raza."));
    // A fractional, negative or larger t skips the rows: t = 2,5 goes straight to the logarithm
    // explanation.
    const bool whole = t->get_den() == 1 && *t >= 0 && *t <= 9999;
    std::string last;
    if (whole) {
        const unsigned long periods = t->get_num().get_ui();
        if (periods == 0) lines.push_back(textLine("Zero okresów: kapitał się nie zmienia."));
        // The rows, exact while the amounts are short; past that the last rows
        // are approximated with floats of kBits bits.
        mpq_class capital = *k;
        // The float is set only at the summary line, so only the last kEnds rows can be
        // approximate.
        std::optional<mpf_class> approx;
        const mpf_class gf(g, kBits), sf(*s, kBits);
        for (unsigned long i = 1; i <= periods; ++i) {
            // When i reaches kEnds + 1, the capital jumps straight to K · g^before. Row before + 1
            // needs the capital at its start, and the skipped rows are never computed one by one.
            const bool show = periods <= kAllPeriods || i <= kEnds || i > periods - kEnds;
            if (!show) {
                if (i == kEnds + 1) {
                    const unsigned long before = periods - kEnds;
                    lines.push_back(textLine("… okresy " + num(static_cast<std::int64_t>(kEnds + 1)) + "–" +
                                             num(static_cast<std::int64_t>(before)) +
                                             " liczymy tak samo; kapitał na początku okresu " +
                                             num(static_cast<std::int64_t>(before + 1)) + " to " + ks +
                                             " · " + gs + sup(static_cast<long>(before)) + "."));
                    // The test uses all periods, not just before, so exact rows are kept only when
                    // the final capital can also be short.
                    if (withinReach(*k, g, periods)) {
                        capital = *k * power(g, before);
                    } else {
                        mpf_class p(1, kBits);
                        mpf_pow_ui(p.get_mpf_t(), gf.get_mpf_t(), before);
                        approx = mpf_class(mpf_class(*k, kBits) * p, kBits);
                    }
                }
                continue;
            }
            const std::string lead = "Okres " + num(static_cast<std::int64_t>(i)) + ": ";
            // Float rows carry the capital forward the same way, with interest = capital · s / 100
            // and end = capital + interest, each rounded to kBits bits.
            if (approx) {
                const mpf_class interest(*approx * sf / 100, kBits);
                const mpf_class end(*approx + interest, kBits);
                lines.push_back(textLine(lead + "kapitał na początku " + approximate(*approx) + ", odsetki " +
                                         approximate(interest) + ", na końcu " + approximate(end) + "."));
                *approx = end;
                continue;
            }
            const mpq_class interest = capital * *s / 100;
            const mpq_class end = capital + interest;
            const auto c = shortDecimal(capital), in = shortDecimal(interest), e = shortDecimal(end);
            // A row is written as an equation only when all three amounts are exact and short;
            // otherwise it becomes a sentence using amount for each value.
            if (c && in && e)
                lines.push_back(equationLine(
                    *c + " + " + *c + " · " + ss + "/100 = " + *c + " + " + *in + " = " + *e, lead));
            else
                lines.push_back(textLine(lead + "kapitał na początku " + amount(capital) + ", odsetki " +
                                         amount(interest) + ", na końcu " + amount(end) + "."));
            capital = end;
        }
        const std::string formula = ks + " · (1 + " + ss + "/100)" + sup(static_cast<long>(periods)) + " = " +
                                    ks + " · " + gs + sup(static_cast<long>(periods));
        std::optional<std::string> exact;
        if (!approx) exact = shortDecimal(capital);
        if (exact) {
            // Only a fixed-form window amount can be compared exactly. For example, K = 1000 at
            // 10,25% for one period gives 1102,5, which the window shows as "1103,00", so the line
            // ends with "≈". A capital of 1100 shown as "1100,00" ends with "=".
            const std::optional<mpq_class> shownValue =
                shown.find('E') == std::string::npos ? exactDecimal(shown) : std::nullopt;
            last = formula + " = " + *exact + (shownValue && *shownValue == capital ? " = " : " ≈ ") + shown;
        } else {
            // After float rows, or when the exact capital is too long, the exact value is left
            // out.
            last = ks + " · " + gs + sup(static_cast<long>(periods)) + " ≈ " + shown;
        }
    } else {
        lines.push_back(textLine("Liczba okresów " + ts +
                                 " nie jest liczbą całkowitą od 0 do 9999: program liczy "
                                 "potęgę przez logarytm, w przybliżeniu."));
    }
    std::string note =
        "Okno pokazuje najwyżej 4 cyfry znaczące i 2 miejsca po przecinku, zaokrąglając połowę w górę";
    // A scientific window amount is explained as its mantissa times a power of ten: "1,05E4"
    // becomes "1,05 · 10" with the exponent 4 after it.
    if (const std::size_t e = shown.find('E'); e != std::string::npos)
        note += "; kwoty od 10 000 zapisuje wykładniczo: " + shown + " to " + shown.substr(0, e) + " · 10" +
                sup(std::stol(shown.substr(e + 1)));
    lines.push_back(textLine(note + "."));
    if (whole)
        lines.push_back(equationLine(last, "X – kwota oszczędności: "));
    else
        lines.push_back(
            textLine("X – kwota oszczędności: " + ks + " · " + gs + " do potęgi " + ts + " ≈ " + shown));
    return w;
}

} // namespace kalkulin::percent
