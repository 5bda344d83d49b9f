// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A speed goal is a ratio of the editor's figure to an anchor's, measured in one run, and its
// limit. Each benchmark program reports its goals here; `make bench` gathers them into one table.

// Prints the goal and, when the environment's QUORVANE_BENCH_GOALS names a file, appends it
// there as one tab-separated line: goal, anchor, ratio, limit.
void ReportGoal(const std::string &goal, const std::string &anchor, double ratio, double limit);
