// The percent windows' actions, from the field texts to the result text or the
// failure, on the worst inputs their fields take: compound interest over 9999
// periods (binary powering over 14 bits), over a pasted 2^31 − 1 (31 bits) and over
// a fractional number of periods (the exponential form), the overflow at 9999
// periods of 9999 %, and the longest texts of the other three windows. Each must
// stay well under 10 ms; run with repetitions and read the median.
#include "kalkulin2/percent/compound.h"
#include "kalkulin2/percent/percent.h"

#include "common/logic/failure.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace kalkulin;
using namespace kalkulin::percent;

namespace {

void action(benchmark::State& state, const PercentCalculation* calculation, std::vector<std::string> texts) {
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(percentAction(*calculation, texts));
        } catch (const Failure& failure) {
            benchmark::DoNotOptimize(failure.message().size());
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(action, compound9999Periods, &kCompoundInterest, {"999999", "9999", "0,01"});
BENCHMARK_CAPTURE(action, compound9999Periods9999Percent, &kCompoundInterest, {"999999", "9999", "9999"});
BENCHMARK_CAPTURE(action, compound2048Periods9999Percent, &kCompoundInterest, {"1", "2048", "9999"});
BENCHMARK_CAPTURE(action, compoundPasted2To31, &kCompoundInterest, {"1", "2147483647", "0,0001"});
BENCHMARK_CAPTURE(action, compoundPastedNegative, &kCompoundInterest, {"999999", "-2147483647", "9999"});
BENCHMARK_CAPTURE(action, compoundFractional, &kCompoundInterest, {"999999", "9998,5", "9999"});
BENCHMARK_CAPTURE(action, compoundFieldError, &kCompoundInterest, {"999999", "9999", "9,9,"});
BENCHMARK_CAPTURE(action, percentOfLongest, &kPercentOf, {"99999999", "99999999"});
BENCHMARK_CAPTURE(action, percentOfPastedOverflow, &kPercentOf, {"1E4000", "1E4000"});
BENCHMARK_CAPTURE(action, numberFromPercentLongest, &kNumberFromPercent, {"0,000001", "9999,999"});
BENCHMARK_CAPTURE(action, numberFromPercentPast2To63, &kNumberFromPercent, {"0,000001", "99999999"});
BENCHMARK_CAPTURE(action, percentRatioLongest, &kPercentRatio, {"9999,999", "0,000001"});
BENCHMARK_CAPTURE(action, percentRatioByZero, &kPercentRatio, {"99999999", "0"});
