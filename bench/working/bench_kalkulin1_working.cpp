// Kalkulin 1's worked solutions at the inputs that make them longest or slowest:
// the largest factorial and power (exact values of 2565 and 396 digits), the
// nine-digit factorisations, the widest ranges at the top of the fields, and the
// longest conversions. Each is made when the pupil asks for it, so each must stay
// well under 10 ms.
#include "kalkulin1/drill/drill_working.h"
#include "kalkulin1/natural/factorial_working.h"
#include "kalkulin1/natural/factorisation_working.h"
#include "kalkulin1/natural/nwd_working.h"
#include "kalkulin1/natural/power_working.h"
#include "kalkulin1/natural/range_working.h"
#include "kalkulin1/numerals/bases_working.h"
#include "kalkulin1/numerals/roman_working.h"

#include <benchmark/benchmark.h>

using namespace kalkulin;

static void Factorial999(benchmark::State& state) {
    // This is the field's largest input; its exact value is the longest that any working in this
    // program builds.
    for (auto _ : state) benchmark::DoNotOptimize(natural::factorialWorking("999"));
}
BENCHMARK(Factorial999)->Unit(benchmark::kMicrosecond);

static void Power9999To99(benchmark::State& state) {
    // 9999^99 has 396 digits, since 99 × log10 9999 ≈ 395.996.
    for (auto _ : state) benchmark::DoNotOptimize(natural::powerWorking("9999", "99"));
}
BENCHMARK(Power9999To99)->Unit(benchmark::kMicrosecond);

static void Factorise999999999(benchmark::State& state) {
    // 999999999 = 3^4 · 37 · 333667, so it has a repeated factor and a six-digit largest one.
    for (auto _ : state) benchmark::DoNotOptimize(natural::factorisationWorking("999999999"));
}
BENCHMARK(Factorise999999999)->Unit(benchmark::kMicrosecond);

static void FactorisePrime999999937(benchmark::State& state) {
    // This input is a prime, so the factorisation finds no smaller factor at all.
    for (auto _ : state) benchmark::DoNotOptimize(natural::factorisationWorking("999999937"));
}
BENCHMARK(FactorisePrime999999937)->Unit(benchmark::kMicrosecond);

static void PrimesTopRange(benchmark::State& state) {
    // The range holds 1001 numbers, 99998999 to 99999999 inclusive.
    for (auto _ : state) benchmark::DoNotOptimize(natural::primesWorking("99998999", "99999999"));
}
BENCHMARK(PrimesTopRange)->Unit(benchmark::kMicrosecond);

static void TwinsTopRange(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(natural::twinsWorking("99998999", "99999999"));
}
BENCHMARK(TwinsTopRange)->Unit(benchmark::kMicrosecond);

static void PerfectTopRange(benchmark::State& state) {
    // The range holds no perfect number (33550336 is the last one below it), so this working is
    // measured without a hit.
    for (auto _ : state) benchmark::DoNotOptimize(natural::perfectWorking("99998999", "99999999"));
}
BENCHMARK(PerfectTopRange)->Unit(benchmark::kMicrosecond);

static void NwdLargest(benchmark::State& state) {
    // The two numbers are consecutive, so they share no divisor above 1.
    for (auto _ : state) benchmark::DoNotOptimize(natural::nwdWorking("99999", "99998"));
}
BENCHMARK(NwdLargest)->Unit(benchmark::kMicrosecond);

static void Base10To2Largest(benchmark::State& state) {
    // 999999999 lies between 2^29 and 2^30, so it has 30 binary digits.
    for (auto _ : state) benchmark::DoNotOptimize(numerals::basesWorking("999999999", "10", "2"));
}
BENCHMARK(Base10To2Largest)->Unit(benchmark::kMicrosecond);

static void RomanLongest(benchmark::State& state) {
    // This numeral is 3888, fifteen characters, the longest numeral in standard form below 4000.
    for (auto _ : state) benchmark::DoNotOptimize(numerals::fromRomanWorking("MMMDCCCLXXXVIII"));
}
BENCHMARK(RomanLongest)->Unit(benchmark::kMicrosecond);

static void DrillTask(benchmark::State& state) {
    // 97 + 98 = 195 carries in the units (7 + 8 = 15) and in the tens.
    const drill::Question q{97, 98, 195, "97+98"};
    for (auto _ : state) benchmark::DoNotOptimize(drill::drillWorking(drill::Operation::Addition, q));
}
BENCHMARK(DrillTask)->Unit(benchmark::kMicrosecond);

// These benchmarks run without repetitions unless --benchmark_repetitions is given on the command
// line.
BENCHMARK_MAIN();
