// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/edit_commands.h"

#include "dialogs/changes_window.h"
#include "dialogs/find_dialog.h"
#include "editing/document_undo.h"
#include "editing/editing_view.h"
#include "editing/editor_document.h"
#include "editing/find_replace.h"
#include "editing/record_clipboard.h"
#include "editing/record_navigation.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/record_editor.h"
#include "mainwindow/session.h"
#include "support/editor_text.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace quorvane {

// Connects the Edit menu's items to the functions that work on the document and its view, and runs
// the Find and Changes windows. Menu items and the Find window's signals end in the same methods,
// so a search behaves alike from either. Both windows are made when first asked for and then kept,
// so code here reaches them through Find() and Changes(). A search or replacement first passes
// Storable, then reads its options afresh from the window and the view, and shows the resulting
// status in the window. The main window is the parent of this object and so deletes it.
EditCommands::EditCommands(
    Session &session, RecordEditor &editor, const MainMenu &menu, QMainWindow &window)
    : QObject(&window)
    , m_session(session)
    , m_menu(menu)
    , m_window(window)
{
    ConnectHistory();
    ConnectRecordItems();
    ConnectFind();
    ConnectRecordSteps();
    connect(&editor, &RecordEditor::shownRecordChanged, this, &EditCommands::FollowShownRecord);
    FollowShownRecord();
}

// Runs once at construction, for the state at the start, and then whenever the shown record
// changes. On a row that is no record, such as the empty one after the last, the three items are
// off.
void EditCommands::FollowShownRecord()
{
    const bool record = m_session.Document.IsRecord(m_session.View.ShownRecord());
    for (QAction *item : { m_menu.Cut, m_menu.Copy, m_menu.Paste })
        item->setEnabled(record);
}

void EditCommands::ConnectHistory()
{
    // After the history's own connection, which has taken the step.
    connect(m_menu.Undo, &QAction::triggered, this, [this] { ShowStepPlace(true); });
    connect(m_menu.Redo, &QAction::triggered, this, [this] { ShowStepPlace(false); });
}

// Shows the user where the step just undone or redone changed a text. Steps that are not a
// TextsCommand leave the view where it is.
void EditCommands::ShowStepPlace(bool undone)
{
    const QUndoStack &history = m_session.Document.History();
    // The history's index is the position of the next step to redo. With three steps made it is 3;
    // undoing the third lowers it to 2, and that step is command 2. Redoing it raises the index to
    // 3, so the step is at index - 1, again 2.
    const int step = undone ? history.index() : history.index() - 1;
    if (const auto *texts = dynamic_cast<const TextsCommand *>(history.command(step)))
        ShowChangePlace(m_session.View, texts->Place(undone));
}

void EditCommands::ConnectRecordItems()
{
    connect(m_menu.Changes, &QAction::triggered, this, [this] { Changes().Present(); });
    connect(m_menu.Cut, &QAction::triggered, this,
        [this] { CutRecord(m_session.Document, m_session.View); });
    connect(m_menu.Copy, &QAction::triggered, this,
        [this] { CopyRecord(m_session.Document, m_session.View); });
    connect(m_menu.Paste, &QAction::triggered, this,
        [this] { PasteRecord(m_session.Document, m_session.View, m_session.Prompts); });
}

void EditCommands::ConnectFind()
{
    // Present comes first because Find() makes the window, and NameCurrentField does nothing while
    // there is none.
    connect(m_menu.Find, &QAction::triggered, this, [this] {
        Find().Present(SelectedText());
        NameCurrentField();
    });
    connect(m_menu.FindNext, &QAction::triggered, this, [this] {
        // Without a search text there is nothing to repeat, so the window opens for the user to
        // type one.
        if (Find().HasSearchText())
            FindFromWindow(false);
        else
            Find().Present();
    });
}

void EditCommands::ConnectRecordSteps()
{
    connect(m_menu.FindPrevious, &QAction::triggered, this, [this] {
        if (Find().HasSearchText())
            FindFromWindow(true);
        else
            Find().Present();
    });
    connect(m_menu.NextRecord, &QAction::triggered, this,
        [this] { StepRecord(m_session.Document, m_session.View, 1); });
    connect(m_menu.PreviousRecord, &QAction::triggered, this,
        [this] { StepRecord(m_session.Document, m_session.View, -1); });
}

