/*
 * Checks the step-by-step workings for NWD/NWW, factorisation, range searches, powers and
 * factorials. Fixed inputs are compared against their full rendered lines, while edge inputs and
 * seeded random inputs are run through expectSound and must end with the very line or value the
 * window shows. Helpers strip digit grouping and turn "·" into "*" so that working text can be
 * compared with window text. GMP gives exact powers and factorials for checking the long digit
 * columns.
 */
#include "kalkulin1/natural/factorial.h"
#include "kalkulin1/natural/factorial_working.h"
#include "kalkulin1/natural/factorisation.h"
#include "kalkulin1/natural/factorisation_working.h"
#include "kalkulin1/natural/nwd.h"
#include "kalkulin1/natural/nwd_working.h"
#include "kalkulin1/natural/perfect.h"
#include "kalkulin1/natural/power.h"
#include "kalkulin1/natural/power_working.h"
#include "kalkulin1/natural/primes.h"
#include "kalkulin1/natural/range_search.h"
#include "kalkulin1/natural/range_working.h"
#include "kalkulin1/natural/twins.h"

#include "../working_lines.h"

#include <gmpxx.h>

#include <algorithm>
#include <random>
#include <variant>

using namespace kalkulin;
using namespace kalkulin::natural;

namespace {

// A text without blanks and digit groups, with the window's "*" for "·".
std::string asWindowWrites(const std::string& s) {
    // Walks the text byte by byte. U+00A0 and "·" are two bytes each in UTF-8, so both are matched
    // as two-byte pieces: the first is dropped and the second is written as '*'. Example: "12 = 2
    // · 2 · 3" becomes "12=2*2*3".
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (s.compare(i, 2, "\u00A0") == 0) {
            i += 2;
        } else if (s.compare(i, 2, "·") == 0) {
            out += '*';
            i += 2;
        } else if (s[i] == ' ') {
            ++i;
        } else {
            out += s[i++];
        }
    }
    return out;
}

std::string withoutGroups(std::string s) {
    // Erases every two-byte no-break space and every plain space, leaving the bare digits of a
    // grouped number; for example, "40 320" with a no-break space becomes "40320".
    for (std::size_t at; (at = s.find("\u00A0")) != std::string::npos;) s.erase(at, 2);
    for (std::size_t at; (at = s.find(' ')) != std::string::npos;) s.erase(at, 1);
    return s;
}

std::mt19937 seeded() {
    // A fixed seed, so each test's random cases are the same on every run and a failure can be
    // repeated.
    return std::mt19937(20261217);
}

} // namespace

TEST(NwdWorking, FactorsThenEuclidFor84And36) {
    // The C rows factor both numbers side by side. Euclid's steps 84 = 2·36 + 12 and 36 = 3·12 + 0
    // then confirm NWD 12, and NWW is checked as 84·36 : 12 = 252.
    const std::vector<std::string> expected{
        "T Rozkładamy obie liczby na czynniki pierwsze:",
        "C 84 | 2      36 | 2",
        "C 42 | 2      18 | 2",
        "C 21 | 3       9 | 3",
        "C  7 | 7       3 | 3",
        "C  1 |         1 |",
        "E |84 = 2 · 2 · 3 · 7",
        "E |36 = 2 · 2 · 3 · 3",
        "T Wspólne czynniki obu rozkładów: 2, 2 i 3.",
        "E NWD to iloczyn wspólnych czynników: |NWD(84, 36) = 2 · 2 · 3 = 12",
        "E NWW to iloczyn czynników pierwszej liczby i brakujących czynników drugiej: "
        "|NWW(84, 36) = 2 · 2 · 3 · 7 · 3 = 252",
        "T Sprawdzamy NWD algorytmem Euklidesa: dzielimy większą liczbę przez mniejszą z resztą, potem "
        "dzielnik "
        "przez resztę, aż reszta wyniesie 0.",
        "E |84 = 2 · 36 + 12",
        "E |36 = 3 · 12 + 0",
        "T Reszta 0: NWD to ostatni dzielnik, 12.",
        "E Sprawdzenie NWW: |NWW(84, 36) = 84 · 36 : 12 = 252",
        "E Wynik: |NWD(84,36)=12",
        "E Wynik: |NWW(84,36)=252",
    };
    EXPECT_EQ(rendered(nwdWorking("84", "36")), expected);
}

