// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/document.h"
#include "document/saved_texts.h"

#include <string>

namespace quorvane {

// An edit of a document whose saved texts are kept, as the editor makes it: saved is told first.
inline void Edit(
    Document &document, SavedTexts &saved, int field, int record, const std::u16string &text)
{
    saved.Changing(field, record, document.Texts(field, record));
    document.Texts(field, record) = text;
}

} // namespace quorvane
