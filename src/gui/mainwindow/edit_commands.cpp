#include "mainwindow/edit_commands.h"

#include "dialogs/changes_window.h"
#include "editing/document_undo.h"
#include "editing/find_replace.h"
#include "editing/record_clipboard.h"
#include "editing/record_navigation.h"
#include "mainwindow/record_editing.h"
#include "mainwindow/session.h"
#include "support/qt_code_page.h"
#include "widgets/field_box.h"

#include <QAction>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>

#include <algorithm>

namespace quorvane {

EditCommands::EditCommands(Session &session, QMainWindow &window)
    : QObject(&window)
    , m_session(session)
    , m_window(window)
{
    ConnectHistory();
    ConnectRecordItems();
    ConnectFind();
    ConnectRecordSteps();
    connect(
        session.view.list, &QListWidget::currentRowChanged, this, &EditCommands::FollowSelectedRow);
    FollowSelectedRow();
}

void EditCommands::FollowSelectedRow()
{
    const bool record = IsRecord(m_session, SelectedRecord(m_session));
    for (QAction *item :
        { m_session.view.menu.cut, m_session.view.menu.copy, m_session.view.menu.paste })
        item->setEnabled(record);
}

void EditCommands::ConnectHistory()
{
    FollowHistory(m_session);
    QUndoStack &history = m_session.history;
    const MainMenu &menu = m_session.view.menu;
    connect(menu.undo, &QAction::triggered, &history, &QUndoStack::undo);
    connect(menu.redo, &QAction::triggered, &history, &QUndoStack::redo);
    connect(&history, &QUndoStack::canUndoChanged, menu.undo, &QAction::setEnabled);
    connect(&history, &QUndoStack::canRedoChanged, menu.redo, &QAction::setEnabled);
    // The items name the step they would take back or make again.
    connect(
        &history, &QUndoStack::undoTextChanged, menu.undo, [undo = menu.undo](const QString &step) {
            undo->setText(step.isEmpty() ? QStringLiteral("Undo") : QStringLiteral("Undo ") + step);
        });
    connect(
        &history, &QUndoStack::redoTextChanged, menu.redo, [redo = menu.redo](const QString &step) {
            redo->setText(step.isEmpty() ? QStringLiteral("Redo") : QStringLiteral("Redo ") + step);
        });
}

void EditCommands::ConnectRecordItems()
{
    const MainMenu &menu = m_session.view.menu;
    connect(menu.changes, &QAction::triggered, this, [this] { Changes().Present(); });
    connect(menu.cut, &QAction::triggered, this, [this] { CutRecord(m_session); });
    connect(menu.copy, &QAction::triggered, this, [this] { CopyRecord(m_session); });
    connect(menu.paste, &QAction::triggered, this, [this] { PasteRecord(m_session); });
}

void EditCommands::ConnectFind()
{
    const MainMenu &menu = m_session.view.menu;
    connect(menu.find, &QAction::triggered, this, [this] {
        Find().Present(SelectedText());
        NameCurrentField();
    });
    connect(menu.findNext, &QAction::triggered, this, [this] {
        if (Find().HasSearchText())
            FindMatch(m_session, Find(), false);
        else
            Find().Present();
    });
}

void EditCommands::ConnectRecordSteps()
{
    const MainMenu &menu = m_session.view.menu;
    connect(menu.findPrevious, &QAction::triggered, this, [this] {
        if (Find().HasSearchText())
            FindMatch(m_session, Find(), true);
        else
            Find().Present();
    });
    connect(menu.nextRecord, &QAction::triggered, this, [this] { StepRecord(m_session, 1); });
    connect(menu.previousRecord, &QAction::triggered, this, [this] { StepRecord(m_session, -1); });
}

FindDialog &EditCommands::Find()
{
    if (m_find)
        return *m_find;
    m_find = new FindDialog(&m_window);
    connect(m_find, &FindDialog::findNext, this, [this] { FindMatch(m_session, *m_find, false); });
    connect(
        m_find, &FindDialog::findPrevious, this, [this] { FindMatch(m_session, *m_find, true); });
    connect(m_find, &FindDialog::replace, this, [this] { ReplaceMatch(m_session, *m_find); });
    connect(
        m_find, &FindDialog::replaceAll, this, [this] { ReplaceAllMatches(m_session, *m_find); });
    // F3, Shift+F3 and the history's keys work in the Find window too.
    const MainMenu &menu = m_session.view.menu;
    m_find->SetSearchable(menu.find->isEnabled());
    connect(menu.find, &QAction::enabledChanged, m_find, &FindDialog::SetSearchable);
    m_find->addActions({ menu.findNext, menu.findPrevious, menu.undo, menu.redo });
    return *m_find;
}

ChangesWindow &EditCommands::Changes()
{
    if (m_changes)
        return *m_changes;
    m_changes = new ChangesWindow(m_session, &m_window);
    // Kept up to date while it is open: every edit, undo, save and document goes through the
    // history.
    const auto refresh = [this] {
        if (m_changes->isVisible())
            m_changes->Refresh();
    };
    connect(&m_session.history, &QUndoStack::indexChanged, m_changes, refresh);
    connect(&m_session.history, &QUndoStack::cleanChanged, m_changes, refresh);
    const MainMenu &menu = m_session.view.menu;
    m_changes->addActions({ menu.undo, menu.redo });
    return *m_changes;
}

QString EditCommands::SelectedText()
{
    if (!IsRecord(m_session, SelectedRecord(m_session)))
        return {};
    const QWidget &box
        = BoxOf(m_session, std::clamp(m_session.editField, 1, m_session.document.FieldCount));
    const BoxSelection selection = SelectionOf(box);
    return BoxText(box).mid(selection.start, selection.end - selection.start);
}

void EditCommands::NameCurrentField()
{
    if (!m_find)
        return;
    const Document &document = m_session.document;
    const int field = std::clamp(m_session.editField, 1, std::max(document.FieldCount, 1));
    m_find->NameCurrentField(field <= document.FieldCount
            ? ToQString(FieldCaption(document.CurrentType, field))
            : QString());
}

} // namespace quorvane
