#pragma once

namespace quorvane {

class Session;

// Ctrl+Page Down and Ctrl+Page Up: the next or previous record from anywhere in the main window,
// the focus staying in the same field.

// Selects the record step records on (back when negative), stopping at the first and the last
// record; from the empty row after the last record, back goes to the last.
void StepRecord(Session &session, int step);

} // namespace quorvane
