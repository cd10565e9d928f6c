// The root and pi actions on their worst inputs, with the loop over the bases
// beside the extraction: a nine-digit prime with degree 1 costs that loop 10^9
// trials. Each action must stay well under 10 ms; run with repetitions and read
// the median.
#include "kalkulin2/roots/pi_text.h"
#include "kalkulin2/roots/root_extraction.h"
#include "reference/roots.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace kalkulin::roots;

namespace {

void extract(benchmark::State& state, const std::string& n, const std::string& k) {
    for (auto _ : state) benchmark::DoNotOptimize(pierwiastekAction(n, k));
}

void loopOverBases(benchmark::State& state, std::int32_t n, std::int32_t k) {
    for (auto _ : state) benchmark::DoNotOptimize(reference::extractRoot(n, k));
}

void pi(benchmark::State& state, const std::string& decimals) {
    for (auto _ : state) benchmark::DoNotOptimize(piAction(decimals));
}

} // namespace

BENCHMARK_CAPTURE(extract, primeDegree1, std::string("999999937"), std::string("1"));
BENCHMARK_CAPTURE(extract, primeDegree2, std::string("999999937"), std::string("2"));
BENCHMARK_CAPTURE(extract, nines, std::string("999999999"), std::string("2"));
BENCHMARK_CAPTURE(extract, powerOfTwo, std::string("536870912"), std::string("2"));
BENCHMARK_CAPTURE(loopOverBases, primeDegree1, 999999937, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loopOverBases, primeDegree2, 999999937, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(loopOverBases, nines, 999999999, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(loopOverBases, powerOfTwo, 536870912, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pi, decimals99, std::string("99"));
BENCHMARK_CAPTURE(pi, decimals12, std::string("12"));

BENCHMARK_MAIN();
