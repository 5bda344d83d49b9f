#include "mainwindow/charset_commands.h"

#include "catalogue/catalogue.h"
#include "document/charset_guess.h"
#include "document/edt_reader.h"
#include "editing/document_undo.h"
#include "mainwindow/record_editing.h"
#include "mainwindow/session.h"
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
    FileType type = session.catalogue.FileTypes.at(static_cast<std::size_t>(typeIndex));
    type.charset = session.view.menu.settings->CharsetFor(type);
    return type;
}

void SwitchCharset(Session &session, CharsetId charset)
{
    Document &document = session.document;
    session.view.menu.settings->RememberCharset(document.CurrentType, charset);
    if (document.CurrentType.charset != charset) {
        ChangeCharset(document, charset);
        // Texts read again in the new set are the texts as opened.
        if (!session.Changed())
            StartHistory(session);
        ShowRecord(session);
        for (int record = 1; record <= document.RecordCount; ++record)
            RefreshRecordRow(session, record);
    }
    ShowCharset(session, true);
}

void ShowCharset(Session &session, bool documentOpen)
{
    const CharsetMenu &charsets = session.view.menu.charsets;
    charsets.menu->setEnabled(documentOpen);
    charsets.menu->menuAction()->setEnabled(documentOpen);
    for (const CharsetId charset : kAllCharsets)
        charsets.Item(charset)->setChecked(
            documentOpen && charset == session.document.CurrentType.charset);
}

void OfferLikelierCharset(Session &session)
{
    const std::optional<CharsetId> likelier = LikelierCharset(session.document);
    if (!likelier)
        return;
    const QString text
        = QStringLiteral("The texts look like the %1 character set, not the %2 one. "
                         "Show them in the %1 set?")
              .arg(TitleOf(*likelier), TitleOf(session.document.CurrentType.charset));
    if (session.prompts.Ask(
            QStringLiteral("Character set"), text, PromptIcon::Exclamation, PromptButtons::YesNo)
        == PromptAnswer::Yes)
        SwitchCharset(session, *likelier);
}

} // namespace quorvane
