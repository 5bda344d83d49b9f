// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/run_tool.h"

namespace quorvane {

// Runs the built quorvane-edt by handing its compiled-in path to RunProgram, which does the work.
std::string ToolPath() { return QUORVANE_EDT_PATH; }

ToolRun RunTool(const std::vector<std::string> &arguments, const std::string &input)
{
    return RunProgram(ToolPath(), arguments, input);
}

} // namespace quorvane
