// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/document_error.h"

#include "build_info.h"

#include <utility>

namespace quorvane {

namespace {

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
        break;
    }
    return "Error";
}

// The fixed text of a fault of the program; the other failures build theirs from what they name.
std::string FixedText(DocumentFailure failure)
{
    if (failure == DocumentFailure::SetUp)
        return "An error? Here? Better mail Marrow (" + kContact + ") about this real quick!";
    return "Internal error. Please report to " + kContact + ".";
}

// "Could not open FILE: REASON." and "Could not save FILE: REASON."
std::string SystemFailureText(
    const std::string &action, const std::string &path, const std::string &reason)
{
    return "Could not " + action + " " + path + ": " + reason + ".";
}

std::string Message(const std::string &text, const std::string &detail)
{
    return detail.empty() ? text : text + " (" + detail + ")";
}

} // namespace

DocumentError::DocumentError(DocumentFailure failure, std::string detail)
    : DocumentError(failure, FixedText(failure), std::move(detail), 0, 0)
{
}

DocumentError::DocumentError(
    DocumentFailure failure, std::string text, std::string detail, int record, int field)
    : std::runtime_error(Message(text, detail))
    , m_failure(failure)
    , m_title(TitleOf(failure))
    , m_text(std::move(text))
    , m_detail(std::move(detail))
    , m_record(record)
    , m_field(field)
{
}

DocumentError DocumentError::CannotOpen(const std::string &path, const std::string &reason)
{
    return DocumentError(DocumentFailure::Read, SystemFailureText("open", path, reason), {}, 0, 0);
}

DocumentError DocumentError::CannotSave(const std::string &path, const std::string &reason)
{
    return DocumentError(DocumentFailure::Write, SystemFailureText("save", path, reason), {}, 0, 0);
}

DocumentError DocumentError::TooLong(int record, const std::string &recordNumber, int field,
    const std::string &caption, int length, int size)
{
    std::string text = "Record " + recordNumber + ", field " + std::to_string(field) + " ("
        + caption + "): the text takes " + std::to_string(length)
        + " characters, but the field holds " + std::to_string(size)
        + ". Shorten it and save again; nothing was saved.";
    return DocumentError(DocumentFailure::TooLong, std::move(text), {}, record, field);
}

DocumentError DocumentError::BadFieldSize(
    const std::string &typeName, int field, const std::string &caption, const std::string &sizeText)
{
    std::string text = "The file type \"" + typeName + "\" gives field " + std::to_string(field)
        + " (" + caption + ") the size \"" + sizeText
        + "\"; a field size must be a number from 0 to 32767. Correct it in types.ini.";
    return DocumentError(DocumentFailure::BadFieldSize, std::move(text), {}, 0, field);
}

} // namespace quorvane
