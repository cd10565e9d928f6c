// The decimal-fraction action, from the field's text to the label texts and
// positions, on the longest texts the field takes (11 characters: nine digits
// after the separator, the largest powers of ten and the largest numerators and
// denominators). Each must stay well under 10 ms; run with repetitions and read
// the median.
#include "kalkulin2/fractions/zamiana.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace kalkulin::fractions;

namespace {

void convert(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(zamianaAction(text));
}

} // namespace

BENCHMARK_CAPTURE(convert, example, std::string("2.54(345)"));
BENCHMARK_CAPTURE(convert, purePeriod, std::string("0.(99999999"));
BENCHMARK_CAPTURE(convert, purePeriodClosed, std::string("0.(99999999)"));
BENCHMARK_CAPTURE(convert, purePeriodDigits, std::string("0.(12345678"));
BENCHMARK_CAPTURE(convert, mixed, std::string("0,1(2345678"));
BENCHMARK_CAPTURE(convert, longWhole, std::string("99999999.99"));
BENCHMARK_CAPTURE(convert, tinyFinite, std::string("0.000000001"));
BENCHMARK_CAPTURE(convert, finiteNineDigits, std::string("0,999999999"));
BENCHMARK_CAPTURE(convert, inputError, std::string("0,(12)34"));
