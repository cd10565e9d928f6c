/*
 * Checks the prime, twin-prime and perfect-number searches, which share one driver, rangeSearch,
 * set up by a RangeSearch that carries each window's texts. rangeSearch returns a RangeReport
 * holding an optional notice, the list lines and every value the gauge took. rangeCheck parses and
 * bounds the two ends before any search runs. The helpers build expected lines from the same texts
 * that TextsOfTheThreeWindows pins literally, so a changed text fails in that one test.
 */
#include "kalkulin1/natural/perfect.h"
#include "kalkulin1/natural/primes.h"
#include "kalkulin1/natural/range_search.h"
#include "kalkulin1/natural/twins.h"

#include "common/logic/failure.h"

#include <gtest/gtest.h>

using namespace kalkulin;
using namespace kalkulin::natural;

namespace {

using Lines = std::vector<std::string>;

// Expected gauge series: 1 up to notches, then a final 100. With notches 0 the series is just
// {100}.
std::vector<int> notchesThen100(int notches) {
    std::vector<int> series;
    for (int k = 1; k <= notches; ++k) series.push_back(k);
    series.push_back(100);
    return series;
}

// A list of hits as the window shows it.
Lines list(const RangeSearch& search, const Lines& hits, bool counted) {
    // The header and dashes always come first. The closing dashes and the total appear only when
    // counted is true, and the perfect-number rows pass false.
    Lines lines{search.texts.header, search.texts.dashes};
    lines.insert(lines.end(), hits.begin(), hits.end());
    if (counted) {
        lines.push_back(search.texts.closingDashes);
        // The total is the number of hits. For example, ten primes from 2 to 30 give "Razem - 10"
        // followed by the window's suffix.
        lines.push_back("Razem - " + std::to_string(hits.size()) + search.texts.countSuffix);
    }
    return lines;
}

// The two lines shown when there is no hit. The second line is the same for every window.
Lines nothing(const RangeSearch& search) {
    return {search.texts.nothingFound, "w podanym przedziale"};
}

} // namespace

// The dash runs differ in length between windows. The perfect window has no closing dashes, and
// its count suffix is not checked because its rows never show a total. The primes window's range
// notice is worded differently from the other two.
TEST(RangeSearch, TextsOfTheThreeWindows) {
    const RangeTexts& p = primeSearch().texts;
    EXPECT_EQ(p.header, "Znalezione liczby pierwsze:  ");
    EXPECT_EQ(p.dashes, std::string(15, '-'));
    EXPECT_EQ(p.closingDashes, std::string(6, '-'));
    EXPECT_EQ(p.countSuffix, " liczb pierwszych");
    EXPECT_EQ(p.nothingFound, "Brak liczb pierwszych");
    EXPECT_EQ(p.rangeNotice, "Błędny przedział lub zbyt duży! (>1000)");
    const RangeTexts& t = twinSearch().texts;
    EXPECT_EQ(t.header, "Znalezione liczby bliźniacze:  ");
    EXPECT_EQ(t.dashes, std::string(18, '-'));
    EXPECT_EQ(t.closingDashes, std::string(12, '-'));
    EXPECT_EQ(t.countSuffix, " par liczb bliźniaczych");
    EXPECT_EQ(t.nothingFound, "Brak liczb bliźniaczych");
    EXPECT_EQ(t.rangeNotice, "Błędny zakres lub zbyt duży (>1000)!");
    const RangeTexts& d = perfectSearch().texts;
    EXPECT_EQ(d.header, "Znalezione liczby doskonałe:  ");
    EXPECT_EQ(d.dashes, std::string(10, '-'));
    EXPECT_EQ(d.closingDashes, "");
    EXPECT_EQ(d.nothingFound, "Brak liczb doskonałych");
    EXPECT_EQ(d.rangeNotice, "Błędny zakres lub zbyt duży (>1000)!");
}

// Each row expects no notice, exactly these lines and this gauge series. The searches are held by
// reference, so primeSearch and the others must return objects that outlive the loop.
TEST(RangeSearch, WorkedExamples) {
    struct Row {
        const RangeSearch& search;
        const char *left, *right;
        Lines lines;
        int notches;
    };
    const RangeSearch& P = primeSearch();
    const RangeSearch& T = twinSearch();
    const RangeSearch& D = perfectSearch();
    const Row rows[] = {
        {P, "2", "30", list(P, {"2", "3", "5", "7", "11", "13", "17", "19", "23", "29"}, true), 29},
        {P, "24", "28", nothing(P), 5},
        {P, "2", "2", list(P, {"2"}, true), 1},
        {P, "99999000", "99999100",
         list(P, {"99999043", "99999073", "99999077", "99999079", "99999089"}, true), 50},
        {T, "2", "30", list(T, {"3 i 5", "5 i 7", "11 i 13", "17 i 19"}, true), 27},
        {T, "3", "5", list(T, {"3 i 5"}, true), 1},
        {T, "3", "4", nothing(T), 0}, // no pass at all
        {T, "24", "28", nothing(T), 3},
        {D, "2", "1000", list(D, {"6", "28", "496"}, false), 90},
        {D, "8000", "8200", list(D, {"8128"}, false), 67},
        {D, "2", "5", nothing(D), 4},
        {D, "33550000", "33551000", list(D, {"33550336"}, false), 91},
    };
    for (const Row& row : rows) {
        // RangeReport is compared whole, so one notch too many or too few fails the row.
        const RangeReport report = rangeSearch(row.left, row.right, row.search);
        EXPECT_EQ(report, (RangeReport{std::nullopt, row.lines, notchesThen100(row.notches)}))
            << row.search.texts.header << row.left << " " << row.right;
    }
}