TEST(NwdWorking, TrueAndEndingWithTheWindowsLines) {
    // The fixed pairs cover both orders, equal numbers, 1, leading zeros and values near the top;
    // 40 seeded random pairs in 1..99999 follow.
    std::vector<std::pair<std::string, std::string>> cases{
        {"12", "18"}, {"18", "12"},       {"7", "7"},         {"1", "5"},   {"1", "1"}, {"99999", "99998"},
        {"007", "5"}, {"65536", "98304"}, {"99991", "99989"}, {"36", "12"}, {"8", "9"}};
    auto random = seeded();
    std::uniform_int_distribution<int> number(1, 99999);
    for (int i = 0; i < 40; ++i)
        cases.emplace_back(std::to_string(number(random)), std::to_string(number(random)));
    for (const auto& [a, b] : cases) {
        const Working w = nwdWorking(a, b);
        expectSound(w, a + ", " + b);
        // The window's NWD and NWW lines, which are the exact texts the working must end with.
        const NwdLines shown = std::get<NwdLines>(nwdAction(a, b));
        // Guards the indexing below, which reads the last two lines.
        ASSERT_GE(w.lines.size(), 2u);
        EXPECT_EQ(w.lines[w.lines.size() - 2].text, shown.nwd);
        EXPECT_EQ(w.lines.back().text, shown.nww);
    }
}

TEST(FactorisationWorking, ColumnThenPowersFor360) {
    // The column divides 360 by 2 three times, then by 3 twice and by 5, reaching 1; the product
    // is then regrouped into powers.
    const std::vector<std::string> expected{
        "T Dzielimy liczbę przez najmniejszą liczbę pierwszą, przez którą się dzieli, i tak samo iloraz, aż "
        "zostanie 1. Dzielniki piszemy po prawej stronie kreski:",
        "C 360 | 2",
        "C 180 | 2",
        "C  90 | 2",
        "C  45 | 3",
        "C  15 | 3",
        "C   5 | 5",
        "C   1 |",
        "E |360 = 2 · 2 · 2 · 3 · 3 · 5 = 2³ · 3² · 5",
        "T Okno zapisuje mnożenie gwiazdką: * znaczy ·.",
        "E Wynik: |360 = 2 · 2 · 2 · 3 · 3 · 5",
    };
    EXPECT_EQ(rendered(factorisationWorking("360")), expected);
}

TEST(FactorisationWorking, EveryColumnRowDividesByAPrimeDownTo1) {
    // The fixed cases include primes near the top, a power of two and leading zeros; 40 seeded
    // random numbers in 2..999999999 follow.
    std::vector<std::string> cases{"2",    "3",        "4",        "12",        "0012",      "100",
                                   "1024", "99999989", "99999999", "999999999", "999999937", "536870912"};
    auto random = seeded();
    std::uniform_int_distribution<int> number(2, 999999999);
    for (int i = 0; i < 40; ++i) cases.push_back(std::to_string(number(random)));
    // Plain trial division for checking the divisors; anything below 2 counts as not prime.
    const auto isPrime = [](long long p) {
        for (long long d = 2; d * d <= p; ++d)
            if (p % d == 0) return false;
        return p >= 2;
    };
    for (const std::string& n : cases) {
        const Working w = factorisationWorking(n);
        expectSound(w, n);
        const Factorisation shown = factorise(n);
        // For a prime, the working ends with the same prime text as the window. Otherwise its last
        // line, stripped of blanks and with "·" written as "*", must equal the window's product
        // text.
        if (shown.text == kIsPrime)
            EXPECT_EQ(w.lines.back().text, kIsPrime) << n;
        else
            EXPECT_EQ(asWindowWrites(w.lines.back().text), shown.text) << n;
        // The column: each number divided by its divisor is the next one; the last is 1.
        long long expectedRest = std::stoll(n);
        // Set at the closing row with no divisor. No column row may follow it, and it must be
        // reached.
        bool ended = false;
        // Trace for 12: the rows are 12|2, 6|2 and 3|3, then 1| with no divisor, so expectedRest
        // goes 12, 6, 3, 1.
        for (const WorkingLine& line : w.lines) {
            if (line.kind != WorkingLine::Kind::Column) continue;
            ASSERT_FALSE(ended) << n;
            // Column rows read "rest | divisor", and grouping blanks are removed from each side
            // before parsing.
            const std::size_t bar = line.text.find('|');
            const long long rest = std::stoll(withoutGroups(line.text.substr(0, bar)));
            EXPECT_EQ(rest, expectedRest) << n;
            const std::string divisor = withoutGroups(line.text.substr(bar + 1));
            if (divisor.empty()) {
                EXPECT_EQ(rest, 1) << n;
                ended = true;
                continue;
            }
            const long long p = std::stoll(divisor);
            EXPECT_TRUE(isPrime(p) && rest % p == 0) << n << ": " << line.text;
            expectedRest = rest / p;
        }
        EXPECT_TRUE(ended) << n;
    }
}

