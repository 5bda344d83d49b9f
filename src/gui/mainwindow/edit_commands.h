#pragma once

#include <QObject>

class QMainWindow;

namespace quorvane {

class ChangesWindow;
class FindDialog;
class Session;

// The Edit menu brought to life. Made by the main window, which it outlives by nothing.
class EditCommands : public QObject
{
    Q_OBJECT

public:
    EditCommands(Session &session, QMainWindow &window);

    // Cut, Copy and Paste record are there while the row shown stands for a record.
    void FollowSelectedRow();
    // The Find window's "Current field" names the field whose box last had the focus.
    void NameCurrentField();

private:
    void ConnectHistory();
    void ConnectRecordItems();
    void ConnectFind();
    void ConnectRecordSteps();
    // The Find window and the Changes made window, made when first asked for.
    FindDialog &Find();
    ChangesWindow &Changes();
    // The text selected in the box of the field last edited; "" when none.
    QString SelectedText();

    Session &m_session;
    QMainWindow &m_window;
    FindDialog *m_find = nullptr;
    ChangesWindow *m_changes = nullptr;
};

} // namespace quorvane
