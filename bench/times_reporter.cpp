#include "times_reporter.h"

#include "goal_report.h"

#include <cstdio>
#include <cstdlib>

void TimesReporter::ReportRuns(const std::vector<Run> &runs)
{
    const char *path = std::getenv("QUORVANE_BENCH_TIMES");
    std::FILE *file = path != nullptr && *path != '\0' ? std::fopen(path, "a") : nullptr;
    for (const Run &run : runs) {
        m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        if (file != nullptr)
            std::fprintf(
                file, "%s\t%.9g\n", run.benchmark_name().c_str(), run.GetAdjustedRealTime());
    }
    if (file != nullptr)
        std::fclose(file);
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
    if (time > 0 && anchorTime > 0)
        ReportGoal(goal, anchor, time / anchorTime, limit);
}
