// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/editing_view.h"

#include "editing/document_undo.h"

namespace quorvane {

// Leads the user to a place in the document: the record is shown first, so that the focus and
// selection land in that record's boxes.
void ShowPlace(EditingView &view, int field, int record, int start, int length)
{
    view.ShowRecord(record);
    view.FocusField(field);
    view.SelectIn(field, start, length);
}

void ShowChangePlace(EditingView &view, const ChangePlace &place)
{
    ShowPlace(view, place.Field, place.Record, place.Caret, 0);
}

} // namespace quorvane
