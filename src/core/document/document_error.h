#pragma once

#include <stdexcept>
#include <string>

namespace quorvane {

// Which of the document routines' messages a failure shows.
enum class DocumentFailure {
    // Setting up a document failed: "Quite fatal error", "An error? Here? Better mail Marrow (...".
    SetUp,
    // Reading a file failed: the same title and text as SetUp.
    Read,
    // Writing a file failed: "Quite fatal error", "An error? Here? Please mail me (...".
    Write,
    // A field's bytes cannot be decoded: "Error", "Internal error. Please report to ...".
    Decode,
    // The file type gives a field a size that cannot be used (negative or above 32767).
    BadFieldSize,
    // A text is longer than its field after tag translation; the save is refused untouched.
    TooLong,
};

// A failure of a document routine: the message to show (Title, Text) and the system's detail, such
// as the operating system's error text, for the message box's informative text or the CLI.
class DocumentError : public std::runtime_error
{
public:
    DocumentError(DocumentFailure failure, std::string detail);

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
    const std::string &Detail() const { return m_detail; }
    // The record (1-based) and field (1-based) the failure names; 0 when it names none.
    int Record() const { return m_record; }
    int Field() const { return m_field; }

private:
    DocumentError(
        DocumentFailure failure, std::string text, std::string detail, int record, int field);

    DocumentFailure m_failure;
    std::string m_title;
    std::string m_text;
    std::string m_detail;
    int m_record = 0;
    int m_field = 0;
};

} // namespace quorvane
