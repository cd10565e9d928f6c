#pragma once
// The action of "Znajdź rozwinięcie": the two field texts in; the notices, or the
// echoed fraction and the expansion out.
#include "factor_text.h"

#include <optional>
#include <string>
#include <vector>

namespace kalkulin::fractions {

inline constexpr const char* kEnterDataCorrectly = "Wpisz poprawnie dane!";
inline constexpr const char* kZeroDenominator = "Mianownik nie może być zerem!";
// The fields take four digits.
inline constexpr std::size_t kFractionFieldLength = 4;

struct ExpansionView {
    std::string lLicznik; // the numerator's prime factor text
    std::string lMian;    // the denominator's
    EchoLayout layout;
    std::string wynik; // the expansion
    bool operator==(const ExpansionView&) const = default;
};

struct ExpansionReport {
    std::vector<std::string> notices; // shown one after the other; no view when there is any
    std::optional<ExpansionView> view;
    bool operator==(const ExpansionReport&) const = default;
};

// A field text as a number: one to four decimal digits, nothing else. A sign, a
// blank, a hexadecimal prefix or a fifth character can only have been pasted (the
// key filter lets digits alone in, the field holds four) and are refused.
std::optional<std::int32_t> fieldValue(const std::string& text);

// The denominator is zero: its text is zeros only ("0", "00"), or it reads as 0
// with a sign ("-0", "+0").
bool zeroDenominator(const std::string& text);

// Two checks, each on its own: the numerator, then (only when the numerator was
// read) the denominator, read as field values, else kEnterDataCorrectly; then a
// zero denominator gives kZeroDenominator. With no notice, the view: both texts as
// prime factor texts, their layout and the expansion of the fraction.
ExpansionReport expansionAction(const std::string& licznik, const std::string& mianownik);

} // namespace kalkulin::fractions
