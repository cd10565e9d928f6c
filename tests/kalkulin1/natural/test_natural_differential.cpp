// The fast factorisation and range searches against the schoolbook loops of the
// reference: the same texts and the same gauge series, for every small input.
#include "kalkulin1/natural/factorisation.h"
#include "kalkulin1/natural/perfect.h"
#include "kalkulin1/natural/primes.h"
#include "kalkulin1/natural/twins.h"
#include "reference/natural.h"

#include "reference/root_models.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace kalkulin::natural;
namespace ref = kalkulin::natural::reference;

TEST(Differential, FactorisationOfEveryNumberUpTo20000) {
    for (int n = 0; n <= 20000; ++n) {
        const std::string text = std::to_string(n);
        ASSERT_EQ(factorise(text), ref::factorise(text)) << n;
    }
    for (const char* text : {"0012", "000097", "00"})
        EXPECT_EQ(factorise(text), ref::factorise(text)) << text;
}

TEST(Differential, FactorisationOfSmoothNumbersUpTo999999999) {
    // Numbers made of the primes up to 13 only: the schoolbook loop ends after the
    // largest factor, so it stays quick even for nine digits, while the steps are large.
    std::vector<std::int64_t> numbers{1};
    for (std::int64_t p : {2, 3, 5, 7, 11, 13}) {
        const std::size_t before = numbers.size();
        for (std::size_t i = 0; i < before; ++i)
            for (std::int64_t m = numbers[i] * p; m <= 999999999; m *= p) numbers.push_back(m);
    }
    ASSERT_GT(numbers.size(), 10000u);
    for (std::int64_t n : numbers) {
        const std::string text = std::to_string(n);
        ASSERT_EQ(factorise(text), ref::factorise(text)) << n;
    }
}

namespace {

// A literal test, its answers for 0..top worked out once so that the schoolbook
// search loop can run over thousands of ranges.
std::function<bool(std::int64_t)> remembered(bool (*test)(std::int64_t), std::int64_t top) {
    auto answers = std::make_shared<std::vector<char>>();
    for (std::int64_t n = 0; n <= top; ++n) answers->push_back(test(n));
    return [answers](std::int64_t n) { return (*answers).at(n) != 0; };
}

struct Tool {
    const RangeSearch& fast;
    std::function<bool(std::int64_t)> literal;
    ref::Candidates candidates;
};

// Every range of these widths within 2..5000: widths where the progress step changes
// (50 and 51, 150, 250, 1000) and the twin search's shortest ranges; 1001 and
// reversed ranges are refused.
void compareOverSmallRanges(const Tool& tool) {
    for (int width : {0, 1, 2, 3, 50, 51, 150, 250, 1000, 1001, -1}) {
        for (int left = 2; left + width <= 5000; ++left) {
            const std::string l = std::to_string(left), r = std::to_string(left + width);
            ASSERT_EQ(rangeSearch(l, r, tool.fast),
                      ref::rangeSearch(l, r, tool.fast.texts, tool.literal, tool.candidates))
                << l << " " << r;
        }
    }
}

} // namespace

TEST(Differential, PrimesOverSmallRanges) {
    compareOverSmallRanges({primeSearch(), remembered(ref::primeTest, 5000), ref::Candidates::Numbers});
}

TEST(Differential, TwinPrimesOverSmallRanges) {
    compareOverSmallRanges({twinSearch(), remembered(ref::twinTest, 5000), ref::Candidates::Pairs});
}

TEST(Differential, PerfectNumbersOverSmallRanges) {
    compareOverSmallRanges({perfectSearch(), remembered(ref::perfectTest, 5000), ref::Candidates::Numbers});
}

TEST(Differential, RangeSearchesNearTheTopOfTheFields) {
    // The schoolbook search loop with a quick test of its own for each number.
    const Tool tools[] = {
        {primeSearch(), test::primeByRoot, ref::Candidates::Numbers},
        {twinSearch(), [](std::int64_t p) { return test::primeByRoot(p) && test::primeByRoot(p + 2); },
         ref::Candidates::Pairs},
        {perfectSearch(), [](std::int64_t n) { return test::divisorSumByRoot(n) == 2 * n; },
         ref::Candidates::Numbers},
    };
    const std::pair<const char*, const char*> ranges[] = {{"99998999", "99999999"},
                                                          {"33550000", "33551000"},
                                                          {"99999000", "99999100"},
                                                          {"99999998", "99999999"}};
    for (const Tool& tool : tools)
        for (const auto& [l, r] : ranges)
            EXPECT_EQ(rangeSearch(l, r, tool.fast),
                      ref::rangeSearch(l, r, tool.fast.texts, tool.literal, tool.candidates))
                << tool.fast.texts.header << l << " " << r;
}

TEST(Differential, RangeSearchTextsAgainstTheReferencesOwn) {
    // The reference writes the windows' texts itself: a list with its count, an
    // empty range and a refused one show every text a window can show.
    using Search = RangeReport (*)(const std::string&, const std::string&);
    const std::pair<const RangeSearch&, Search> tools[] = {{primeSearch(), ref::primeSearch},
                                                           {twinSearch(), ref::twinSearch},
                                                           {perfectSearch(), ref::perfectSearch}};
    const std::pair<const char*, const char*> ranges[] = {
        {"2", "500"}, {"24", "28"}, {"10", "5"}, {"2", "2000"}};
    for (const auto& [fast, reference] : tools)
        for (const auto& [l, r] : ranges)
            EXPECT_EQ(rangeSearch(l, r, fast), reference(l, r)) << fast.texts.header << l << " " << r;
}
