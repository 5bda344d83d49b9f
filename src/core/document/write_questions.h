// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quorvane {

// The questions the EDT writer asks while saving. The editor answers them with message boxes, the
// command-line tool with its options; the core only knows the questions and their texts.

inline constexpr std::string_view kReadOnlyTitle = "Error";
inline constexpr std::string_view kReadOnlyText = "File is Read-Only. Remove protection?";
inline constexpr std::string_view kLineBreakTitle = "Enter used - convert to space?";
inline constexpr std::string_view kLineFeedText
    = "No LF (ASCII 10) supported by Jagged Alliance 2. Press Yes to convert to space (ASCII 32). "
      "Press No to write anyway.";
inline constexpr std::string_view kCarriageReturnText
    = "No CR (ASCII 13) supported by Jagged Alliance 2. Press Yes to convert to space (ASCII 32). "
      "Press No to write anyway.";

// The answers to the read-only question (Yes, No, Cancel, with the exclamation icon).
enum class ReadOnlyAnswer {
    // Remove the protection: the saved file is writable.
    Yes,
    // Save anyway and keep the protection: the saved file is read-only again.
    No,
    // Do not save: the file and the document stay as they are.
    Cancel,
};

// The line break characters the game cannot show.
enum class LineBreak { LineFeed = 10, CarriageReturn = 13 };

// The text of the question about a line break character (kLineFeedText or kCarriageReturnText).
inline std::string_view LineBreakText(LineBreak lineBreak)
{
    return lineBreak == LineBreak::LineFeed ? kLineFeedText : kCarriageReturnText;
}

class WriteQuestions
{
public:
    virtual ~WriteQuestions() = default;

    // Asked once per save, before anything is written, when the target file is read-only.
    virtual ReadOnlyAnswer RemoveReadOnly() = 0;
    // Asked for every line feed and carriage return of every text, in record, field and character
    // order (Yes/No, exclamation icon, title kLineBreakTitle, text LineBreakText): true writes a
    // space, false writes the character as it is.
    virtual bool ConvertLineBreak(LineBreak lineBreak) = 0;
};

} // namespace quorvane
