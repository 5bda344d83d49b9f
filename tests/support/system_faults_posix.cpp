// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/system_faults.h"

#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvane {

// Gives tests real faults through POSIX calls. RunInChild and RunAndKill fork, so what the body
// changes in its process, such as a size limit or the user, ends with the child. LimitFileSize and
// BecomeOrdinaryUser act on the whole calling process and therefore belong inside such a body.
bool CanForkChildren() { return true; }

ChildReport RunInChild(const std::function<std::string()> &body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string message = body();
        const ssize_t written = ::write(channel[1], message.data(), message.size());
        ::_exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    ChildReport report;
    char buffer[4096];
    // Reading before waitpid keeps a message larger than the pipe's buffer from blocking the child
    // for good. The loop ends at end of file, which needs the parent's own write end closed first.
    for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.Message.append(buffer, static_cast<std::size_t>(count));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    report.Exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return report;
}

void RunAndKill(const std::function<void()> &body, std::chrono::microseconds delay)
{
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

void LimitFileSize(long bytes)
{
    const rlimit limit { static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes) };
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // By default SIGXFSZ ends the process; once it is ignored, write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool BecomeOrdinaryUser()
{
    // The group goes first, because after setuid the process no longer has the right to change it.
    return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
}

bool MakeFifo(const std::string &path) { return ::mkfifo(path.c_str(), 0600) == 0; }

bool HasPermissionBits() { return true; }

std::string EndlessDevice() { return "/dev/zero"; }

bool MakeSymbolicLink(const std::string &target, const std::string &link)
{
    return ::symlink(target.c_str(), link.c_str()) == 0;
}

// Linux has it; macOS and the BSDs do not.
std::string FullDevice() { return ::access("/dev/full", W_OK) == 0 ? "/dev/full" : ""; }

unsigned FileCreationMask()
{
    // The mask can only be read by setting it, so it is zero until the next call restores it.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

void SetEnvironment(const std::string &name, const char *value)
{
    if (value)
        ::setenv(name.c_str(), value, 1);
    else
        ::unsetenv(name.c_str());
}

} // namespace quorvane
