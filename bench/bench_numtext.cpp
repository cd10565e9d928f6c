// The number texts are on every result path; they must stay far below a millisecond.
#include "common/logic/numtext.h"

#include <benchmark/benchmark.h>

using namespace kalkulin;

static void GeneralNumberText(benchmark::State& state) {
    // Each iteration formats all five values, so one reported time covers five conversions.
    const Real values[] = {12.5L, 1.0L / 3.0L, 1125899906842624.0L, 0.00001L, 9999700002.0L};
    for (auto _ : state)
        for (Real v : values) benchmark::DoNotOptimize(floatToStr(v));
}
BENCHMARK(GeneralNumberText);

static void StrictIntegerConversion(benchmark::State& state) {
    for (auto _ : state) {
        // The largest 32-bit signed value, and a text with a trailing letter.
        benchmark::DoNotOptimize(tryStrToInt("2147483647"));
        benchmark::DoNotOptimize(tryStrToInt("12a"));
    }
}
BENCHMARK(StrictIntegerConversion);

static void DecimalReading(benchmark::State& state) {
    // Spaces, a sign, a decimal comma and an exponent, all in one text.
    for (auto _ : state) benchmark::DoNotOptimize(readDecimal("  -12345,6789e3 "));
}
BENCHMARK(DecimalReading);
