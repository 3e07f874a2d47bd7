/*
 * Registers comparisons with Google Benchmark and prints each as a figure, its floor, their ratio
 * and the limit. compare() wraps a measuring function in a benchmark that keeps both medians and
 * the limit as counters, and leaves the floor's description in floorsAre for RatioLines to print.
 * Comparisons must be registered before runComparisons() is called, since it runs what is
 * registered by then.
 */
#include "comparison.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace quenmore {
namespace {

/// What each floor stands for, by the name of its figure, where one says.
std::map<std::string, QString> floorsAre;

// Sorts its own copy and takes the middle: index 10 of 21 values, or the upper of the two middle
// ones for an even count. There must be at least one value.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

class RatioLines : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override
    {
        std::printf("%-36s %13s %13s %8s %8s\n", "", "figure", "floor", "ratio", "limit");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            std::printf("%-36s ", name.c_str());
            allKept &= printOutcome(run);
            if (const QString& floorIs = floorsAre[name]; !floorIs.isEmpty())
                std::printf("    the floor: %s\n", qPrintable(floorIs));
            std::fflush(stdout);
        }
    }

    bool allKept = true;

private:
    static bool printOutcome(const Run& run)
    {
        // A run that threw may have no counters, and at() throws on a missing one, so this test
        // comes first.
        if (run.error_occurred) {
            std::printf("FAILED: %s\n", run.error_message.c_str());
            return false;
        }
        const double figure = run.counters.at("figure");
        const double floor = run.counters.at("floor");
        const double limit = run.counters.at("limit");
        const char* unit = run.report_label.c_str();
        const bool kept = figure / floor <= limit;
        std::printf("%10.3f %s %10.3f %s %7.2fx %7.2fx  %s\n", figure, unit, floor, unit, figure / floor,
                    limit, kept ? "ok" : "OVER");
        return kept;
    }
};

} // namespace

Medians interleaved(int rounds, const std::function<double()>& figure, const std::function<double()>& floor)
{
    // The figure goes first because a floor may read what it leaves behind, such as the likeness
    // noted in an opening.
    figure();
    floor();
    std::vector<double> figures, floors;
    for (int round = 0; round < rounds; ++round) {
        figures.push_back(figure());
        floors.push_back(floor());
    }
    return {median(figures), median(floors)};
}

void compare(const QString& name, double limit, const char* unit, std::function<Medians()> measure)
{
    benchmark::RegisterBenchmark(qPrintable(name), [=](benchmark::State& state) {
        try {
            for ([[maybe_unused]] auto once : state) {
                const auto [figure, floor, floorIs] = measure();
                floorsAre[qPrintable(name)] = floorIs;
                state.counters = {{"figure", figure}, {"floor", floor}, {"limit", limit}};
                state.SetLabel(unit);
            }
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    })->Iterations(1);
}

bool runComparisons(const std::string& filter)
{
    RatioLines lines;
    // The && makes the run finish before allKept is read. A filter that matches nothing gives 0,
    // and so false.
    return benchmark::RunSpecifiedBenchmarks(&lines, filter) > 0 && lines.allKept;
}

} // namespace quenmore
