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

QString TitleOf(CharsetId charset) { return Utf8ToQString(std::string(CharsetTitle(charset))); }

} // namespace

FileType DocumentType(const Session &session, int typeIndex)
{
    FileType type = session.catalogue.Type(typeIndex);
    type.charset = session.settings.CharsetFor(type);
    return type;
}

void SwitchCharset(Session &session, CharsetId charset)
{
    session.settings.RememberCharset(session.document.Contents().CurrentType, charset);
    session.document.SetCharset(charset);
}

void ShowCharset(const CharsetMenu &menu, const EditorDocument &document)
{
    menu.menu->setEnabled(document.IsOpen());
    menu.menu->menuAction()->setEnabled(document.IsOpen());
    for (const CharsetId charset : kAllCharsets)
        menu.Item(charset)->setChecked(
            document.IsOpen() && charset == document.Contents().CurrentType.charset);
}

void OfferLikelierCharset(Session &session)
{
    const Document &document = session.document.Contents();
    const std::optional<CharsetId> likelier = LikelierCharset(document);
    if (!likelier)
        return;
    const QString text = EditorText::tr("The texts look like the %1 character set, not the %2 one. "
                                        "Show them in the %1 set?")
                             .arg(TitleOf(*likelier), TitleOf(document.CurrentType.charset));
    if (session.prompts.Ask(
            EditorText::tr("Character set"), text, PromptIcon::Exclamation, PromptButtons::YesNo)
        == PromptAnswer::Yes)
        SwitchCharset(session, *likelier);
}

} // namespace quorvane
