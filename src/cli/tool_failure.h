#pragma once

#include <stdexcept>
#include <string>

namespace quorvane {

// A failure that ends a command with exit status 1; its text is the one line the user sees.
class ToolFailure : public std::runtime_error
{
public:
    explicit ToolFailure(const std::string &message)
        : std::runtime_error(message)
    {
    }
};

} // namespace quorvane
