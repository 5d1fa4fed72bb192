// main() of the benchmark programs that compare a figure with its floor: runs
// every benchmark repeatedly, interleaved at random, and reports each
// registered comparison from the medians.
//
//   <program> [--rows=FILE] [benchmark flags]

#include "bench/support/Comparison.h"
#include "bench/support/ResultRow.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace bench {
namespace {

std::vector<AnyComparison>& Registry()
{
    static std::vector<AnyComparison> comparisons;
    return comparisons;
}

// The console report, keeping the median real time of every benchmark.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
                m_medians[run.run_name.str()]
                    = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Seconds; throws when the benchmark did not run.
    double Median(const std::string& name) const
    {
        const auto found = m_medians.find(name);
        if (found == m_medians.end())
            throw std::runtime_error("no median for " + name);
        return found->second;
    }

    // Seconds per unit.
    double PerUnit(const TimedSide& side) const { return Median(side.benchmark) / side.units; }

private:
    std::map<std::string, double> m_medians;
};

ResultRow RowOf(const Comparison& c, const MedianReporter& medians)
{
    return RatioRow(c.id, c.what, medians.PerUnit(c.figure), medians.PerUnit(c.floor), c.target);
}

ResultRow RowOf(const GrowthComparison& c, const MedianReporter& medians)
{
    const double figure = medians.PerUnit(c.figure.longer);
    const double floor = medians.PerUnit(c.floor.longer);
    return GrowthRow(c.id, c.what, figure, figure / medians.PerUnit(c.figure.shorter), floor,
        floor / medians.PerUnit(c.floor.shorter), c.target);
}

}  // namespace

bool AddComparison(Comparison comparison)
{
    Registry().push_back(std::move(comparison));
    return true;
}

bool AddGrowthComparison(GrowthComparison comparison)
{
    Registry().push_back(std::move(comparison));
    return true;
}

const std::vector<AnyComparison>& Comparisons()
{
    return Registry();
}

}  // namespace bench

int main(int argc, char* argv[])
{
    // Defaults come first so that flags on the command line replace them.
    std::vector<char*> arguments { argv[0] };
    char repetitions[] = "--benchmark_repetitions=15";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    arguments.insert(arguments.end(), { repetitions, interleaving, aggregatesOnly });
    std::string rowsFile;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rows=", 7) == 0)
            rowsFile = argv[i] + 7;
        else
            arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    try {
        for (const bench::AnyComparison& c : bench::Comparisons())
            bench::Report(std::visit([&](const auto& one) { return bench::RowOf(one, reporter); }, c), rowsFile);
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
