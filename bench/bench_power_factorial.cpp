// The power and factorial actions, whole (texts in, texts and positions out), at the
// largest inputs their fields hold. Both loops are at most 999 products.
#include "kalkulin1/natural/factorial.h"
#include "kalkulin1/natural/power.h"

#include <benchmark/benchmark.h>

using namespace kalkulin::natural;

static void Power9999To99(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(powerAction("9999", "99"));
}
BENCHMARK(Power9999To99)->Unit(benchmark::kMicrosecond);

static void Factorial999(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(factorialAction("999"));
}
BENCHMARK(Factorial999)->Unit(benchmark::kMicrosecond);
