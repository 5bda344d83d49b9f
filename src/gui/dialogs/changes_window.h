#pragma once

#include <QDialog>

class QTreeWidget;

namespace quorvane {

class Session;

// "Changes made...": every record that differs from the file as opened or last saved, with its
// list label and the captions of its changed fields. Choosing a row selects that record.
class ChangesWindow : public QDialog
{
    Q_OBJECT

public:
    ChangesWindow(const Session &session, QWidget *parent);

    // The record (1-based) the user chose; 0 when none.
    int ChosenRecord() const { return m_chosen; }

private:
    void Choose();

    QTreeWidget *m_list;
    int m_chosen = 0;
};

// Shows the window modally and selects the record chosen in it.
void ShowChanges(Session &session);

} // namespace quorvane
