// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/run_tool.h"

#include "support/temp_dir.h"

#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a program with posix_spawn, waits for it and gathers its status and output. The three
// standard streams are files in a temporary folder rather than pipes, so a child that writes a lot
// cannot block on a full pipe while the parent sits in waitpid. The output files are read back
// only after the child has ended.
extern char **environ;

namespace quorvane {

namespace {

void AddRedirection(
    posix_spawn_file_actions_t &actions, int descriptor, const std::string &path, int flags)
{
    if (posix_spawn_file_actions_addopen(&actions, descriptor, path.c_str(), flags, 0600) != 0)
        throw std::runtime_error("posix_spawn_file_actions_addopen failed");
}

} // namespace

ToolRun RunProgram(
    const std::string &program, const std::vector<std::string> &arguments, const std::string &input)
{
    const TempDir streams;
    const std::string inPath = streams.write("in", input);
    const std::string outPath = streams.file("out");
    const std::string errPath = streams.file("err");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    AddRedirection(actions, STDIN_FILENO, inPath, O_RDONLY);
    AddRedirection(actions, STDOUT_FILENO, outPath, O_WRONLY | O_CREAT | O_TRUNC);
    AddRedirection(actions, STDERR_FILENO, errPath, O_WRONLY | O_CREAT | O_TRUNC);

    // argv will point into these strings, so words must be complete before the pointers are taken
    // and must outlive the spawn.
    std::vector<std::string> words { program };
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const int spawned
        = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program);
    int waitStatus = 0;
    if (waitpid(child, &waitStatus, 0) != child)
        throw std::runtime_error("waitpid failed");

    ToolRun run;
    // A child ended by a signal gets 128 plus the signal number, as shells report it: SIGKILL (9)
    // gives 137.
    run.Status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
    run.Out = ReadWholeFile(outPath);
    run.Err = ReadWholeFile(errPath);
    return run;
}

} // namespace quorvane
