// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/charset_commands.h"

#include "catalogue/catalogue.h"
#include "document/charset_guess.h"
#include "editing/editor_document.h"
#include "mainwindow/options_menu.h"
#include "mainwindow/session.h"
#include "support/editor_text.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"

#include <QAction>
#include <QMenu>

#include <string>

namespace quorvane {

namespace {

// Chooses, switches and shows the character set of the open document's texts. The choice is kept
// in the settings for each file type: SwitchCharset stores it, and DocumentType puts it into the
// type the next document is set up with. An accepted offer goes the same way as a choice made by
// hand.
QString TitleOf(CharsetId charset) { return Utf8ToQString(std::string(CharsetTitle(charset))); }

} // namespace

FileType DocumentType(const Session &session, int typeIndex)
{
    // Works on a copy, so the catalogue entry keeps its own set.
    FileType type = session.Catalogue.Type(typeIndex);
    type.Charset = session.Settings.CharsetFor(type);
    return type;
}

void SwitchCharset(Session &session, CharsetId charset)
{
    session.Settings.RememberCharset(session.Document.Contents().CurrentType, charset);
    session.Document.SetCharset(charset);
}

void ShowCharset(const CharsetMenu &menu, const EditorDocument &document)
{
    menu.Menu->setEnabled(document.IsOpen());
    menu.Menu->menuAction()->setEnabled(document.IsOpen());
    // With no document open, each item is unchecked, and the contents are not looked at.
    for (const CharsetId charset : kAllCharsets)
        menu.Item(charset)->setChecked(
            document.IsOpen() && charset == document.Contents().CurrentType.Charset);
}

void OfferLikelierCharset(Session &session)
{
    const Document &document = session.Document.Contents();
    const std::optional<CharsetId> likelier = LikelierCharset(document);
    // No likelier set means no question.
    if (!likelier)
        return;
    const QString text = EditorText::tr("The texts look like the %1 character set, not the %2 one. "
                                        "Show them in the %1 set?")
                             .arg(TitleOf(*likelier), TitleOf(document.CurrentType.Charset));
    // Any answer but Yes leaves both the document and the settings as they are.
    if (session.Prompts.Ask(
            EditorText::tr("Character set"), text, PromptIcon::Exclamation, PromptButtons::YesNo)
        == PromptAnswer::Yes)
        SwitchCharset(session, *likelier);
}

} // namespace quorvane
