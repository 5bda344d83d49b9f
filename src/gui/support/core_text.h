// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

namespace quorvane {

class DocumentError;

// The core's own messages where the editor shows them: each fixed text and each pattern goes
// through EditorText::tr with its English text as the source, so that a translation of the
// editor's words covers them too; what a pattern quotes is filled in after.

// A fixed English text of the core.
QString CoreText(std::string_view english);

// The title and the text of a document failure. A failure of the system quotes a path and the
// system's reason in UTF-8; the others quote the catalogue and the document in the code page.
QString ErrorTitle(const DocumentError &error);
QString ErrorText(const DocumentError &error);

} // namespace quorvane