TEST(RangeWorkings, TrueAndEndingWithTheListsLastLine) {
    // Each case pairs a working with the search whose window report it must agree with.
    struct Case {
        Working (*working)(const std::string&, const std::string&);
        const RangeSearch& search;
        std::string left, right;
    };
    std::vector<Case> cases;
    // The ranges cover a single number, widths 1000 and 1001, a reversed range, a left end below
    // 2, and stretches near the top of the field.
    const std::vector<std::pair<std::string, std::string>> ranges{{"2", "30"},
                                                                  {"24", "28"},
                                                                  {"2", "2"},
                                                                  {"2", "1002"},
                                                                  {"2", "1003"},
                                                                  {"30", "20"},
                                                                  {"3", "5"},
                                                                  {"3", "4"},
                                                                  {"1", "9"},
                                                                  {"8000", "8200"},
                                                                  {"33550000", "33551000"},
                                                                  {"99999000", "99999100"},
                                                                  {"99998999", "99999999"}};
    for (const auto& [l, r] : ranges) {
        cases.push_back({primesWorking, primeSearch(), l, r});
        cases.push_back({twinsWorking, twinSearch(), l, r});
        cases.push_back({perfectWorking, perfectSearch(), l, r});
    }
    auto random = seeded();
    // Left ends up to 99998999 and widths up to 1000 keep the random right ends within 99999999.
    std::uniform_int_distribution<int> left(2, 99998999), width(0, 1000);
    for (int i = 0; i < 8; ++i) {
        const int l = left(random);
        const std::string a = std::to_string(l), b = std::to_string(l + width(random));
        cases.push_back({primesWorking, primeSearch(), a, b});
        cases.push_back({twinsWorking, twinSearch(), a, b});
        cases.push_back({perfectWorking, perfectSearch(), a, b});
    }
    for (const Case& c : cases) {
        const Working w = c.working(c.left, c.right);
        const std::string what = c.search.texts.header + c.left + ".." + c.right;
        expectSound(w, what);
        const RangeReport report = rangeSearch(c.left, c.right, c.search);
        // Whatever the report ends with must appear in the working's last line.
        EXPECT_NE(lastLine(w).find(report.lines.back()), std::string::npos) << what << ": " << lastLine(w);
        // Every hit of the list is named in the working's list line.
        if (report.lines[0] != c.search.texts.header) continue;
        // Hits start at index 2 of the report. When closingDashes is set, the last two report
        // lines are not hits, and the working's list line is then second to last instead of last.
        const std::size_t hitsEnd = report.lines.size() - (c.search.texts.closingDashes.empty() ? 0 : 2);
        const std::string& listed =
            w.lines[w.lines.size() - (c.search.texts.closingDashes.empty() ? 1 : 2)].text;
        for (std::size_t i = 2; i < hitsEnd; ++i) {
            EXPECT_NE(listed.find(report.lines[i]), std::string::npos) << what << ": " << report.lines[i];
        }
    }
}

