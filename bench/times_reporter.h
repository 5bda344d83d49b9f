// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, keeping each benchmark's real time per iteration, in the unit it was shown
// in, for the ratios of the goals at the end. When the environment's QUORVANE_BENCH_TIMES names a
// file, each time is added to it as a line "name<TAB>time", each of the run's counters as
// "name counter<TAB>value", and then the process's peak memory so far as "peak KB<TAB>kilobytes".
inline constexpr const char *kPeakKilobytes = "peak KB";

class TimesReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override;

    // The time of the named run (as "BM_Name/arg"); 0 when it was not run.
    double Time(const std::string &name) const;
    // Reports the goal time(name) / time(anchorName) at most limit, when both were run.
    void Goal(const std::string &goal, const std::string &name, const std::string &anchor,
        const std::string &anchorName, double limit) const;

private:
    std::map<std::string, double> m_times;
};