TEST(RangeSearch, WidestRanges) {
    // 2 to 1002: 168 primes with the gauge at 91, 35 twin pairs ending with 881 i 883 at 90.
    const RangeReport primes = rangeSearch("2", "1002", primeSearch());
    // The 4 is the header, dashes, closing dashes and total around the hits.
    EXPECT_EQ(primes.lines.size(), 168u + 4);
    EXPECT_EQ(primes.lines.end()[-1], "Razem - 168 liczb pierwszych");
    // end()[-3] skips the total and the closing dashes to reach the last hit.
    EXPECT_EQ(primes.lines.end()[-3], "997");
    EXPECT_EQ(primes.progress, notchesThen100(91));
    const RangeReport twins = rangeSearch("2", "1002", twinSearch());
    EXPECT_EQ(twins.lines.size(), 35u + 4);
    EXPECT_EQ(twins.lines.end()[-3], "881 i 883");
    EXPECT_EQ(twins.lines.end()[-1], "Razem - 35 par liczb bliźniaczych");
    EXPECT_EQ(twins.progress, notchesThen100(90));
}

// Any range that is refused gives the window's notice, the two no-hit lines and a gauge that only
// shows 100. This covers a width over 1000, reversed ends, an end below 2 (00 counts as 0), an
// empty or signed text, and a range near the top that is too wide. Where the other end is 1, "abc"
// is refused here with the notice rather than thrown, unlike the conversion rows further down.
TEST(RangeSearch, RangeNotTakenGivesTheNoticeAndNothingFound) {
    const std::pair<const char*, const char*> ranges[] = {
        {"2", "1003"}, {"30", "20"}, {"1", "30"}, {"0", "30"},  {"", "30"},   {"2", ""},
        {"2", "1"},    {"00", "5"},  {"-5", "5"}, {"abc", "1"}, {"1", "abc"}, {"99998000", "99999999"},
    };
    for (const RangeSearch* search : {&primeSearch(), &twinSearch(), &perfectSearch()}) {
        for (const auto& [left, right] : ranges) {
            EXPECT_EQ(rangeSearch(left, right, *search),
                      (RangeReport{search->texts.rangeNotice, nothing(*search), {100}}))
                << left << " " << right;
        }
    }
}

// The ends are returned as numbers with leading zeros dropped, provided the left end is not above
// the right and they lie at most 1000 apart. So 2 to 1002 is taken and 2 to 1003 is refused. A
// negative end converts and is then refused.
TEST(RangeCheck, EndsAndWidth) {
    EXPECT_EQ(rangeCheck("2", "1002"), (Range{2, 1002}));
    EXPECT_EQ(rangeCheck("0007", "7"), (Range{7, 7}));
    EXPECT_EQ(rangeCheck("99998999", "99999999"), (Range{99998999, 99999999}));
    EXPECT_EQ(rangeCheck("2147483647", "2147483647"), (Range{2147483647, 2147483647}));
    EXPECT_EQ(rangeCheck("-2147483648", "5"), std::nullopt);
    EXPECT_EQ(rangeCheck("2", "1003"), std::nullopt);
    EXPECT_EQ(rangeCheck("5", "4"), std::nullopt);
}

// These texts throw from every search before any notice is given: a leading blank, a hex prefix,
// and 9999999999, which is beyond the int range. ADD_FAILURE catches a search that returns
// normally.
TEST(RangeCheck, NotAWholeNumberIsTheConversionFailure) {
    struct Row {
        const char *left, *right, *reported;
    };
    const Row rows[] = {{"abc", "5", "abc"},
                        {"5", "abc", "abc"},
                        {" 5", "10", " 5"},
                        {"0x10", "20", "0x10"},
                        {"9999999999", "5", "9999999999"}};
    for (const Row& row : rows) {
        for (const RangeSearch* search : {&primeSearch(), &twinSearch(), &perfectSearch()}) {
            try {
                rangeSearch(row.left, row.right, *search);
                ADD_FAILURE() << "no failure for " << row.left << " " << row.right;
            } catch (const Failure& f) {
                EXPECT_EQ(f.message(), std::string("'") + row.reported + "' is not a valid integer value");
            }
        }
    }
}
