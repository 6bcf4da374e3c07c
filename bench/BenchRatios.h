#pragma once
// A benchmark main that also prints, after the table, the ratio of each measured
// case to its baseline from the same run, so a budget reads as one number.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string label;
    std::string measured;  // benchmark names as registered
    std::string baseline;
    double budget = 0.0;   // 0: no budget, the ratio is only reported
};

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.iterations > 0) realTimes[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> realTimes;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Ratio& r : ratios) {
        const auto m = reporter.realTimes.find(r.measured);
        const auto b = reporter.realTimes.find(r.baseline);
        if (m == reporter.realTimes.end() || b == reporter.realTimes.end() || b->second <= 0.0) continue;
        const double ratio = m->second / b->second;
        if (r.budget > 0.0)
            std::printf("ratio %s: %.2fx (budget %.2fx: %s)\n", r.label.c_str(), ratio, r.budget,
                        ratio <= r.budget ? "met" : "MISSED");
        else
            std::printf("ratio %s: %.2fx\n", r.label.c_str(), ratio);
    }
    return 0;
}

}  // namespace bench
