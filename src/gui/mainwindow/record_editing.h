#pragma once

#include <string>

class QHelpEvent;
class QKeyEvent;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace quorvane {

class Session;

// The record list and the field boxes: showing the selected record, storing every edit at once,
// and the keys the multi-line boxes refuse.

// The box that shows field (1-based, at most the document's FieldCount): multi-line or one-line, as
// the field's type says.
QWidget &BoxOf(Session &session, int field);

// Fills the record list with the document's rows, then an empty row when the document was read
// from a file, and selects the first row.
void FillRecordList(Session &session, bool withEmptyRow);

// Shows the record of the selected row in the field boxes; the empty row after the last record,
// or no row, disables and empties them.
void ShowRecord(Session &session);

// The record (1-based) of the selected row; 0 or RecordCount + 1 when the row stands for none.
int SelectedRecord(const Session &session);

// True for a record of the document (1 to RecordCount).
bool IsRecord(const Session &session, int record);

// Selects the record's row, which shows the record; the focus stays where it is.
void SelectRecord(Session &session, int record);

// Hands the text of field's box (1-based), when the user changed it, to the document's history
// as typing in the selected record.
void StoreFieldEdit(Session &session, int field);

// The one way a text of the document changes (typing, replacing, pasting, cutting, undoing):
// stores it, marks the document changed, and shows it in the box, the usage count and the list row
// when they show that record.
void SetDocumentText(Session &session, int field, int record, const std::u16string &text);

// The one place a record's list row is rewritten, which repaints that row alone: its label, and
// bold while the record differs from the file as opened or last saved.
void RefreshRecordRow(Session &session, int record);

// Shows the whole text of a list row that the list's width cuts off, as the row's tooltip; true
// when the event was a tooltip request over a row.
bool ShowCutOffRowTip(QListWidget &list, const QHelpEvent &event);

// Empties and disables the record list, and empties and hides every field control.
void ClearRecordControls(Session &session);

// The keys a multi-line box takes its own way: Enter and a tab character are discarded, Ctrl+Enter
// types a line feed. True when the key is dealt with and must not reach the box.
bool FilterMultiLineKey(QPlainTextEdit &box, const QKeyEvent &event);

} // namespace quorvane