FindDialog &EditCommands::Find()
{
    if (m_find)
        return *m_find;
    m_find = new FindDialog(&m_window);
    connect(m_find, &FindDialog::findNext, this, [this] { FindFromWindow(false); });
    connect(m_find, &FindDialog::findPrevious, this, [this] { FindFromWindow(true); });
    connect(m_find, &FindDialog::replace, this, &EditCommands::ReplaceFromWindow);
    connect(m_find, &FindDialog::replaceAll, this, &EditCommands::ReplaceAllFromWindow);
    // F3, Shift+F3 and the history's keys work in the Find window too.
    m_find->addActions({ m_menu.FindNext, m_menu.FindPrevious, m_menu.Undo, m_menu.Redo });
    // The signal connected below reports later changes only, so a window made now has to be given
    // the present state first.
    m_find->SetSearchable(m_menu.Find->isEnabled());
    connect(m_menu.Find, &QAction::enabledChanged, m_find, &FindDialog::SetSearchable);
    return *m_find;
}

ChangesWindow &EditCommands::Changes()
{
    if (!m_changes) {
        m_changes = new ChangesWindow(m_session.Document, m_session.View, &m_window);
        // The same actions as in the menu, so the keys for Undo and Redo also work while this
        // window is the active one.
        m_changes->addActions({ m_menu.Undo, m_menu.Redo });
    }
    return *m_changes;
}

// The text the Find window opens with: what is selected in the search field of the shown record,
// as characters in the document's set. It is empty when no record is shown or nothing is selected.
QString EditCommands::SelectedText() const
{
    const EditorDocument &document = m_session.Document;
    if (!document.IsRecord(m_session.View.ShownRecord()))
        return {};
    const int field = SearchField(document, m_session.View);
    const TextSelection selection = m_session.View.SelectionIn(field);
    const Document &contents = document.Contents();
    return UnitsToQString(
        contents.Texts(field, m_session.View.ShownRecord()), contents.CurrentType.Charset)
        .mid(selection.Start, selection.End - selection.Start);
}

void EditCommands::NameCurrentField()
{
    // Uses the pointer and not Find(), so that naming the field never makes the window.
    if (!m_find)
        return;
    const Document &contents = m_session.Document.Contents();
    const int field = SearchField(m_session.Document, m_session.View);
    // A field number beyond the document's fields has no caption, so the name is then empty.
    m_find->NameCurrentField(field <= contents.FieldCount
            ? CodePageToQString(FieldCaption(contents.CurrentType, field))
            : QString());
}

// A search or replacement text goes into the document's set as typing does: a character the
// document's texts cannot hold is refused, never left out. True when there is none.
bool EditCommands::Storable(bool replacing, const QString &title)
{
    const FileType &type = m_session.Document.Contents().CurrentType;
    // One-byte cells hold units up to 255.
    const QString unstorable
        = Find().Unstorable(replacing, type.Charset, type.oldformat ? 0xFF : 0xFFFF);
    if (unstorable.isEmpty())
        return true;
    m_session.Prompts.Ask(title,
        EditorText::tr("The texts of this document cannot hold %1: %2")
            .arg(unstorable,
                replacing ? EditorText::tr("nothing was replaced.")
                          : EditorText::tr("nothing was searched for.")),
        PromptIcon::Exclamation, PromptButtons::Ok);
    return false;
}

void EditCommands::FindFromWindow(bool backward)
{
    if (!Storable(false, EditorText::tr("Find")))
        return;
    const EditorDocument &document = m_session.Document;
    Find().ShowStatus(FindMatch(document, m_session.View, SearchOptionsOfWindow(), backward));
}

// Built anew for each search, since the current field and the document's set may have changed
// while the window stayed open.
SearchOptions EditCommands::SearchOptionsOfWindow()
{
    const EditorDocument &document = m_session.Document;
    return Find().Options(
        SearchField(document, m_session.View), document.Contents().CurrentType.Charset);
}

void EditCommands::ReplaceFromWindow()
{
    if (!Storable(true, EditorText::tr("Replace")))
        return;
    FindDialog &find = Find();
    EditorDocument &document = m_session.Document;
    // No status means the replacement was refused with a message of its own; the window then keeps
    // the status it shows.
    if (const std::optional<QString> status
        = ReplaceMatch(document, m_session.View, m_session.Prompts, SearchOptionsOfWindow(),
            find.Replacement(document.Contents().CurrentType.Charset)))
        find.ShowStatus(*status);
}

void EditCommands::ReplaceAllFromWindow()
{
    if (!Storable(true, EditorText::tr("Replace all")))
        return;
    FindDialog &find = Find();
    EditorDocument &document = m_session.Document;
    // Unlike a single replacement, this gives a status each time, so it is shown without a test.
    find.ShowStatus(ReplaceAllMatches(document, m_session.Prompts, SearchOptionsOfWindow(),
        find.Replacement(document.Contents().CurrentType.Charset)));
}

} // namespace quorvane
