// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>

// One benchmark of a program run alone in a process of its own: the program again, filtered to
// that benchmark, so that nothing another benchmark left behind (windows, caches, memory) is in
// its figures.

struct CaseFigures
{
    double Time = 0; // per iteration, in the unit the benchmark is shown in
    double Instructions = 0; // per counted call (counted.h); 0 when not counted
    long PeakKilobytes = 0; // of the process, when the benchmark had run
    std::map<std::string, double> Counters; // the benchmark's own counters, by their names

    // The benchmark's counter of that name; 0 when it reported none.
    double Counter(const std::string &name) const
    {
        const auto found = Counters.find(name);
        return found == Counters.end() ? 0 : found->second;
    }
};

// Whether this process is such a run: it was given a benchmark filter.
bool IsOwnProcessRun(int argc, char **argv);

// Runs the benchmark named as its report names it ("BM_Name/arg"), and once more under callgrind
// for its instructions when count is true and callgrind is there.
CaseFigures RunInOwnProcess(const std::string &self, const std::string &name, bool count);
