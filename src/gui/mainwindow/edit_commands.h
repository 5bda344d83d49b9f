// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/text_search.h"

#include <QObject>

#include <optional>

class QMainWindow;

namespace quorvane {

class ChangesWindow;
class FindDialog;
struct MainMenu;
class RecordEditor;
struct Session;

// The Edit menu brought to life. Made by the main window, which it outlives by nothing.
class EditCommands : public QObject
{
    Q_OBJECT

public:
    // The session's view is editor, whose record the record items follow.
    EditCommands(Session &session, RecordEditor &editor, const MainMenu &menu, QMainWindow &window);

    // Cut, Copy and Paste record are there while the row shown stands for a record.
    void FollowShownRecord();
    // The Find window's "Current field" names the field whose box last had the focus.
    void NameCurrentField();

private:
    void ConnectHistory();
    void ConnectRecordItems();
    void ConnectFind();
    void ConnectRecordSteps();
    // Undo and Redo show the record and field of the step they took back or made again.
    void ShowStepPlace(bool undone);
    // The Find window and the Changes made window, made when first asked for.
    FindDialog &Find();
    ChangesWindow &Changes();
    // The text selected in the box of the current field; "" when none.
    QString SelectedText() const;
    // A search or replacement text the document's texts cannot hold is refused with a message.
    bool Storable(bool replacing, const QString &title);
    // What the Find window searches for in the document.
    SearchOptions SearchOptionsOfWindow();
    void FindFromWindow(bool backward);
    void ReplaceFromWindow();
    void ReplaceAllFromWindow();

    Session &m_session;
    const MainMenu &m_menu;
    QMainWindow &m_window;
    FindDialog *m_find = nullptr;
    ChangesWindow *m_changes = nullptr;
};

} // namespace quorvane
