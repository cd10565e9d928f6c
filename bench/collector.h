#pragma once
// What the benchmark programs with a summary share: a reporter that keeps each
// benchmark's real time besides printing it, and the main that runs them through
// it and prints the program's summary of what it kept.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace kalkulin::bench {

using Seconds = std::map<std::string, double>;

class Collector : public benchmark::ConsoleReporter {
public:
    // Each iteration run under its full name, or, for repeated benchmarks, the
    // median of the repetitions under the benchmark's function name.
    enum class Keep { EachRun, Median };

    // Colours only on a terminal.
    explicit Collector(Keep keep)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular), keep_(keep) {}

    Seconds seconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const double real = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (keep_ == Keep::EachRun && run.run_type == Run::RT_Iteration)
                seconds[run.benchmark_name()] = real;
            else if (keep_ == Keep::Median && run.run_type == Run::RT_Aggregate &&
                     run.aggregate_name == "median")
                seconds[run.run_name.function_name] = real;
        }
    }

private:
    Keep keep_;
};

// Registers the benchmarks, runs those the command line names, then prints the summary.
inline int runWithSummary(int argc, char** argv, Collector::Keep keep, void (*registerAll)(),
                          void (*printSummary)(const Seconds&)) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerAll();
    Collector collector(keep);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    printSummary(collector.seconds);
    return 0;
}

} // namespace kalkulin::bench
