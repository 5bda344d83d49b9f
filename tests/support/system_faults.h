// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace quorvane {

// The operating system's means of making faults no one types by hand: child processes that are
// killed, file size limits, users without rights, named pipes. POSIX has them all; on Windows
// CanForkChildren and MakeFifo say no, and the tests that need them skip.

// What a child process wrote back, and whether it ended normally with status 0.
struct ChildReport
{
    bool Exited = false;
    std::string Message;
};

// True where the tests can fork child processes and kill them (POSIX).
bool CanForkChildren();

// Runs body in a child process and returns what it wrote back; the child ends when body returns.
ChildReport RunInChild(const std::function<std::string()> &body);

// Starts body in a child process, kills it with SIGKILL after delay, and waits for it.
void RunAndKill(const std::function<void()> &body, std::chrono::microseconds delay);

// In a child process: writes past bytes fail with "File too large" instead of raising a signal.
void LimitFileSize(long bytes);

// In a child process running as root: becomes the unprivileged user 65534, to whom write
// permissions apply. False when that was needed and failed.
bool BecomeOrdinaryUser();

// Creates a named pipe at path; false where the system has none in its file system (Windows).
bool MakeFifo(const std::string &path);

// True where files carry POSIX permission bits for owner, group and others; Windows has only the
// read-only attribute, which std::filesystem shows as all write bits or none.
bool HasPermissionBits();

// A device that reads without end, which no save or read may take for a file.
std::string EndlessDevice();

// Creates a symbolic link at link to target; false where the system or the user may not.
bool MakeSymbolicLink(const std::string &target, const std::string &link);

// A device on which every write fails with "No space left on device"; empty where there is none.
std::string FullDevice();

// Sets the environment variable name to value for this process and the programs it starts, or
// removes it for nullptr.
void SetEnvironment(const std::string &name, const char *value);

// The bits the system clears from the permissions of a new file (the umask).
unsigned FileCreationMask();

} // namespace quorvane
