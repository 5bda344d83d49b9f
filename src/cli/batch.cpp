/*
 * Runs one action over a list of inputs, turning an exception into a message and a false result.
 */
#include "cli/batch.h"

#include <exception>
#include <ostream>

namespace quorvane {

bool ForEachInput(const std::vector<std::string> &inputs,
    const std::function<bool(const std::string &input)> &work, std::ostream &err)
{
    bool all = true;
    for (const std::string &input : inputs) {
        try {
            // work stands left of && so that it still runs after an earlier failure.
            all = work(input) && all;
        } catch (const std::exception &failure) {
            err << input << ": " << failure.what() << '\n';
            all = false;
        }
    }
    return all;
}

} // namespace quorvane
