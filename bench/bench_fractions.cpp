// The decimal expansion window's action on the worst inputs its four-digit fields
// admit — 1/9967 (a period of 9966 digits, the longest) and 9999/9998 (the
// longest period the 1000 digits of that procedure still find, 357) — and a few ordinary
// ones: the expansion alone and the whole action from the field texts (checks,
// factor texts, layout, expansion). Each must stay well under 10 ms. Beside them,
// the 1000-digit procedure (Euclid, the nines up to twenty, 1000 digits and the
// search for the period's first 21 digits) on the same inputs. Every figure is
// the median of several repetitions; a summary at the end puts them side by side.
#include "kalkulin2/fractions/expansion.h"
#include "kalkulin2/fractions/expansion_action.h"
#include "reference/fractions.h"

#include "collector.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace kalkulin::fractions;
namespace ref = kalkulin::fractions::reference;

namespace {

constexpr double kLimitSeconds = 0.010;
constexpr int kRepetitions = 9;

struct Fraction {
    std::int32_t a, b;
    std::string name() const { return std::to_string(a) + "/" + std::to_string(b); }
};
const Fraction kInputs[] = {{1, 9967}, {9999, 9998}, {1, 983}, {1, 23}, {7, 12}};

void add(const std::string& name, void (*body)(benchmark::State&, Fraction), Fraction f) {
    benchmark::RegisterBenchmark(name.c_str(), [body, f](benchmark::State& state) { body(state, f); })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

void registerAll() {
    for (const Fraction& f : kInputs) {
        add(
            "fast/expansion/" + f.name(),
            [](benchmark::State& state, Fraction x) {
                for (auto _ : state) benchmark::DoNotOptimize(expansionText(x.a, x.b));
            },
            f);
        add(
            "fast/action/" + f.name(),
            [](benchmark::State& state, Fraction x) {
                const std::string licznik = std::to_string(x.a), mianownik = std::to_string(x.b);
                for (auto _ : state) benchmark::DoNotOptimize(expansionAction(licznik, mianownik));
            },
            f);
        add(
            "part/expansion/" + f.name(),
            [](benchmark::State& state, Fraction x) {
                for (auto _ : state) benchmark::DoNotOptimize(ref::expansionText(x.a, x.b));
            },
            f);
    }
}

void printSummary(const std::map<std::string, double>& seconds) {
    auto find = [&](const std::string& name) {
        const auto it = seconds.find(name);
        return it == seconds.end() ? -1.0 : it->second;
    };
    std::printf("\nMedians of %d repetitions (limit %.0f ms for an action):\n", kRepetitions,
                kLimitSeconds * 1000);
    std::printf("  %-12s %14s %14s %18s\n", "fraction", "expansion", "whole action", "1000 digits");
    double worst = 0;
    for (const Fraction& f : kInputs) {
        const double expansion = find("fast/expansion/" + f.name());
        const double action = find("fast/action/" + f.name());
        const double part = find("part/expansion/" + f.name());
        worst = std::max({worst, expansion, action});
        std::printf("  %-12s %11.2f us %11.2f us %15.2f us%s\n", f.name().c_str(), expansion * 1e6,
                    action * 1e6, part * 1e6,
                    ref::expansionText(f.a, f.b) ? "" : "  (1000 digits lose the period)");
    }
    std::printf("Worst action: %.3f ms — %s\n", worst * 1e3,
                worst < kLimitSeconds ? "within the limit" : "OVER THE LIMIT");
}

} // namespace

int main(int argc, char** argv) {
    using kalkulin::bench::Collector;
    return kalkulin::bench::runWithSummary(argc, argv, Collector::Keep::Median, registerAll, printSummary);
}
