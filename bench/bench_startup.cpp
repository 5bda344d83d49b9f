// Time from process start to the main window painted, offscreen, for the editor with the shipped
// catalogue and for a minimal Qt program showing an empty main window, in turns in one run; with
// each process's peak memory. The goals are against the program with a menu bar.
#include "goal_report.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr int kRuns = 21;

struct Start
{
    double milliseconds = 0;
    long peakKilobytes = 0;
};

// Starts the program and waits for its "shown" line; false when it failed to show its window.
bool TimeStart(const char *program, Start &start)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The probes' own warnings would bury the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *arguments[] = { const_cast<char *>(program), nullptr };
    const auto begin = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }
    std::string line;
    char character = 0;
    while (line != "shown" && read(pipeEnds[0], &character, 1) == 1)
        line.push_back(character);
    const auto end = std::chrono::steady_clock::now();
    close(pipeEnds[0]);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    start.milliseconds = std::chrono::duration<double, std::milli>(end - begin).count();
    start.peakKilobytes = usage.ru_maxrss;
    return line == "shown" && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Median time and highest peak memory of a program's starts.
struct Probe
{
    const char *what;
    const char *program;
    std::vector<double> times;
    long peakKilobytes = 0;
};

} // namespace

int main()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Probe probes[] = {
        { "quorvane with the shipped catalogue", QUORVANE_EDITOR_PROBE, {}, 0 },
        { "minimal Qt program, empty QMainWindow", QUORVANE_MINIMAL_PROBE, {}, 0 },
        { "minimal Qt program with a menu bar", QUORVANE_MENU_PROBE, {}, 0 },
    };
    for (int run = 0; run < kRuns; ++run) {
        for (Probe &probe : probes) {
            Start start;
            if (!TimeStart(probe.program, start)) {
                std::fprintf(stderr, "%s: no window shown\n", probe.what);
                return 1;
            }
            probe.times.push_back(start.milliseconds);
            probe.peakKilobytes = std::max(probe.peakKilobytes, start.peakKilobytes);
        }
    }
    std::printf("Start to main window painted, offscreen, median of %d runs each:\n", kRuns);
    for (const Probe &probe : probes)
        std::printf("  %-40s %7.1f ms %8ld KB peak\n", probe.what, Median(probe.times),
            probe.peakKilobytes);
    const double editor = Median(probes[0].times);
    std::printf("ratio to the empty main window %.2f\n", editor / Median(probes[1].times));
    // Any window that shows text pays for loading the fonts: the menu bar's program is the floor.
    ReportGoal("Start-up to the painted window", "a minimal Qt program with a menu bar",
        editor / Median(probes[2].times), 1.1);
    ReportGoal("Start-up peak memory", "a minimal Qt program with a menu bar",
        static_cast<double>(probes[0].peakKilobytes) / static_cast<double>(probes[2].peakKilobytes),
        1.15);
    return 0;
}
