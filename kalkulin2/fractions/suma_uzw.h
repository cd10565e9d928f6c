#pragma once
// Arithmetic on two common fractions: the four operations over the least common
// denominator, the result as a mixed number in lowest terms, and where its three
// labels stand.
#include <cstdint>
#include <optional>
#include <string>

namespace kalkulin::fractions {

inline constexpr const char* kSumaBadData = "Podaj poprawne dane!";
inline constexpr const char* kSumaZeroDenominator = "Minownik musi być różny od zera!";
inline constexpr const char* kNoValue = "Brak wartości";

// Left edge of "=" in the result panel.
inline constexpr int kEqualsLeft = 66;

enum class Operation { Add, Subtract, Multiply, Divide };

// Where the result labels stand in the result panel, and how wide the numerator
// and the bar are.
struct SumaLayout {
    int scaleLeft;
    int numeratorLeft;
    int numeratorWidth;
    int denominatorLeft;
    int denominatorWidth;
    int barLeft;
    int barWidth;
    bool operator==(const SumaLayout&) const = default;
};

// The three result texts: the whole part (or a sign alone, or "Brak wartości"),
// the numerator and the denominator of the proper fraction. The layout comes with
// every computed result; without it the labels keep their places and the bar its width.
struct SumaLines {
    std::string scale;
    std::string numerator;
    std::string denominator;
    std::optional<SumaLayout> layout;
    bool operator==(const SumaLines&) const = default;
};

// What an operation button leaves: the notice shown first (if any), then the lines.
// The division writes "Brak wartości" also after a notice.
struct SumaAnswer {
    std::optional<std::string> notice;
    SumaLines lines;
    bool operator==(const SumaAnswer&) const = default;
};

// The unreduced result N/Q of an operation on L1/M1 and L2/M2. Addition and
// subtraction work over the least common denominator. Division needs L2 != 0;
// denominators must not be 0. 64-bit: exact for every pair of 32-bit fractions.
struct RawFraction {
    std::int64_t n;
    std::int64_t q;
    bool operator==(const RawFraction&) const = default;
};
RawFraction operate(Operation op, std::int32_t l1, std::int32_t m1, std::int32_t l2, std::int32_t m2);

// The three texts of N/Q (Q != 0) reduced to a mixed number: positive only when N
// and Q have the same sign and N != 0; in the negative branch the whole part is
// negated, and "-" stands alone when it is 0. A whole result has no fraction.
SumaLines resultTexts(RawFraction raw);

// The layout of the three texts: 8 pixels a character, the whole part 12 right of
// "=", the fraction after it, the numerator as wide as the denominator.
SumaLayout resultLayout(const std::string& scale, const std::string& denominator);

// An operation button on the four field texts (numerator 1, denominator 1,
// numerator 2, denominator 2). Texts are read numerator 1, numerator 2,
// denominator 1, denominator 2; the first that is not a whole number gives
// "Podaj poprawne dane!" and nothing after it is judged, so one notice only.
// A denominator 0 gives "Minownik musi być różny od zera!".
SumaAnswer sumaAction(Operation op, const std::string& licznik1, const std::string& mian1,
                      const std::string& licznik2, const std::string& mian2);

} // namespace kalkulin::fractions
