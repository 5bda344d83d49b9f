// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/for_each_input.h"

#include "common/tool_failure.h"
#include "common/tool_message.h"

#include <exception>
#include <ostream>
#include <string>

namespace quorvane {

bool ForEachInput(const std::vector<std::string> &inputs,
    const std::function<bool(const std::string &input)> &work, std::ostream &err)
{
    bool all = true;
    for (const std::string &input : inputs) {
        try {
            all = work(input) && all;
        } catch (const std::exception &failure) {
            // A failure of one file names it (the input, an output or an original); any other
            // is the input's.
            const bool named = dynamic_cast<const FileFailure *>(&failure) != nullptr;
            WriteMessage(err, named ? failure.what() : input + ": " + failure.what());
            all = false;
        }
    }
    return all;
}

} // namespace quorvane
