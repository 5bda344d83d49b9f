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

void EditCommands::FollowShownRecord()
{
    const bool record = m_session.document.IsRecord(m_session.view.ShownRecord());
    for (QAction *item : { m_menu.cut, m_menu.copy, m_menu.paste })
        item->setEnabled(record);
}

void EditCommands::ConnectHistory()
{
    // After the history's own connection, which has taken the step.
    connect(m_menu.undo, &QAction::triggered, this, [this] { ShowStepPlace(true); });
    connect(m_menu.redo, &QAction::triggered, this, [this] { ShowStepPlace(false); });
}

void EditCommands::ShowStepPlace(bool undone)
{
    const QUndoStack &history = m_session.document.History();
    const int step = undone ? history.index() : history.index() - 1;
    if (const auto *texts = dynamic_cast<const TextsCommand *>(history.command(step)))
        ShowChangePlace(m_session.view, texts->Place(undone));
}

void EditCommands::ConnectRecordItems()
{
    connect(m_menu.changes, &QAction::triggered, this, [this] { Changes().Present(); });
    connect(m_menu.cut, &QAction::triggered, this,
        [this] { CutRecord(m_session.document, m_session.view); });
    connect(m_menu.copy, &QAction::triggered, this,
        [this] { CopyRecord(m_session.document, m_session.view); });
    connect(m_menu.paste, &QAction::triggered, this,
        [this] { PasteRecord(m_session.document, m_session.view, m_session.prompts); });
}

void EditCommands::ConnectFind()
{
    connect(m_menu.find, &QAction::triggered, this, [this] {
        Find().Present(SelectedText());
        NameCurrentField();
    });
    connect(m_menu.findNext, &QAction::triggered, this, [this] {
        if (Find().HasSearchText())
            FindFromWindow(false);
        else
            Find().Present();
    });
}

void EditCommands::ConnectRecordSteps()
{
    connect(m_menu.findPrevious, &QAction::triggered, this, [this] {
        if (Find().HasSearchText())
            FindFromWindow(true);
        else
            Find().Present();
    });
    connect(m_menu.nextRecord, &QAction::triggered, this,
        [this] { StepRecord(m_session.document, m_session.view, 1); });
    connect(m_menu.previousRecord, &QAction::triggered, this,
        [this] { StepRecord(m_session.document, m_session.view, -1); });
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
    m_find->addActions({ m_menu.findNext, m_menu.findPrevious, m_menu.undo, m_menu.redo });
    m_find->SetSearchable(m_menu.find->isEnabled());
    connect(m_menu.find, &QAction::enabledChanged, m_find, &FindDialog::SetSearchable);
    return *m_find;
}

ChangesWindow &EditCommands::Changes()
{
    if (!m_changes) {
        m_changes = new ChangesWindow(m_session.document, m_session.view, &m_window);
        m_changes->addActions({ m_menu.undo, m_menu.redo });
    }
    return *m_changes;
}

QString EditCommands::SelectedText() const
{
    const EditorDocument &document = m_session.document;
    if (!document.IsRecord(m_session.view.ShownRecord()))
        return {};
    const int field = SearchField(document, m_session.view);
    const TextSelection selection = m_session.view.SelectionIn(field);
    const Document &contents = document.Contents();
    return UnitsToQString(
        contents.Texts(field, m_session.view.ShownRecord()), contents.CurrentType.charset)
        .mid(selection.start, selection.end - selection.start);
}

void EditCommands::NameCurrentField()
{
    if (!m_find)
        return;
    const Document &contents = m_session.document.Contents();
    const int field = SearchField(m_session.document, m_session.view);
    m_find->NameCurrentField(field <= contents.FieldCount
            ? CodePageToQString(FieldCaption(contents.CurrentType, field))
            : QString());
}

// A search or replacement text goes into the document's set as typing does: a character the
// document's texts cannot hold is refused, never left out. True when there is none.
bool EditCommands::Storable(bool replacing, const QString &title)
{
    const FileType &type = m_session.document.Contents().CurrentType;
    // One-byte cells hold units up to 255.
    const QString unstorable
        = Find().Unstorable(replacing, type.charset, type.oldformat ? 0xFF : 0xFFFF);
    if (unstorable.isEmpty())
        return true;
    m_session.prompts.Ask(title,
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
    const EditorDocument &document = m_session.document;
    Find().ShowStatus(FindMatch(document, m_session.view, SearchOptionsOfWindow(), backward));
}

SearchOptions EditCommands::SearchOptionsOfWindow()
{
    const EditorDocument &document = m_session.document;
    return Find().Options(
        SearchField(document, m_session.view), document.Contents().CurrentType.charset);
}

void EditCommands::ReplaceFromWindow()
{
    if (!Storable(true, EditorText::tr("Replace")))
        return;
    FindDialog &find = Find();
    EditorDocument &document = m_session.document;
    if (const std::optional<QString> status
        = ReplaceMatch(document, m_session.view, m_session.prompts, SearchOptionsOfWindow(),
            find.Replacement(document.Contents().CurrentType.charset)))
        find.ShowStatus(*status);
}

void EditCommands::ReplaceAllFromWindow()
{
    if (!Storable(true, EditorText::tr("Replace all")))
        return;
    FindDialog &find = Find();
    EditorDocument &document = m_session.document;
    find.ShowStatus(ReplaceAllMatches(document, m_session.prompts, SearchOptionsOfWindow(),
        find.Replacement(document.Contents().CurrentType.charset)));
}

} // namespace quorvane
