// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/file_access.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quorvane {

class Document;
class WriteQuestions;

enum class WriteOutcome {
    // The file now holds the document.
    Written,
    // The user cancelled at the read-only question; nothing was touched.
    Cancelled,
};

// Saves the document as an EDT file at path. A text too long for its field refuses the save before
// anything is asked or touched (DocumentError TooLong, naming record and field). The new content
// goes to a temporary file in the same folder, is flushed to disk and renamed over the target,
// which keeps its permissions (a read-only file keeps them after No, becomes writable after Yes).
// On any failure the old file is left exactly as it was, no temporary file stays behind, and
// DocumentError Write (CannotSave, naming path and the system's reason) is thrown.
WriteOutcome WriteEdtFile(
    const std::string &path, const Document &document, WriteQuestions &questions);

// The bytes of the document in the game's layout: every field encoded and filled with cells 0 to
// its size, then the document's Tail. Throws DocumentError TooLong like WriteEdtFile.
std::string EncodeDocument(const Document &document, WriteQuestions &questions);

// The same bytes handed to sink in pieces of whole records of about pieceSize bytes, so that they
// are never held whole, for a document known to fit, with answers that need nobody (a command
// line's): the line breaks of each piece are asked about just before it goes, and a text too long
// for its field throws DocumentError TooLong only once the pieces before it have gone.
void EncodeDocumentInPieces(const Document &document, WriteQuestions &questions,
    std::size_t pieceSize, const ContentSink &sink);

// A text longer than its field after tag translation.
struct OverlongText
{
    int Record = 0;
    int Field = 0;
    std::size_t Length = 0;
    std::size_t Size = 0;
};

// Every text longer than its field, in record and field order.
std::vector<OverlongText> OverlongTexts(const Document &document);

} // namespace quorvane
