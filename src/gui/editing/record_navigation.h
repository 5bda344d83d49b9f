#pragma once

namespace quorvane {

class EditingView;
class EditorDocument;

// Ctrl+Page Down and Ctrl+Page Up: the next or previous record from anywhere in the main window,
// the focus staying in the same field.

// Shows the record step records on (back when negative), stopping at the first and the last
// record; from the empty row after the last record, back goes to the last.
void StepRecord(const EditorDocument &document, EditingView &view, int step);

} // namespace quorvane
