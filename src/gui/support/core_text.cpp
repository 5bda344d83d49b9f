// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/core_text.h"

#include "document/document_error.h"
#include "support/editor_text.h"
#include "support/qt_code_page.h"
#include "text/fill_in.h"

#include <string>
#include <vector>

namespace quorvane {

// tr needs a terminated string, which a string_view need not be; the copy lasts until tr returns.
QString CoreText(std::string_view english) { return EditorText::tr(std::string(english).c_str()); }

QString ErrorTitle(const DocumentError &error) { return CoreText(error.Title()); }

QString ErrorText(const DocumentError &error)
{
    const bool systemFailure
        = error.Failure() == DocumentFailure::Read || error.Failure() == DocumentFailure::Write;
    std::vector<std::string> arguments;
    // Either way the arguments reach FillIn in UTF-8, like the pattern.
    for (const std::string &argument : error.Arguments())
        arguments.push_back(systemFailure ? argument : QStringToUtf8(CodePageToQString(argument)));
    // The pattern is translated before it is filled in, so the lookup sees the fixed English
    // source and not a text with names in it.
    return Utf8ToQString(FillIn(QStringToUtf8(CoreText(error.Pattern())), arguments));
}

} // namespace quorvane
