// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace quorvane {

// What one run of quorvane-edt left behind.
struct ToolRun
{
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Runs the built quorvane-edt (or another program) with the arguments, standard input read from
// input, and waits for it; no shell is involved. Standard output is kept byte for byte; the line
// ends of standard error are LF on every system.
ToolRun RunTool(const std::vector<std::string> &arguments, const std::string &input = {});
ToolRun RunProgram(const std::string &program, const std::vector<std::string> &arguments,
    const std::string &input = {});

// The path of the built quorvane-edt.
std::string ToolPath();

} // namespace quorvane
