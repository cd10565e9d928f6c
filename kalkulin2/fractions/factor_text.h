#pragma once
// The prime factor texts that the decimal expansion window echoes beside a
// fraction, and where they stand.
#include <string>

namespace kalkulin::fractions {

// A composite number as its prime factors ascending, each as often as it divides,
// joined by "*" ("12" gives "2*2*3"); 0, 1, a prime, or a text that is not a run
// of digits, as typed ("07" stays "07").
std::string primeFactorText(const std::string& numeral);

// Where the echoed fraction stands in its panel: the longer factor text starts at
// 56 px; the shorter one is moved right by half the difference in length, rounded
// half to even, in characters of five pixels (the labels' font is made so); the
// bar is as wide as the longer text (the numerator's when they are equal).
struct EchoLayout {
    int licznikLeft; // LLicznik
    int mianLeft;    // LMian
    int kreskaWidth; // Kreska
    bool operator==(const EchoLayout&) const = default;
};
inline constexpr int kEchoLeft = 56;
inline constexpr int kEchoCharWidth = 5;
inline constexpr int kEchoPixelSize = 12; // the height of the echo's face

EchoLayout echoLayout(const std::string& numeratorFactors, const std::string& denominatorFactors);

} // namespace kalkulin::fractions
