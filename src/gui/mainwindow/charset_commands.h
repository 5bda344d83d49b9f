// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/charset.h"

namespace quorvane {

struct CharsetMenu;
class EditorDocument;
struct FileType;
struct Session;

// The character set of the open document's texts: chosen in the Options menu, remembered per file
// type in the settings, and offered once when a file opens whose texts look like another set's.

// Catalogue entry typeIndex (1-based, valid) with the set chosen for it last, else its own.
FileType DocumentType(const Session &session, int typeIndex);

// Shows the document's texts in charset and remembers it for the file type. Nothing of the file
// changes: edited texts keep their units, the others are read again in the set (ChangeCharset), and
// the boxes, the list and the menu show the new characters.
void SwitchCharset(Session &session, CharsetId charset);

// The menu shows the open document's set; it is there while a document is open.
void ShowCharset(const CharsetMenu &menu, const EditorDocument &document);

// When the texts of a file just opened look like another set's, says so and offers that set.
void OfferLikelierCharset(Session &session);

} // namespace quorvane
