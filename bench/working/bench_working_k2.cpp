// The worked solutions of Kalkulin 2 on the worst inputs of each field: the
// longest long division (1/9967, a period of 9966 digits), the longest decimal
// text, compound interest over 9999 periods, π to 99 places, the radicands with
// the most factors and the largest prime. A working is made when the pupil asks
// for it, so each must stay well under 10 ms; run with repetitions and read the
// median.
#include "kalkulin2/fractions/expansion_working.h"
#include "kalkulin2/fractions/suma_uzw_working.h"
#include "kalkulin2/fractions/zamiana_working.h"
#include "kalkulin2/percent/compound_working.h"
#include "kalkulin2/percent/percent_working.h"
#include "kalkulin2/roots/pi_working.h"
#include "kalkulin2/roots/root_working.h"
#include "kalkulin2/words/words_working.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace kalkulin;

namespace {

void expansion(benchmark::State& state, int a, int b) {
    for (auto _ : state) benchmark::DoNotOptimize(fractions::expansionWorking(a, b));
}
void zamiana(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(fractions::zamianaWorking(text));
}
void suma(benchmark::State& state, fractions::Operation op) {
    for (auto _ : state) benchmark::DoNotOptimize(fractions::sumaWorking(op, 999, 997, -99, 991));
}
void rootOf(benchmark::State& state, int n, int k) {
    for (auto _ : state) benchmark::DoNotOptimize(roots::rootWorking(n, k));
}
void piPlaces(benchmark::State& state, int decimals) {
    for (auto _ : state) benchmark::DoNotOptimize(roots::piWorking(decimals));
}
void compound(benchmark::State& state, const std::string& k, const std::string& t, const std::string& s) {
    for (auto _ : state) benchmark::DoNotOptimize(percent::compoundWorking(k, t, s));
}
void ratio(benchmark::State& state, const std::string& a, const std::string& b) {
    for (auto _ : state) benchmark::DoNotOptimize(percent::percentRatioWorking(a, b));
}
void spelled(benchmark::State& state, int n) {
    for (auto _ : state) benchmark::DoNotOptimize(words::wordsWorking(n));
}

} // namespace

BENCHMARK_CAPTURE(expansion, oneOver9967, 1, 9967)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(expansion, nines9999Over9998, 9999, 9998)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(zamiana, purePeriod, std::string("0,(12345678"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(zamiana, mixed, std::string("0,1(2345678"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(zamiana, longWhole, std::string("99999999,(9"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(suma, divide, fractions::Operation::Divide)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(suma, add, fractions::Operation::Add)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rootOf, twoToThe29, 536870912, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rootOf, largestPrime, 999999937, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(piPlaces, places99, 99)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(compound, periods9999, std::string("1000"), std::string("9999"), std::string("5"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(compound, periods9999Rate99, std::string("999999"), std::string("9999"),
                  std::string("99,9"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(compound, periods9999RateHundredth, std::string("999999"), std::string("9999"),
                  std::string("0,01"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ratio, longPeriod, std::string("1"), std::string("0,0007"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(spelled, nineDigits, 999999999)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
