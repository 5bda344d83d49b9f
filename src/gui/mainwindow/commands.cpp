#include "mainwindow/commands.h"

#include "catalogue/auto_select.h"
#include "catalogue/catalogue.h"
#include "dialogs/identify_dialog.h"
#include "document/document_error.h"
#include "document/edt_reader.h"
#include "document/edt_writer.h"
#include "editing/document_undo.h"
#include "mainwindow/charset_commands.h"
#include "mainwindow/panes.h"
#include "mainwindow/prompted_write_questions.h"
#include "mainwindow/record_editing.h"
#include "mainwindow/session.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>

#include <optional>
#include <string>

namespace quorvane {

namespace {

const QString kUntitled = UntitledName();
const QString kFileFilter = QStringLiteral("EDT files|*.edt|All files|*.*");
const QString kDefaultExtension = QStringLiteral("edt");

// New, Open and Save as name the document, and the caption shows the name; Close leaves the caption
// as it was.
void NameDocument(Session &session, const QString &name)
{
    session.currentFileName = name;
    const QString caption = ProgramTitle() + QStringLiteral(" - ") + name;
    // The platform's modified mark stands in for "[*]" while there are unsaved changes.
    session.view.window->setWindowTitle(caption + QStringLiteral("[*]"));
    session.view.window->setAccessibleName(caption);
}

// Close, Save, Save as and the Edit menu are there for an open document.
void EnableDocumentMenus(Session &session, bool enabled)
{
    session.view.menu.close->setEnabled(enabled);
    session.view.menu.save->setEnabled(enabled);
    session.view.menu.saveAs->setEnabled(enabled);
    session.view.menu.edit->setEnabled(enabled);
    session.view.menu.edit->menuAction()->setEnabled(enabled);
    // A greyed menu still passes its items' keys on; the items need a document too.
    for (QAction *item :
        { session.view.menu.changes, session.view.menu.find, session.view.menu.findNext })
        item->setEnabled(enabled);
    ShowCharset(session, enabled);
}

void Report(Session &session, const DocumentError &error)
{
    // A failure of the system names a path and gives the system's reason, both in UTF-8; the
    // other messages quote the catalogue and the document, in the code page.
    const bool systemFailure
        = error.Failure() == DocumentFailure::Read || error.Failure() == DocumentFailure::Write;
    const QString text = systemFailure ? Utf8ToQString(error.Text()) : ToQString(error.Text());
    session.prompts.Ask(ToQString(error.Title()), text, PromptIcon::Critical, PromptButtons::Ok,
        Utf8ToQString(error.Detail()));
}

// Shows the Identify dialog; its answer is the type of the next document, 0 when cancelled.
int AskForType(Session &session)
{
    session.prompts.ShowModal(session.identify);
    session.selectedTypeIndex = session.identify.SelectedTypeIndex();
    return session.selectedTypeIndex;
}

// The type of the file picked for Open: the one its name selects; when none does, or Auto-select is
// off, the one chosen in the Identify dialog, which opens with that type highlighted. 0 when
// cancelled.
int ChooseTypeOf(Session &session, const QString &fileTitle)
{
    session.selectedTypeIndex = AutoSelectType(FromQString(fileTitle), session.catalogue,
        [&session](const std::string &title, const std::string &text) {
            session.prompts.Ask(
                ToQString(title), ToQString(text), PromptIcon::Information, PromptButtons::Ok);
        });
    if (session.selectedTypeIndex != 0 && session.view.menu.settings->AutoSelectEnabled())
        return session.selectedTypeIndex;
    session.identify.HighlightRow(session.selectedTypeIndex - 1);
    return AskForType(session);
}

// The document that make sets up or reads; nothing, after its failure was shown, when it failed.
template <typename Make> std::optional<Document> MakeDocument(Session &session, Make make)
{
    try {
        return make();
    } catch (const DocumentError &error) {
        Report(session, error);
        return std::nullopt;
    }
}

// New and Open close the open document first, with the save question; false when that was called
// off.
bool CloseAnyDocument(Session &session)
{
    return session.currentFileName.isEmpty() || CloseDocument(session);
}

// Puts a new document in place: its rows in the list, its fields laid out, its first record shown.
// It has no edits yet.
void ShowDocument(Session &session, Document document, bool readFromFile)
{
    session.document = std::move(document);
    StartHistory(session);
    FillRecordList(session, readFromFile);
    LayOutFields(session.view.fieldPane, session.document);
    ShowRecord(session);
    EnableDocumentMenus(session, true);
    session.SetChanged(false);
}

// Selects the record and field an over-long text was found in, so the user sees what to shorten.
void ShowTooLongText(Session &session, const DocumentError &error)
{
    if (error.Record() >= 1 && error.Record() <= session.document.RecordCount)
        session.view.list->setCurrentRow(error.Record() - 1);
    if (error.Field() >= 1 && error.Field() <= session.document.FieldCount)
        BoxOf(session, error.Field()).setFocus();
}

// Writes the document to path; true when the file now holds it.
bool WriteDocument(Session &session, const QString &path)
{
    PromptedWriteQuestions questions(session.prompts);
    try {
        if (WriteEdtFile(QStringToUtf8(path), session.document, questions) != WriteOutcome::Written)
            return false;
    } catch (const DocumentError &error) {
        if (error.Failure() == DocumentFailure::TooLong)
            ShowTooLongText(session, error);
        Report(session, error);
        return false;
    }
    MarkSaved(session);
    return true;
}

// The save question of Close and of the session's end; true when the user's edits are safe or
// given up, false when the user cancelled or the save did not happen.
bool SaveOrDiscardChanges(Session &session)
{
    if (!session.Changed())
        return true;
    switch (session.prompts.Ask(QStringLiteral("Changes made"),
        QStringLiteral("Save changes before closing file?"), PromptIcon::Exclamation,
        PromptButtons::YesNoCancel)) {
    case PromptAnswer::Yes:
        return SaveDocument(session);
    case PromptAnswer::No:
        session.GiveUpEdits();
        return true;
    case PromptAnswer::Ok:
    case PromptAnswer::Cancel:
        break;
    }
    return false;
}

// Open once a file is picked: its type from its name or the Identify dialog, the save question,
// then the file read; a file that cannot be read is reported and leaves no document open.
void OpenPickedFile(Session &session, const FileChoice &file)
{
    const int type = ChooseTypeOf(session, file.title);
    if (type == 0 || !CloseAnyDocument(session))
        return;
    // The previous document is closed now, so a file that cannot be read leaves none open.
    std::optional<Document> document = MakeDocument(session, [&session, &file, type] {
        return ReadEdtFile(QStringToUtf8(file.path), DocumentType(session, type));
    });
    if (!document)
        return;
    PutDocument(session, file.path, std::move(*document), true);
    OfferLikelierCharset(session);
}

} // namespace

void NewDocument(Session &session)
{
    const int type = AskForType(session);
    if (type == 0)
        return;
    // Set up first: a file type that cannot be used leaves the open document alone.
    std::optional<Document> document = MakeDocument(session, [&session, type] {
        Document made = SetUpDocument(session.catalogue, type);
        made.CurrentType.charset = session.view.menu.settings->CharsetFor(made.CurrentType);
        return made;
    });
    if (!document || !CloseAnyDocument(session))
        return;
    PutDocument(session, kUntitled, std::move(*document), false);
}

void OpenDocument(Session &session)
{
    const FileChoice file
        = session.prompts.OpenFile(QStringLiteral("Open EDT"), kFileFilter, kDefaultExtension);
    if (!file.path.isEmpty())
        OpenPickedFile(session, file);
}

void OpenDocumentFile(Session &session, const QString &path)
{
    const QFileInfo file(path);
    OpenPickedFile(session, { file.absoluteFilePath(), file.fileName() });
}

void PutDocument(Session &session, const QString &name, Document document, bool readFromFile)
{
    NameDocument(session, name);
    ShowDocument(session, std::move(document), readFromFile);
}

bool CloseDocument(Session &session)
{
    if (!SaveOrDiscardChanges(session))
        return false;
    // Saved or given up: no edits are left to ask about.
    session.SetChanged(false);
    session.currentFileName.clear();
    EnableDocumentMenus(session, false);
    session.document = Document {};
    StartHistory(session);
    ClearRecordControls(session);
    return true;
}

bool SaveDocument(Session &session)
{
    // After a Close there is no document, so nothing is written and nothing can be lost.
    if (session.currentFileName.isEmpty()) {
        session.SetChanged(false);
        return true;
    }
    if (session.currentFileName == kUntitled)
        return SaveDocumentAs(session);
    return WriteDocument(session, session.currentFileName);
}

bool SaveDocumentAs(Session &session)
{
    const FileChoice file
        = session.prompts.SaveFile(QStringLiteral("Save EDT"), kFileFilter, kDefaultExtension);
    if (file.path.isEmpty() || !WriteDocument(session, file.path))
        return false;
    NameDocument(session, file.path);
    return true;
}

bool EndSession(Session &session) { return SaveOrDiscardChanges(session); }

} // namespace quorvane
