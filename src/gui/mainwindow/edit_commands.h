#pragma once

#include "document/text_search.h"

#include <QObject>

#include <optional>

class QMainWindow;

namespace quorvane {

class FindDialog;
struct MainMenu;
class RecordEditor;
struct Session;

// The Edit menu brought to life, and the keys of the main window that belong to no menu item
// (Shift+F3 for the previous match, Ctrl+Page Down and Ctrl+Page Up between records). Made by the
// main window, which it outlives by nothing.
class EditCommands : public QObject
{
    Q_OBJECT

public:
    // The session's view is editor, whose record the record items follow.
    EditCommands(Session &session, RecordEditor &editor, const MainMenu &menu, QMainWindow &window);

    // Cut, Copy and Paste record are there while the row shown stands for a record.
    void FollowShownRecord();

private:
    void ConnectHistory();
    void ConnectRecordItems();
    void ConnectFind();
    void AddWindowKeys();
    // Undo and Redo show the record and field of the step they took back or made again.
    void ShowStepPlace(bool undone);
    // The Find window, made when first asked for.
    FindDialog &Find();
    // The search of the Find window; none, with the window telling why, when its texts hold a
    // character no set can store.
    std::optional<SearchOptions> SearchFromWindow();
    void FindFromWindow(bool backward);
    void ReplaceFromWindow();
    void ReplaceAllFromWindow();

    Session &m_session;
    const MainMenu &m_menu;
    QMainWindow &m_window;
    FindDialog *m_find = nullptr;
};

} // namespace quorvane
