// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up from process start to the main window painted, offscreen: the editor as its main()
// starts (with the shipped catalogue and nothing to recover) beside minimal Qt programs showing a
// main window of the editor's size, in turns in one run; with each process's peak memory, and its
// instructions under callgrind, which hold still on a busy machine where the times do not. The
// goals are against the program with a menu bar.
#include "child_process.h"
#include "goal_report.h"
#include "instruction_count.h"
#include "median.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 21;
constexpr int kCountedRuns = 3;

// A program's starts: their times, the highest peak memory, the instructions of a few.
struct Probe
{
    const char *What;
    const char *Program;
    std::vector<double> Times;
    long PeakKilobytes = 0;
    std::vector<double> Instructions;
};

bool Start(Probe &probe)
{
    const ChildRun run = RunChild({ probe.Program }, "shown", true);
    if (!run.Ok) {
        std::fprintf(stderr, "%s: no window shown\n", probe.What);
        return false;
    }
    probe.Times.push_back(run.Milliseconds);
    probe.PeakKilobytes = std::max(probe.PeakKilobytes, run.PeakKilobytes);
    return true;
}

void Print(const Probe &probe)
{
    std::printf(
        "  %-40s %7.1f ms %8ld KB peak", probe.What, Median(probe.Times), probe.PeakKilobytes);
    if (!probe.Instructions.empty())
        std::printf(" %7.1f M instructions (%.1f to %.1f)", Median(probe.Instructions) / 1e6,
            *std::min_element(probe.Instructions.begin(), probe.Instructions.end()) / 1e6,
            *std::max_element(probe.Instructions.begin(), probe.Instructions.end()) / 1e6);
    std::printf("\n");
}

} // namespace

int main()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // An empty data folder: nothing to recover, as on most starts.
    const std::filesystem::path dataHome = std::filesystem::temp_directory_path()
        / ("quorvane-bench-start-" + std::to_string(getpid()));
    std::filesystem::create_directories(dataHome);
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    Probe probes[] = {
        { "quorvane with the shipped catalogue", QUORVANE_EDITOR_PROBE, {}, 0, {} },
        { "minimal Qt program, empty QMainWindow", QUORVANE_MINIMAL_PROBE, {}, 0, {} },
        { "minimal Qt program with a menu bar", QUORVANE_MENU_PROBE, {}, 0, {} },
    };
    for (int run = 0; run < kRuns; ++run)
        for (Probe &probe : probes)
            if (!Start(probe))
                return 1;
    for (int run = 0; run < kCountedRuns && CanCountInstructions(); ++run)
        for (Probe &probe : probes)
            probe.Instructions.push_back(ProcessInstructions({ probe.Program }));
    std::filesystem::remove_all(dataHome);
    std::printf("Start to main window painted, offscreen, median of %d runs each:\n", kRuns);
    for (const Probe &probe : probes)
        Print(probe);
    const Probe &editor = probes[0];
    // Any window that shows text pays for loading the fonts: the menu bar's program is the floor.
    const Probe &floor = probes[2];
    std::printf("time: ratio to the empty main window %.2f, to the menu bar's %.2f\n",
        Median(editor.Times) / Median(probes[1].Times), Median(editor.Times) / Median(floor.Times));
    if (!editor.Instructions.empty() && Median(floor.Instructions) > 0)
        ReportGoal("Start-up to the painted window, instructions",
            "a minimal Qt program with a menu bar",
            Median(editor.Instructions) / Median(floor.Instructions), 1.1);
    else
        ReportGoal("Start-up to the painted window, time", "a minimal Qt program with a menu bar",
            Median(editor.Times) / Median(floor.Times), 1.1);
    ReportGoal("Start-up peak memory", "a minimal Qt program with a menu bar",
        static_cast<double>(editor.PeakKilobytes) / static_cast<double>(floor.PeakKilobytes), 1.1);
    return 0;
}