TEST(RangeWorkings, ExplainTheFirstNumbersAndEveryPerfectOne) {
    // 45..50 holds six numbers, so each gets its own line. 47 is shown prime because 7·7 = 49
    // exceeds it, and 49 is shown with its divisor 7.
    const std::vector<std::string> primes = rendered(primesWorking("45", "50"));
    EXPECT_NE(std::find(primes.begin(), primes.end(),
                        "E 47 jest liczbą pierwszą: nie dzieli się przez 2, 3 ani 5, a |7 · 7 = 49 > 47"),
              primes.end());
    EXPECT_NE(std::find(primes.begin(), primes.end(),
                        "E 49 nie jest liczbą pierwszą, dzieli się przez 7: |49 = 7 · 7"),
              primes.end());
    // The pair (29, 31) is named but left out, because 31 passes the right end 30.
    const std::vector<std::string> twins = rendered(twinsWorking("2", "30"));
    EXPECT_NE(
        std::find(twins.begin(), twins.end(), "E Para (11, 13): obie liczby są pierwsze, a |11 + 2 = 13"),
        twins.end());
    EXPECT_NE(
        std::find(twins.begin(), twins.end(), "E Para (29, 31) nie mieści się w przedziale, bo |31 > 30"),
        twins.end());
    const std::vector<std::string> perfect = rendered(perfectWorking("2", "1000"));
    EXPECT_NE(std::find(perfect.begin(), perfect.end(),
                        "E 496 jest liczbą doskonałą: |496 = 1 + 2 + 4 + 8 + 16 + 31 + 62 + 124 + 248"),
              perfect.end());
    // Twenty numbers one by one, then the rest summed up.
    EXPECT_EQ(primes.size(), 1u + 6 + 2);
    // 2..1002 holds 1001 numbers. After an opening line, kRangeNumbersShown of them get a line
    // each, one line sums up the remaining 1001 − 20 = 981, and two more lines end the working.
    const std::vector<std::string> wide = rendered(primesWorking("2", "1002"));
    EXPECT_EQ(wide.size(), 1u + kRangeNumbersShown + 1 + 2);
    EXPECT_EQ(wide[wide.size() - 3], "T Tak samo sprawdzamy resztę przedziału: jeszcze 981 liczb.");
}

TEST(PowerWorking, ProductStepsExactValueAndRoundingFor2To50) {
    // Steps are written out up to 2¹⁰ and then summed up. 2⁵⁰ = 1125899906842624 has 16 digits, so
    // its 16th digit, 4, rounds down to 1,12589990684262 with E15.
    const std::vector<std::string> expected{
        "T Potęga 2⁵⁰ to iloczyn 50 czynników równych 2.",
        "E |2² = 2¹ · 2 = 2 · 2 = 4",
        "E |2³ = 2² · 2 = 4 · 2 = 8",
        "E |2⁴ = 2³ · 2 = 8 · 2 = 16",
        "E |2⁵ = 2⁴ · 2 = 16 · 2 = 32",
        "E |2⁶ = 2⁵ · 2 = 32 · 2 = 64",
        "E |2⁷ = 2⁶ · 2 = 64 · 2 = 128",
        "E |2⁸ = 2⁷ · 2 = 128 · 2 = 256",
        "E |2⁹ = 2⁸ · 2 = 256 · 2 = 512",
        "E |2¹⁰ = 2⁹ · 2 = 512 · 2 = 1024",
        "T Mnożymy dalej przez 2, aż będzie 50 czynników:",
        "E Dokładnie: |2⁵⁰ = 1" NB "125" NB "899" NB "906" NB "842" NB "624",
        "T Ta liczba ma 16 cyfr, a okno pokazuje najwyżej 15 cyfr znaczących: zaokrągla ją i dopisuje E15, "
        "co "
        "znaczy „razy 10¹⁵”.",
        "E Zaokrąglona: |1,12589990684262 · 10¹⁵ = 1" NB "125" NB "899" NB "906" NB "842" NB "620",
        "E |1" NB "125" NB "899" NB "906" NB "842" NB "624 ≈ 1,12589990684262 · 10¹⁵",
        "E Wynik: |2⁵⁰ ≈ 1,12589990684262E15",
    };
    EXPECT_EQ(rendered(powerWorking("2", "50")), expected);
}

