#pragma once

#include <QCoreApplication>

namespace quorvane {

// The editor's own words: every text the user sees goes through EditorText::tr, one translation
// context for the whole editor, so that a translation needs no change of code. The English texts
// are the source texts.
class EditorText
{
    Q_DECLARE_TR_FUNCTIONS(quorvane::EditorText)
};

} // namespace quorvane
