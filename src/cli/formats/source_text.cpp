#include "formats/source_text.h"

#include "common/tool_failure.h"
#include "text/code_page.h"

#include <algorithm>
#include <string>

namespace quorvane {

void RequireUtf8(std::string_view text, std::string_view conversion)
{
    if (IsUtf8(text))
        return;
    const bool utf16 = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
    throw SourceProblems({ std::string(utf16 ? "the file is in UTF-16" : "the file is not UTF-8")
        + "; only UTF-8 is read (" + std::string(conversion) + " converts it)" });
}

std::size_t LineAt(std::string_view text, std::size_t offset)
{
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size()));
    return 1 + static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
}

} // namespace quorvane
