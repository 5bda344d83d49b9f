// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

struct ChangePlace;

// The characters selected in a field's box, from the first to past the last; at the caret when
// none are selected.
struct TextSelection
{
    int Start = 0;
    int End = 0;
};

// A window that shows one record of an EditorDocument at a time, a box for each field, as the
// editing commands see it: they change the document, and ask the view what the user has selected
// and to show the place they changed or found.
class EditingView
{
public:
    virtual ~EditingView() = default;

    // The record (1-based) shown; 0 or RecordCount + 1 when the row shown stands for none.
    virtual int ShownRecord() const = 0;
    // The field (1-based) whose box last had the focus: where a search starts and stays.
    virtual int CurrentField() const = 0;
    virtual TextSelection SelectionIn(int field) const = 0;
    // Shows record, when it is one of the document's; the focus stays where it is.
    virtual void ShowRecord(int record) = 0;
    // Puts the focus in field's box, which makes it the current field.
    virtual void FocusField(int field) = 0;
    // Selects length characters from start in field's box, scrolled into view.
    virtual void SelectIn(int field, int start, int length) = 0;
};

// Shows record with length characters from start selected in field's box, which has the focus.
void ShowPlace(EditingView &view, int field, int record, int start, int length);

// Where an undone or redone step leaves the user: its record, with the caret in its field.
void ShowChangePlace(EditingView &view, const ChangePlace &place);

} // namespace quorvane
