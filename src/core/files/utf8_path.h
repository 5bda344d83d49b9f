// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvane {

// std::filesystem::path from and to the UTF-8 strings the program keeps its paths in. A path made
// from a plain std::string takes it in the ANSI code page on Windows, which garbles every name
// outside it; char8_t strings are UTF-8 on every system.
inline std::filesystem::path Utf8Path(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8String(const std::filesystem::path &path)
{
    const std::u8string utf8 = path.u8string();
    return { utf8.begin(), utf8.end() };
}

} // namespace quorvane
