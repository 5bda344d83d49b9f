// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/editing_view.h"

#include <QObject>

class QHelpEvent;
class QKeyEvent;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace quorvane {

class EditorDocument;
class FitMarks;
struct FieldPane;

// The record list and the field boxes of the main window as a view of its document: the list
// shows the records, the boxes the texts of the selected one. Every edit in a box goes to the
// document at once; every change of the document's texts shows where it shows.
class RecordEditor : public QObject, public EditingView
{
    Q_OBJECT

public:
    // The document, the list and the pane must outlive the editor.
    RecordEditor(EditorDocument &document, QListWidget &list, FieldPane &fields, QObject *parent);

    int ShownRecord() const override;
    int CurrentField() const override { return m_currentField; }
    TextSelection SelectionIn(int field) const override;
    void ShowRecord(int record) override;
    void FocusField(int field) override;
    void SelectIn(int field, int start, int length) override;

    // The field (1-based) of the controls that box belongs to; 0 for any other object.
    int FieldOf(const QObject &box) const;
    // A box of field got the focus.
    void SetCurrentField(int field);
    // The texts that do not fit their boxes in the game, marked in the counters and the rows; none
    // when null. The marks must outlive the editor.
    void SetFitMarks(const FitMarks *marks) { m_fitMarks = marks; }
    // The marks of the record changed: its row and, when shown, its counters show them.
    void ShowFitMarks(int record);

signals:
    // Another row of the list is shown.
    void shownRecordChanged();
    // Another field's box got the focus.
    void currentFieldChanged();

private:
    // The box that shows field (1-based, at most the document's FieldCount): multi-line or
    // one-line, as the field's type says.
    QWidget &BoxOf(int field) const;
    // Shows the record of the selected row in the field boxes; the empty row after the last
    // record, or no row, disables and empties them.
    void ShowSelectedRecord();
    // Hands the text of field's box, when the user changed it, to the document as typing in the
    // selected record.
    void StoreFieldEdit(int field);
    // The text of field in record changed: shown in its box and usage count when the record is
    // shown, and in its list row.
    void ShowChangedText(int field, int record);
    // Another document, or none: its rows in the list (with an empty row after the records of a
    // document read from a file), its fields laid out, its first record shown.
    void ShowDocument();
    // The texts are shown in another character set: the record's boxes and the list rows.
    void ShowOtherCharset();
    void FillRecordList(bool withEmptyRow);
    // Empties and disables the record list, and empties and hides every field control.
    void ClearRecordControls();
    // The one place a record's list row is rewritten, which repaints that row alone: its label,
    // bold while the record differs from the file as opened or last saved, and the conflict note
    // as its tooltip while a recovered text of it changed on disk too.
    void RefreshRecordRow(int record);
    // How many characters of its size the field's text takes, marked when the text will not fit.
    void ShowUsage(int field, int record);

    EditorDocument &m_document;
    QListWidget &m_list;
    FieldPane &m_fields;
    int m_currentField = 1;
    const FitMarks *m_fitMarks = nullptr;
};

// Shows the whole text of a list row that the list's width cuts off, and the row's own tooltip,
// as the row's tooltip; true when the event was a tooltip request over a row.
bool ShowCutOffRowTip(QListWidget &list, const QHelpEvent &event);

// The keys a multi-line box takes its own way: Enter and a tab character are discarded, Ctrl+Enter
// types a line feed. True when the key is dealt with and must not reach the box.
bool FilterMultiLineKey(QPlainTextEdit &box, const QKeyEvent &event);

} // namespace quorvane
