// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quorvane {

// An Xvfb of the test's own, for the behaviour only a real X server shows (the primary selection,
// a clipboard with no owner). Start it before the QApplication: it points DISPLAY at the server
// and QT_QPA_PLATFORM at xcb. The display number is Xvfb's own choice, so parallel tests never
// collide.
class PrivateXServer
{
public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    // False, with the reason in Error(), when Xvfb could not be started.
    bool Running() const { return m_pid > 0; }
    const std::string &Error() const { return m_error; }

private:
    int m_pid = -1;
    std::string m_error;
};

} // namespace quorvane
