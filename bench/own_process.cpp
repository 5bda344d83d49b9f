// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_process.h"

#include "child_process.h"
#include "instruction_count.h"
#include "times_reporter.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

bool IsOwnProcessRun(int argc, char **argv)
{
    for (int argument = 1; argument < argc; ++argument)
        if (std::strncmp(argv[argument], "--benchmark_filter", 18) == 0)
            return true;
    return false;
}

namespace {

// The figure the run's TimesReporter wrote for the benchmark, or its peak memory.
double ReportedFigure(const std::filesystem::path &times, const std::string &name)
{
    std::ifstream in(times);
    std::string line;
    double time = 0;
    while (std::getline(in, line))
        if (line.rfind(name + '\t', 0) == 0)
            time = std::strtod(line.c_str() + name.size() + 1, nullptr);
    return time;
}

// The counters the run's TimesReporter wrote for the benchmark, by name.
std::map<std::string, double> ReportedCounters(
    const std::filesystem::path &times, const std::string &name)
{
    std::ifstream in(times);
    std::string line;
    std::map<std::string, double> counters;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos && line.rfind(name + ' ', 0) == 0)
            counters[line.substr(name.size() + 1, tab - name.size() - 1)]
                = std::strtod(line.c_str() + tab + 1, nullptr);
    }
    return counters;
}

} // namespace

CaseFigures RunInOwnProcess(const std::string &self, const std::string &name, bool count)
{
    const std::string filter = "--benchmark_filter=^" + name + "$";
    const std::filesystem::path times
        = std::filesystem::temp_directory_path() / ("quorvane-times-" + std::to_string(getpid()));
    setenv("QUORVANE_BENCH_TIMES", times.c_str(), 1);
    const ChildRun run = RunChild({ self, filter });
    unsetenv("QUORVANE_BENCH_TIMES");
    CaseFigures figures;
    figures.Time = run.Ok ? ReportedFigure(times, name) : 0;
    figures.PeakKilobytes = static_cast<long>(ReportedFigure(times, kPeakKilobytes));
    if (run.Ok)
        figures.Counters = ReportedCounters(times, name);
    std::filesystem::remove(times);
    // Under callgrind every iteration takes tens of times as long: a few are enough, in three
    // rounds so that there are at least three.
    if (count && run.Ok)
        figures.Instructions = CountedInstructions(
            { self, filter, "--benchmark_min_time=0.01", "--benchmark_repetitions=3" });
    return figures;
}
