// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/document.h"
#include "document/encoding.h"

#include <memory>
#include <string>
#include <string_view>

namespace quorvane {

struct FileType;

// Reads the EDT file at path as a document of the given file type, in one go, in the type's
// character set; the bytes are kept as the document's Original. Exactly the declared
// records are read; missing bytes of a short file give no characters, and the bytes beyond the
// layout are kept as the document's Tail. Throws DocumentError: Read (CannotOpen, naming the path
// and the system's reason) when the file cannot be read, BadFieldSize when the type cannot be set
// up.
Document ReadEdtFile(const std::string &path, const FileType &type);

// The bytes of the EDT file at path, read in one go; throws DocumentError like ReadEdtFile.
std::string ReadEdtFileBytes(const std::string &path);

// Throws DocumentError like ReadEdtFile when the file at path cannot be opened for reading; reads
// nothing, so that a file that cannot be read is known before the open document gives way.
void CheckEdtFileReadable(const std::string &path);

// The same for the bytes of a file already in memory: a copy of them, or, without copying, bytes
// the document then shares.
Document ReadEdtBytes(std::string_view bytes, const FileType &type);
Document ReadEdtBytes(std::shared_ptr<const std::string> bytes, const FileType &type);

// Gives the document the character set charset. The fields whose texts are as read are read again
// from the document's Original in that set (only the Polish set reads the formatting codes
// otherwise); the others keep their units. Nothing that saving writes changes.
void ChangeCharset(Document &document, CharsetId charset);

// The text of one field's bytes, formatting codes shown as tags; the text ends at the first cell 0.
// Cells of 256 or more are shifted like every other.
// Throws DocumentError (Decode) for an odd number of bytes with two-byte cells.
std::u16string DecodeField(std::string_view bytes, FieldEncoding encoding);

} // namespace quorvane
