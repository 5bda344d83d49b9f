// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace quorvane {

// Which of the document routines' messages a failure shows. SetUp and Decode are faults of the
// program and ask for a report; the others tell the user what to do about them.
enum class DocumentFailure {
    // Setting up a document failed: "Quite fatal error", "An error? Here? Better mail Marrow (...".
    SetUp,
    // The system could not read a file (no such file, no permission, a folder): "Open EDT",
    // "Could not open FILE: REASON.".
    Read,
    // The system could not write a file (a missing folder, no permission, a full disk): "Save EDT",
    // "Could not save FILE: REASON.".
    Write,
    // A field's bytes cannot be decoded: "Error", "Internal error. Please report to ...".
    Decode,
    // The file type gives a field a size that cannot be used (negative or above 32767).
    BadFieldSize,
    // A text is longer than its field after tag translation; the save is refused untouched.
    TooLong,
};

// The reason of a file that could not be read or written for want of memory.
inline constexpr char kNotEnoughMemory[] = "Not enough memory";

// A failure of a document routine: the message to show (Title, Text) and, for a fault of the
// program, the detail of what went wrong, for the message box's informative text or the CLI. A
// failure of the system gives its path and reason in Text, in the locale's encoding.
class DocumentError : public std::runtime_error
{
public:
    // A fault of the program (SetUp or Decode), with the detail of what went wrong.
    DocumentError(DocumentFailure failure, std::string detail);

    // The system could not read the file at path, for the reason in its own words.
    static DocumentError CannotOpen(const std::string &path, const std::string &reason);
    // The system could not write the file at path, for the reason in its own words.
    static DocumentError CannotSave(const std::string &path, const std::string &reason);

    // A text of record (1-based, named by the number the record list shows) and field (1-based,
    // with its caption) is length characters long after tag translation, more than the field's
    // size.
    static DocumentError TooLong(int record, const std::string &recordNumber, int field,
        const std::string &caption, int length, int size);
    // Field (1-based, with its caption) of file type typeName has the size text sizeText.
    static DocumentError BadFieldSize(const std::string &typeName, int field,
        const std::string &caption, const std::string &sizeText);

    DocumentFailure Failure() const { return m_failure; }
    const std::string &Title() const { return m_title; }
    const std::string &Text() const { return m_text; }
    // Text as a pattern with %1, %2... for its arguments (paths and reasons in UTF-8, the rest
    // in the code page), so that a program can show the pattern in its own words.
    const std::string &Pattern() const { return m_pattern; }
    const std::vector<std::string> &Arguments() const { return m_arguments; }
    const std::string &Detail() const { return m_detail; }
    // The record (1-based) and field (1-based) the failure names; 0 when it names none.
    int Record() const { return m_record; }
    int Field() const { return m_field; }

private:
    DocumentError(DocumentFailure failure, std::string pattern, std::vector<std::string> arguments,
        std::string detail, int record, int field);

    DocumentFailure m_failure;
    std::string m_title;
    std::string m_pattern;
    std::vector<std::string> m_arguments;
    std::string m_text;
    std::string m_detail;
    int m_record = 0;
    int m_field = 0;
};

} // namespace quorvane
