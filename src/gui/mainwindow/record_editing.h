#pragma once

class QKeyEvent;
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

// Stores the text of field's box (1-based) into the selected record when the user changed it,
// marks the document changed and rewrites the row of a record named by one of its fields.
void StoreFieldEdit(Session &session, int field);

// Empties and disables the record list, and empties and hides every field control.
void ClearRecordControls(Session &session);

// The keys a multi-line box takes its own way: Enter and a tab character are discarded, Ctrl+Enter
// types a line feed. True when the key is dealt with and must not reach the box.
bool FilterMultiLineKey(QPlainTextEdit &box, const QKeyEvent &event);

} // namespace quorvane
