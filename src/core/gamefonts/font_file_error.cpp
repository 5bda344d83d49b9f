/*
 * Joins file and reason into the exception's message and keeps both for separate use.
 */
#include "gamefonts/font_file_error.h"

#include <utility>

namespace quorvane {

// The base class is initialised first, so the message is built before the strings are moved from.
FontFileError::FontFileError(std::string file, std::string reason)
    : std::runtime_error(file + ": " + reason)
    , m_file(std::move(file))
    , m_reason(std::move(reason))
{
}

} // namespace quorvane
