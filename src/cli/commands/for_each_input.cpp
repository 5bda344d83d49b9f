// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/for_each_input.h"

#include "common/escaped.h"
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
            // A failure that names its file already is shown as it is.
            const std::string message = failure.what();
            const std::string named = Escaped(input) + ": ";
            WriteMessage(err, message.starts_with(named) ? message : named + message);
            all = false;
        }
    }
    return all;
}

} // namespace quorvane
