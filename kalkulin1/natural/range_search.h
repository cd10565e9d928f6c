#pragma once
// The search of a range of natural numbers that the primes, twin-primes and
// perfect-numbers windows share: two end texts in; the list lines, the notice (if
// any) and the gauge values out. What differs between the windows — which numbers
// are hits, how far a hit reaches and the texts — is a RangeSearch.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kalkulin::natural {

// The widest range a search takes: at most 1001 numbers.
inline constexpr std::int64_t kMaxRangeWidth = 1000;
// The second line of the list when nothing was found.
inline constexpr const char* kInTheRange = "w podanym przedziale";

struct RangeTexts {
    std::string header;        // the first line of a list of hits
    std::string dashes;        // the line under the header
    std::string closingDashes; // the line under the hits; none, and no count line, when empty
    std::string countSuffix;   // the count line is "Razem - " + count + this
    std::string nothingFound;  // the first line when there is no hit
    std::string rangeNotice;   // the notice for a range the search does not take
};

struct RangeSearch {
    RangeTexts texts;
    // A hit at p covers p..p + reach, all of it inside the range: the candidates
    // run from the left end to the right end - reach.
    std::int64_t reach;
    // The hits among the candidates first..last, ascending (first >= 2).
    std::vector<std::int64_t> (*hitsAmong)(std::int64_t first, std::int64_t last);
    // The list line of a hit.
    std::string (*hitLine)(std::int64_t hit);
};

struct Range {
    std::int32_t left;
    std::int32_t right;
    bool operator==(const Range&) const = default;
};

// The two ends, if the range is one the search takes: both ends given and at
// least 2, left <= right, and at most kMaxRangeWidth apart. An end that is not a
// whole number throws the conversion failure — unless an end was already found
// empty or below 2 (the left one is looked at first).
std::optional<Range> rangeCheck(const std::string& left, const std::string& right);

struct RangeReport {
    std::optional<std::string> notice; // shown before the lines are written
    std::vector<std::string> lines;
    std::vector<int> progress; // the gauge values in order, the last one 100
    bool operator==(const RangeReport&) const = default;
};

// The search over the range the two texts give. The list: header, dashes, one line
// per hit, then the closing lines; or, with no hit or a range the search does not
// take (then with the notice), nothingFound and kInTheRange.
//
// The gauge counts passes over the candidates in notches: the step is the width
// (right - left) divided by 100, rounded half to even, plus 1, and every pass whose
// number is a multiple of the step adds a notch — so it shows passes / step notches,
// then 100.
RangeReport rangeSearch(const std::string& left, const std::string& right, const RangeSearch& search);

} // namespace kalkulin::natural
