// SPDX-License-Identifier: GPL-3.0-or-later
#include "times_reporter.h"

#include "goal_report.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The peak memory of this process's own image, VmHWM: the rusage of a spawned process also
// counts the memory of the process that spawned it.
long PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // From "VmHWM: 5120 kB" strtol skips the blanks after the six-character prefix and stops at
    // the unit, giving 5120.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

} // namespace

void TimesReporter::ReportRuns(const std::vector<Run> &runs)
{
    const char *path = std::getenv("QUORVANE_BENCH_TIMES");
    // Opened for appending, since each call adds its runs to those reported before.
    std::FILE *file = path != nullptr && *path != '\0' ? std::fopen(path, "a") : nullptr;
    for (const Run &run : runs) {
        // A name reported again, as repetitions are, keeps only its last time.
        m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        if (file == nullptr)
            continue;
        std::fprintf(file, "%s\t%.9g\n", run.benchmark_name().c_str(), run.GetAdjustedRealTime());
        for (const auto &[counter, value] : run.counters)
            std::fprintf(file, "%s %s\t%.9g\n", run.benchmark_name().c_str(), counter.c_str(),
                static_cast<double>(value));
    }
    if (file != nullptr) {
        // Written again with each report; ReportedFigure in own_process.cpp keeps the last such
        // line, so the latest peak counts.
        std::fprintf(file, "%s\t%ld\n", kPeakKilobytes, PeakKilobytes());
        std::fclose(file);
    }
    ConsoleReporter::ReportRuns(runs);
}

double TimesReporter::Time(const std::string &name) const
{
    const auto found = m_times.find(name);
    return found == m_times.end() ? 0 : found->second;
}

void TimesReporter::Goal(const std::string &goal, const std::string &name,
    const std::string &anchor, const std::string &anchorName, double limit) const
{
    const double time = Time(name);
    const double anchorTime = Time(anchorName);
    // A 0 from Time means no figure, so no ratio is formed and nothing is divided by zero. Both
    // times must be shown in the same unit: 30 ms against 20 ms reports 1.50.
    if (time > 0 && anchorTime > 0)
        ReportGoal(goal, anchor, time / anchorTime, limit);
}
