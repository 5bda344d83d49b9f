// SPDX-License-Identifier: GPL-3.0-or-later
#include "goal_report.h"

#include <cstdio>
#include <cstdlib>

// Writes a goal's figures to standard output and, by appending, to a file that several programs
// can share; a ratio over its limit or a file that cannot be opened raises no error.
void ReportGoal(const std::string &goal, const std::string &anchor, double ratio, double limit)
{
    std::printf(
        "%s against %s: %.2f (goal: at most %.2f)\n", goal.c_str(), anchor.c_str(), ratio, limit);
    const char *path = std::getenv("QUORVANE_BENCH_GOALS");
    if (path == nullptr || *path == '\0')
        return;
    if (std::FILE *file = std::fopen(path, "a")) {
        std::fprintf(file, "%s\t%s\t%.2f\t%.2f\n", goal.c_str(), anchor.c_str(), ratio, limit);
        std::fclose(file);
    }
}
