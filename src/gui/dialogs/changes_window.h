#pragma once

#include <QDialog>

class QTreeWidget;

namespace quorvane {

class EditingView;
class EditorDocument;
class Prompts;

// "Changes made...": every record that differs from the file as opened or last saved, with its
// list label and the captions of its changed fields. Choosing a row selects that record.
class ChangesWindow : public QDialog
{
    Q_OBJECT

public:
    ChangesWindow(const EditorDocument &document, QWidget *parent);

    // The record (1-based) the user chose; 0 when none.
    int ChosenRecord() const { return m_chosen; }

private:
    void Choose();

    QTreeWidget *m_list;
    int m_chosen = 0;
};

// Shows the window modally over parent through prompts, and shows the record chosen in it.
void ShowChanges(
    const EditorDocument &document, EditingView &view, Prompts &prompts, QWidget *parent);

} // namespace quorvane
