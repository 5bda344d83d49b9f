// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

// Starts a program with posix_spawnp, waits for it and measures its time and peak memory. RunChild
// sets up the child's redirections before the clock starts and, with an awaited line, hands the
// pipe's read end to AwaitLine, which blocks until that line or the end of the output. Either way
// the child is then waited for, so its exit status also decides Ok.
extern char **environ;

namespace {

// The pointers borrow the strings of arguments, which must outlive the vector; the closing null
// marks the end for posix_spawnp.
std::vector<char *> ArgumentVector(const std::vector<std::string> &arguments)
{
    std::vector<char *> vector;
    for (const std::string &argument : arguments)
        vector.push_back(const_cast<char *>(argument.c_str()));
    vector.push_back(nullptr);
    return vector;
}

// Reads the pipe until the line; false when the program closed it first.
bool AwaitLine(int pipeEnd, const std::string &awaited)
{
    std::string line;
    char character = 0;
    while (read(pipeEnd, &character, 1) == 1) {
        if (character != '\n') {
            line.push_back(character);
            continue;
        }
        if (line == awaited)
            return true;
        line.clear();
    }
    return false;
}

} // namespace

ChildRun RunChild(const std::vector<std::string> &arguments, const char *awaitLine, bool quiet)
{
    ChildRun run;
    int pipeEnds[2] = { -1, -1 };
    if (awaitLine != nullptr && pipe(pipeEnds) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (awaitLine != nullptr) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    }
    if (quiet && awaitLine == nullptr)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv = ArgumentVector(arguments);
    const auto begin = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held its own write end, the pipe would stay open and AwaitLine would never
    // return for a child that exits without the line.
    if (awaitLine != nullptr)
        close(pipeEnds[1]);
    if (spawned != 0) {
        if (awaitLine != nullptr)
            close(pipeEnds[0]);
        return run;
    }
    const bool awaited = awaitLine == nullptr || AwaitLine(pipeEnds[0], awaitLine);
    auto end = std::chrono::steady_clock::now();
    // Closed before the wait, so that a child still writing fails its write instead of blocking on
    // a full pipe.
    if (awaitLine != nullptr)
        close(pipeEnds[0]);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    if (awaitLine == nullptr)
        end = std::chrono::steady_clock::now();
    run.Milliseconds = std::chrono::duration<double, std::milli>(end - begin).count();
    run.PeakKilobytes = usage.ru_maxrss;
    run.Ok = awaited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}
