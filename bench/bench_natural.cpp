// The factorisation and the range searches, whole actions from the field texts to
// the texts and gauge values, on the worst inputs the fields admit: each must stay
// well under 10 ms. Beside them, the schoolbook loops (every divisor up to half the
// number) on the same inputs where they end within seconds, and otherwise on smaller
// inputs of the same shape; a summary at the end gives the speed-up on each input
// that both ran.
#include "kalkulin1/natural/factorisation.h"
#include "kalkulin1/natural/perfect.h"
#include "kalkulin1/natural/primes.h"
#include "kalkulin1/natural/twins.h"
#include "reference/natural.h"

#include "collector.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace kalkulin::natural;
namespace ref = kalkulin::natural::reference;

namespace {

constexpr double kLimitSeconds = 0.010;

using Search = RangeReport (*)(const std::string&, const std::string&);

RangeReport fastPrimes(const std::string& l, const std::string& r) {
    return rangeSearch(l, r, primeSearch());
}
RangeReport fastTwins(const std::string& l, const std::string& r) {
    return rangeSearch(l, r, twinSearch());
}
RangeReport fastPerfect(const std::string& l, const std::string& r) {
    return rangeSearch(l, r, perfectSearch());
}

struct Tool {
    const char* name;
    Search fast;
    Search schoolbook;
};
const Tool kTools[] = {{"primes", fastPrimes, ref::primeSearch},
                       {"twins", fastTwins, ref::twinSearch},
                       {"perfect", fastPerfect, ref::perfectSearch}};

void addFactorisation(const std::string& typed, bool schoolbookToo) {
    benchmark::RegisterBenchmark(("fast/factorise/" + typed).c_str(), [typed](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(factorise(typed));
    })->Unit(benchmark::kMicrosecond);
    if (schoolbookToo)
        benchmark::RegisterBenchmark(("schoolbook/factorise/" + typed).c_str(), [typed](
                                                                                    benchmark::State& state) {
            for (auto _ : state) benchmark::DoNotOptimize(ref::factorise(typed));
        })->Unit(benchmark::kMillisecond);
}

void addRange(const Tool& tool, const std::string& left, const std::string& right, bool schoolbookToo) {
    const std::string input = std::string(tool.name) + "/" + left + "-" + right;
    const Search fast = tool.fast, schoolbook = tool.schoolbook;
    benchmark::RegisterBenchmark(("fast/" + input).c_str(), [=](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(fast(left, right));
    })->Unit(benchmark::kMicrosecond);
    if (schoolbookToo)
        benchmark::RegisterBenchmark(("schoolbook/" + input).c_str(), [=](benchmark::State& state) {
            for (auto _ : state) benchmark::DoNotOptimize(schoolbook(left, right));
        })->Unit(benchmark::kMillisecond);
}

void registerAll() {
    // The worst inputs: a nine-digit prime, nine digits with a six-digit factor.
    addFactorisation("999999937", true); // the schoolbook loop: 5 × 10^8 passes, a few seconds
    addFactorisation("999999999", true); // it stops at 333667
    addFactorisation("99999989", true);  // a prime of the same shape, one digit shorter
    for (const Tool& tool : kTools) {
        // Full-width ranges at the top of the fields and around the fifth perfect
        // number: minutes for the schoolbook loops.
        addRange(tool, "99998999", "99999999", false);
        addRange(tool, "33550000", "33551000", false);
    }
    // Full-width ranges of the same shape, lower down.
    addRange(kTools[0], "998999", "999999", true);
    addRange(kTools[0], "335500", "336500", true);
    addRange(kTools[1], "998999", "999999", true);
    addRange(kTools[1], "335500", "336500", true);
    addRange(kTools[2], "99000", "100000", true);
    addRange(kTools[2], "7628", "8628", true); // around the fourth perfect number
}

void printSummary(const std::map<std::string, double>& seconds) {
    std::printf("\nWhole action, fast logic (limit %.0f ms):\n", kLimitSeconds * 1000);
    double worst = 0;
    bool allWithin = true;
    for (const auto& [name, fast] : seconds) {
        if (name.rfind("fast/", 0) != 0) continue;
        const std::string input = name.substr(5);
        worst = std::max(worst, fast);
        allWithin = allWithin && fast < kLimitSeconds;
        std::printf("  %-34s %10.1f us", input.c_str(), fast * 1e6);
        if (const auto slow = seconds.find("schoolbook/" + input); slow != seconds.end())
            std::printf("   schoolbook %9.1f ms   %8.0f times faster", slow->second * 1e3,
                        slow->second / fast);
        std::printf("\n");
    }
    std::printf("Worst fast action: %.3f ms — %s\n", worst * 1e3,
                allWithin ? "every one within the limit" : "SOME OVER THE LIMIT");
}

} // namespace

int main(int argc, char** argv) {
    using kalkulin::bench::Collector;
    return kalkulin::bench::runWithSummary(argc, argv, Collector::Keep::EachRun, registerAll, printSummary);
}
