// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/private_x_server.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvane {

namespace {

// What Xvfb writes to the display descriptor once it takes connections: its number and a line
// feed.
std::string ReadDisplayNumber(int fd)
{
    std::string number;
    char c = 0;
    // One byte is read per call, so the loop stops right at the line feed. An interrupted read is
    // tried again; end of file or another error ends the loop with what came so far, which is
    // empty if Xvfb exits without writing.
    while (true) {
        const ssize_t count = ::read(fd, &c, 1);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0 || c == '\n')
            break;
        number += c;
    }
    return number;
}

} // namespace

PrivateXServer::PrivateXServer()
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        m_error = std::strerror(errno);
        return;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A test that crashes takes its server with it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(pipeFds[0]);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        // The write end stays open across exec, since pipe() sets no close-on-exec flag; Xvfb gets
        // its number as text.
        const std::string fd = std::to_string(pipeFds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
            "-nolisten", "tcp", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // The parent has closed its own write end by now; otherwise this read would never see end of
    // file when Xvfb fails to start.
    const std::string number = pid > 0 ? ReadDisplayNumber(pipeFds[0]) : std::string();
    ::close(pipeFds[0]);
    if (number.empty()) {
        m_error = "Xvfb did not start (is the xvfb package installed?)";
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        return;
    }
    m_pid = pid;
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
}

PrivateXServer::~PrivateXServer()
{
    // After a failed start m_pid is still -1, and kill(-1) would signal every process the user may
    // signal.
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    ::waitpid(m_pid, nullptr, 0);
}

} // namespace quorvane
