#pragma once

#include <functional>
#include <string>

namespace quorvane {

class Catalogue;

// Called with the title and text of the message the hidden joke pattern shows.
using EggCallback = std::function<void(const std::string &title, const std::string &text)>;

// Returns the one catalogue entry whose filename patterns match the file title, 0 when none
// matches, when two patterns match, or when a noautoselect marker follows a match.
int AutoSelectType(
    const std::string &title, const Catalogue &catalogue, const EggCallback &egg = {});

} // namespace quorvane
