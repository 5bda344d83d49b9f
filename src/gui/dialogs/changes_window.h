// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace quorvane {

class EditingView;
class EditorDocument;

// "Changes made...": a window beside the main window, open while the user goes on editing. It
// lists every record that differs from the file as opened or last saved, with its list label, the
// captions of its changed fields and a note when it is in conflict with the file, and shows for
// the selected record each changed field's text as opened and as it is now. Show record shows the
// record in the view.
class ChangesWindow : public QDialog
{
    Q_OBJECT

public:
    // The document and the view must outlive the window.
    ChangesWindow(const EditorDocument &document, EditingView &view, QWidget *parent);
    // Its lists, taken down after it, reach the document no more.
    ~ChangesWindow() override;

    // Brings the window up, its lists as the document is now.
    void Present();

private:
    // Lists the document's changes again, keeping the selected record where it is still listed.
    void Refresh();
    void ShowFields();
    void Choose();
    int SelectedRecord() const;

    const EditorDocument &m_document;
    EditingView &m_view;
    QLabel *m_summary;
    QTreeWidget *m_list;
    QTreeWidget *m_fields;
    QPushButton *m_show;
    bool m_placed = false;
};

} // namespace quorvane