TEST(PowerWorking, TrueAndEndingWithTheWindowsValue) {
    // The fixed cases include 0⁰, bases 0 and 1, exponents 0 and 1, leading zeros and the largest
    // case 9999⁹⁹; 40 seeded random pairs follow.
    std::vector<std::pair<std::string, std::string>> cases{
        {"2", "2"}, {"2", "10"}, {"2", "49"},    {"10", "15"}, {"1000", "5"}, {"9999", "99"}, {"7", "0"},
        {"0", "5"}, {"1", "99"}, {"0007", "02"}, {"7", "1"},   {"3", "4"},    {"0", "0"}};
    auto random = seeded();
    std::uniform_int_distribution<int> base(0, 9999), exponent(0, 99);
    for (int i = 0; i < 40; ++i)
        cases.emplace_back(std::to_string(base(random)), std::to_string(exponent(random)));
    for (const auto& [b, e] : cases) {
        const Working w = powerWorking(b, e);
        expectSound(w, b + "^" + e);
        const std::string caption = std::get<PowerLines>(powerAction(b, e)).layout.wynCaption;
        // The window's caption may start with "="; only the value after it must appear in the
        // working's last line.
        const std::string value = caption.front() == '=' ? caption.substr(1) : caption;
        EXPECT_NE(lastLine(w).find(value), std::string::npos) << b << "^" << e << ": " << lastLine(w);
    }
}

TEST(PowerWorking, TheLargestPowerIsWrittenWholeInRows) {
    // The Column rows, with grouping removed and joined together, must give every digit of 9999⁹⁹
    // as GMP computes it exactly.
    const Working w = powerWorking("9999", "99");
    std::string digits;
    for (const WorkingLine& line : w.lines)
        if (line.kind == WorkingLine::Kind::Column) digits += withoutGroups(line.text);
    mpz_class exact;
    mpz_ui_pow_ui(exact.get_mpz_t(), 9999, 99);
    EXPECT_EQ(digits, exact.get_str());
}

TEST(FactorialWorking, PartialProductsThenExactValueFor25) {
    // Products are written out up to 17!, the last factorial the window shows exactly. 25! has 26
    // digits, and rounding at the 16th digit gives 155112100433310, shown as 1,5511210043331 once
    // the trailing zero is dropped.
    const std::vector<std::string> expected{
        "T n! (n silnia) to iloczyn kolejnych liczb naturalnych od 1 do n; 0! i 1! to 1.",
        "E |1! = 1",
        "E |2! = 1! · 2 = 1 · 2 = 2",
        "E |3! = 2! · 3 = 2 · 3 = 6",
        "E |4! = 3! · 4 = 6 · 4 = 24",
        "E |5! = 4! · 5 = 24 · 5 = 120",
        "E |6! = 5! · 6 = 120 · 6 = 720",
        "E |7! = 6! · 7 = 720 · 7 = 5040",
        "E |8! = 7! · 8 = 5040 · 8 = 40" NB "320",
        "E |9! = 8! · 9 = 40" NB "320 · 9 = 362" NB "880",
        "E |10! = 9! · 10 = 362" NB "880 · 10 = 3" NB "628" NB "800",
        "E |11! = 10! · 11 = 3" NB "628" NB "800 · 11 = 39" NB "916" NB "800",
        "E |12! = 11! · 12 = 39" NB "916" NB "800 · 12 = 479" NB "001" NB "600",
        "E |13! = 12! · 13 = 479" NB "001" NB "600 · 13 = 6" NB "227" NB "020" NB "800",
        "E |14! = 13! · 14 = 6" NB "227" NB "020" NB "800 · 14 = 87" NB "178" NB "291" NB "200",
        "E |15! = 14! · 15 = 87" NB "178" NB "291" NB "200 · 15 = 1" NB "307" NB "674" NB "368" NB "000",
        "E |16! = 15! · 16 = 1" NB "307" NB "674" NB "368" NB "000 · 16 = 20" NB "922" NB "789" NB "888" NB
        "000",
        "E |17! = 16! · 17 = 20" NB "922" NB "789" NB "888" NB "000 · 17 = 355" NB "687" NB "428" NB "096" NB
        "000",
        "T Mnożymy dalej tak samo przez kolejne liczby, aż do 25:",
        "E Dokładnie: |25! = 15" NB "511" NB "210" NB "043" NB "330" NB "985" NB "984" NB "000" NB "000",
        "T Ta liczba ma 26 cyfr, a okno pokazuje najwyżej 15 cyfr znaczących: zaokrągla ją i dopisuje E25, "
        "co "
        "znaczy „razy 10²⁵”.",
        "E Zaokrąglona: |1,5511210043331 · 10²⁵ = 15" NB "511" NB "210" NB "043" NB "331" NB "000" NB "000" NB
        "000" NB "000",
        "E |15" NB "511" NB "210" NB "043" NB "330" NB "985" NB "984" NB "000" NB
        "000 ≈ 1,5511210043331 · 10²⁵",
        "E Wynik: |25! ≈ 1,5511210043331E25",
    };
    EXPECT_EQ(rendered(factorialWorking("25")), expected);
}

