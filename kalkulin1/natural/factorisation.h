#pragma once
// Prime factorisation of a natural number as the factorisation window reports it:
// "12=2*2*3" (the number echoed as typed, the prime factors ascending, each as
// often as it divides), or "To jest liczba pierwsza!", with the gauge values the
// search shows on its way.
#include <optional>
#include <string>
#include <vector>

namespace kalkulin::natural {

inline constexpr const char* kFactorNotice = "Wpisz liczbę naturalną większą od 1";
inline constexpr const char* kIsPrime = "To jest liczba pierwsza!";

struct Factorisation {
    std::string text;
    std::vector<int> progress; // the gauge values in order, the last one 100
    bool operator==(const Factorisation&) const = default;
};

// The notice for an empty text or a number below 2 ("0", "01", a pasted "-5");
// nothing otherwise — a text that is not a whole number is left to the conversion.
std::optional<std::string> factorNotice(const std::string& text);

// The factorisation of the number the text holds; the text must be a whole number
// (the conversion failure is thrown otherwise). A number below 2 has no factors
// and is answered like a prime.
//
// The gauge counts in notches. Its unit, the step, is half the number (rounded
// half to even) divided by 100, rounded the same way, plus 1. It moves as the
// schoolbook search moves it: that search tries d = 2, 3, ... up to half the
// number, trying each d again after it divided; every try whose d is a multiple
// of the step adds a notch. The notches are counted here from the factors, so a
// nine-digit prime costs some 16 000 divisions instead of 5 × 10^8.
Factorisation factorise(const std::string& text);

} // namespace kalkulin::natural
