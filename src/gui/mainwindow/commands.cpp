// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/commands.h"

#include "catalogue/auto_select.h"
#include "catalogue/catalogue.h"
#include "dialogs/identify_dialog.h"
#include "document/document_error.h"
#include "document/edt_reader.h"
#include "document/edt_writer.h"
#include "editing/editing_view.h"
#include "editing/editor_document.h"
#include "mainwindow/charset_commands.h"
#include "mainwindow/options_menu.h"
#include "mainwindow/prompted_write_questions.h"
#include "mainwindow/session.h"
#include "support/core_text.h"
#include "support/editor_text.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <optional>
#include <string>

namespace quorvane {

namespace {

QString FileFilter() { return EditorText::tr("EDT files|*.edt|All files|*.*"); }
const QString kDefaultExtension = QStringLiteral("edt");

void Report(Session &session, const DocumentError &error)
{
    session.Prompts.Ask(ErrorTitle(error), ErrorText(error), PromptIcon::Critical,
        PromptButtons::Ok, Utf8ToQString(error.Detail()));
}

// Shows the Identify dialog; its answer is the type of the next document, 0 when cancelled.
int AskForType(Session &session)
{
    session.Prompts.ShowModal(session.Identify);
    session.SelectedTypeIndex = session.Identify.SelectedTypeIndex();
    return session.SelectedTypeIndex;
}

// The type of the file picked for Open: the one its name selects; when none does, or Auto-select is
// off, the one chosen in the Identify dialog, which opens with that type highlighted. 0 when
// cancelled.
int ChooseTypeOf(Session &session, const QString &fileTitle)
{
    session.SelectedTypeIndex = AutoSelectType(QStringToCodePage(fileTitle), session.Catalogue,
        [&session](const std::string &title, const std::string &text) {
            session.Prompts.Ask(
                CoreText(title), CoreText(text), PromptIcon::Information, PromptButtons::Ok);
        });
    if (session.SelectedTypeIndex != 0 && session.Settings.AutoSelectEnabled())
        return session.SelectedTypeIndex;
    session.Identify.HighlightRow(session.SelectedTypeIndex - 1);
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
    return !session.Document.IsOpen() || CloseDocument(session);
}

// Selects the record and field an over-long text was found in, so the user sees what to shorten.
void ShowTooLongText(Session &session, const DocumentError &error)
{
    session.View.ShowRecord(error.Record());
    if (error.Field() >= 1 && error.Field() <= session.Document.Contents().FieldCount)
        session.View.FocusField(error.Field());
}

// Writes the document to path; true when the file now holds it.
bool WriteDocument(Session &session, const QString &path)
{
    PromptedWriteQuestions questions(session.Prompts);
    try {
        if (WriteEdtFile(QStringToUtf8(path), session.Document.Contents(), questions)
            != WriteOutcome::Written)
            return false;
    } catch (const DocumentError &error) {
        if (error.Failure() == DocumentFailure::TooLong)
            ShowTooLongText(session, error);
        Report(session, error);
        return false;
    }
    // What a recovery compares the file with later: the bytes just written, as they are on disk.
    std::string written;
    try {
        written = ReadEdtFileBytes(QStringToUtf8(path));
    } catch (const DocumentError &) {
        // Not readable (a file for writing only): a later recovery finds each edited field changed.
    }
    session.Document.MarkSaved(written);
    return true;
}

// The save question of Close and of the session's end; true when the user's edits are safe or
// given up, false when the user cancelled or the save did not happen.
bool SaveOrDiscardChanges(Session &session)
{
    if (!session.Document.IsModified())
        return true;
    switch (session.Prompts.Ask(EditorText::tr("Changes made"),
        EditorText::tr("Save changes before closing file?"), PromptIcon::Exclamation,
        PromptButtons::YesNoCancel)) {
    case PromptAnswer::Yes:
        return SaveDocument(session);
    case PromptAnswer::No:
        session.Document.GiveUpEdits();
        return true;
    case PromptAnswer::Ok:
    case PromptAnswer::Cancel:
        break;
    }
    return false;
}

// Open once a file is picked: the file opened, its type from its name or the Identify dialog, the
// save question, then the file read and the document set up. A file that cannot be opened (a
// folder, a file gone) is reported after the save question, with no type asked for, and leaves no
// document open.
void OpenPickedFile(Session &session, const FileChoice &file)
{
    const std::string path = QStringToUtf8(file.Path);
    try {
        CheckEdtFileReadable(path);
    } catch (const DocumentError &error) {
        if (CloseAnyDocument(session))
            Report(session, error);
        return;
    }
    const int type = ChooseTypeOf(session, file.Title);
    if (type == 0 || !CloseAnyDocument(session))
        return;
    // The previous document is closed now, before the file is read, so that the two are never
    // held at once; a file or a type that cannot be read leaves none open.
    std::optional<Document> document = MakeDocument(session, [&session, &path, type] {
        return ReadEdtBytes(std::make_shared<const std::string>(ReadEdtFileBytes(path)),
            DocumentType(session, type));
    });
    if (!document)
        return;
    session.Document.Open(std::move(*document), file.Path, true);
    OfferLikelierCharset(session);
}

} // namespace

void NewDocument(Session &session)
{
    const int type = AskForType(session);
    if (type == 0)
        return;
    // Set up first: a file type that cannot be used leaves the open document alone.
    std::optional<Document> document = MakeDocument(
        session, [&session, type] { return SetUpDocument(DocumentType(session, type)); });
    if (!document || !CloseAnyDocument(session))
        return;
    session.Document.Open(std::move(*document), std::nullopt, false);
}

void OpenDocument(Session &session)
{
    const FileChoice file
        = session.Prompts.OpenFile(EditorText::tr("Open EDT"), FileFilter(), kDefaultExtension);
    if (!file.Path.isEmpty())
        OpenPickedFile(session, file);
}

void OpenDocumentFile(Session &session, const QString &path)
{
    // Qt gives the full path with '/' on Windows too; the user reads the system's own form.
    const QFileInfo file(path);
    OpenPickedFile(session, { QDir::toNativeSeparators(file.absoluteFilePath()), file.fileName() });
}

bool CloseDocument(Session &session)
{
    if (!SaveOrDiscardChanges(session))
        return false;
    // Saved or given up: no edits are left to ask about.
    session.Document.Close();
    return true;
}

bool SaveDocument(Session &session)
{
    // After a Close there is no document, so nothing is written and nothing can be lost.
    if (!session.Document.IsOpen())
        return true;
    if (!session.Document.Path())
        return SaveDocumentAs(session);
    return WriteDocument(session, *session.Document.Path());
}

bool SaveDocumentAs(Session &session)
{
    const FileChoice file
        = session.Prompts.SaveFile(EditorText::tr("Save EDT"), FileFilter(), kDefaultExtension);
    if (file.Path.isEmpty() || !WriteDocument(session, file.Path))
        return false;
    session.Document.SetPath(file.Path);
    return true;
}

bool EndSession(Session &session) { return SaveOrDiscardChanges(session); }

} // namespace quorvane
