// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/document_error.h"

#include "build_info.h"
#include "text/fill_in.h"

#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

// Turns each kind of document failure into an exception that carries a title, a message pattern
// with its arguments, the filled-in text, and the record and field concerned. The named functions
// such as TooLong supply their own pattern and arguments, while the constructor taking only a
// failure and a detail uses a fixed pattern with the contact address. Both ways end in the longer
// constructor, which fills the pattern in.
const std::string kContact = QUORVANE_CONTACT;

std::string TitleOf(DocumentFailure failure)
{
    switch (failure) {
    case DocumentFailure::SetUp:
        return "Quite fatal error";
    case DocumentFailure::Read:
        return "Open EDT";
    case DocumentFailure::Write:
        return "Save EDT";
    case DocumentFailure::TooLong:
        return "Text too long";
    case DocumentFailure::BadFieldSize:
        return "Unusable file type";
    case DocumentFailure::Decode:
        // Leaves the switch for the general title below. With no default label, compilers can warn
        // when a new failure has no case here.
        break;
    }
    return "Error";
}

// The fixed text of a fault of the program, with the contact address for %1; the other failures
// build theirs from what they name.
std::string FixedPattern(DocumentFailure failure)
{
    if (failure == DocumentFailure::SetUp)
        return "An error? Here? Better mail Marrow (%1) about this real quick!";
    return "Internal error. Please report to %1.";
}

std::string Message(const std::string &text, const std::string &detail)
{
    // Parentheses appear only when there is a detail: "Text" with "x" gives "Text (x)".
    return detail.empty() ? text : text + " (" + detail + ")";
}

} // namespace

// Passes 0 for record and field, which stands for none because both count from 1.
DocumentError::DocumentError(DocumentFailure failure, std::string detail)
    : DocumentError(failure, FixedPattern(failure), { kContact }, std::move(detail), 0, 0)
{
}

// The base class is built first, while the parameters still hold their values. The moves then
// empty them, so m_text must be filled from m_pattern and m_arguments, which therefore have to be
// declared before it in the class. Only the what() message includes the detail; m_text leaves it
// out.
DocumentError::DocumentError(DocumentFailure failure, std::string pattern,
    std::vector<std::string> arguments, std::string detail, int record, int field)
    : std::runtime_error(Message(FillIn(pattern, arguments), detail))
    , m_failure(failure)
    , m_title(TitleOf(failure))
    , m_pattern(std::move(pattern))
    , m_arguments(std::move(arguments))
    , m_text(FillIn(m_pattern, m_arguments))
    , m_detail(std::move(detail))
    , m_record(record)
    , m_field(field)
{
}

DocumentError DocumentError::CannotOpen(const std::string &path, const std::string &reason)
{
    return DocumentError(
        DocumentFailure::Read, "Could not open %1: %2.", { path, reason }, {}, 0, 0);
}

DocumentError DocumentError::CannotSave(const std::string &path, const std::string &reason)
{
    return DocumentError(
        DocumentFailure::Write, "Could not save %1: %2.", { path, reason }, {}, 0, 0);
}

DocumentError DocumentError::TooLong(int record, const std::string &recordNumber, int field,
    const std::string &caption, int length, int size)
{
    // The record is passed twice: recordNumber is the wording for %1, and record is the number
    // kept in the exception.
    return DocumentError(DocumentFailure::TooLong,
        "Record %1, field %2 (%3): the text takes %4 characters, but the field holds %5. Shorten "
        "it and save again; nothing was saved.",
        { recordNumber, std::to_string(field), caption, std::to_string(length),
            std::to_string(size) },
        {}, record, field);
}

DocumentError DocumentError::BadFieldSize(
    const std::string &typeName, int field, const std::string &caption, const std::string &sizeText)
{
    // The size is passed on as text, so the message can quote an entry such as 40000 just as it
    // was given. The record is 0 because the fault lies in the type.
    return DocumentError(DocumentFailure::BadFieldSize,
        "The file type \"%1\" gives field %2 (%3) the size \"%4\"; a field size must be a number "
        "from 0 to 32767. Correct it in types.ini.",
        { typeName, std::to_string(field), caption, sizeText }, {}, 0, field);
}

} // namespace quorvane
