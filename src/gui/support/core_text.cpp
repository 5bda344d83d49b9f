// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/core_text.h"

#include "document/document_error.h"
#include "support/editor_text.h"
#include "support/qt_code_page.h"

#include <QStringList>

#include <string>

namespace quorvane {

namespace {

// The pattern with %1 to %9 replaced by the arguments in one pass, so that an argument that holds
// "%2" stays as it is.
QString FilledIn(const QString &pattern, const QStringList &arguments)
{
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const int number
            = i + 1 < pattern.size() && pattern[i] == u'%' ? pattern[i + 1].digitValue() : -1;
        if (number < 1 || number > arguments.size()) {
            text += pattern[i];
            continue;
        }
        text += arguments[number - 1];
        ++i;
    }
    return text;
}

} // namespace

QString CoreText(std::string_view english) { return EditorText::tr(std::string(english).c_str()); }

QString ErrorTitle(const DocumentError &error) { return CoreText(error.Title()); }

QString ErrorText(const DocumentError &error)
{
    const bool systemFailure
        = error.Failure() == DocumentFailure::Read || error.Failure() == DocumentFailure::Write;
    QStringList arguments;
    for (const std::string &argument : error.Arguments())
        arguments.append(systemFailure ? Utf8ToQString(argument) : CodePageToQString(argument));
    return FilledIn(CoreText(error.Pattern()), arguments);
}

} // namespace quorvane