TEST(FactorialWorking, TrueAndEndingWithTheWindowsLine) {
    // Edge texts with leading zeros, 170, 171 and 999, every n up to 30, and 15 seeded random n in
    // 31..998.
    std::vector<std::string> cases{"00", "007", "170", "171", "999"};
    for (int n = 0; n <= 30; ++n) cases.push_back(std::to_string(n));
    auto random = seeded();
    std::uniform_int_distribution<int> number(31, 998);
    for (int i = 0; i < 15; ++i) cases.push_back(std::to_string(number(random)));
    for (const std::string& n : cases) {
        const Working w = factorialWorking(n);
        expectSound(w, n);
        std::string last = w.lines.back().text;
        // The first " = " or " ≈ " becomes "=", after which the last line must equal the window's
        // line, such as 25!=1,5511210043331E25.
        for (const char* sign : {" = ", " ≈ "})
            if (const auto at = last.find(sign); at != std::string::npos)
                last.replace(at, std::string(sign).size(), "=");
        EXPECT_EQ(last, std::get<std::string>(factorialAction(n))) << n;
    }
}

TEST(FactorialWorking, The999DigitsAreAllThereAndCounted) {
    const Working w = factorialWorking("999");
    // 999! has 2565 digits (E2564 in the window). They must all appear in the Column rows, and the
    // count must be stated in some line.
    std::string digits;
    bool counted = false;
    for (const WorkingLine& line : w.lines) {
        if (line.kind == WorkingLine::Kind::Column) digits += withoutGroups(line.text);
        counted = counted || line.text.find("ma 2565 cyfr") != std::string::npos;
    }
    mpz_class exact;
    mpz_fac_ui(exact.get_mpz_t(), 999);
    EXPECT_EQ(digits, exact.get_str());
    EXPECT_TRUE(counted);
}

// The window multiplies rounded values, so now and then its fifteenth digit is not
// the exact value's: the working says which digits the window shows and which
// are exact, and claims no equality between them.
TEST(FactorialWorking, WhereTheWindowsLastDigitIsNotExactTheWorkingSaysSo) {
    mpz_class exact;
    mpz_fac_ui(exact.get_mpz_t(), 473);
    // The exact 15-digit mantissa: the first 16 digits plus 5, cut to 15, rounds half up at the
    // 16th digit. Trailing zeros are then dropped, and a comma is put after the first digit.
    std::string digits = mpz_class(mpz_class(exact.get_str().substr(0, 16), 10) + 5).get_str().substr(0, 15);
    while (digits.back() == '0') digits.pop_back();
    const std::string exactMantissa = digits.substr(0, 1) + "," + digits.substr(1);
    const std::string line = std::get<std::string>(factorialAction("473"));
    // The window's mantissa is the text between "!=" and the 'E'.
    const std::string shown = line.substr(line.find("!=") + 2, line.find('E') - line.find("!=") - 2);
    ASSERT_NE(shown, exactMantissa); // 473! is such a case
    const Working w = factorialWorking("473");
    expectSound(w, "473");
    // Looks for a Text line that names both the window's digits and the exact ones.
    const auto says = std::find_if(w.lines.begin(), w.lines.end(), [&](const WorkingLine& l) {
        return l.kind == WorkingLine::Kind::Text && l.text.find("pokazuje " + shown) != std::string::npos &&
               l.text.find("to " + exactMantissa) != std::string::npos;
    });
    EXPECT_NE(says, w.lines.end());
}
