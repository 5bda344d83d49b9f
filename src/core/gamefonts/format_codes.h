#pragma once

namespace quorvane {

// The formatting codes of the game's texts, as decoded units (a file stores each one higher). The
// paragraph wrap acts on them; the plain wrap of the original game ends a text at a new line.
inline constexpr char16_t kNewLineCode = 177;
inline constexpr char16_t kBoldCode = 178;
inline constexpr char16_t kCentreCode = 179;
inline constexpr char16_t kColourCode = 180;
inline constexpr char16_t kDefaultColourCode = 181;

constexpr bool IsFormatCode(char16_t unit)
{
    return unit >= kNewLineCode && unit <= kDefaultColourCode;
}

} // namespace quorvane
