#include "editing/record_navigation.h"

#include "editing/editing_view.h"
#include "editing/editor_document.h"

#include <algorithm>

namespace quorvane {

void StepRecord(const EditorDocument &document, EditingView &view, int step)
{
    const int count = document.Contents().RecordCount;
    if (count == 0)
        return;
    const int target = std::clamp(view.ShownRecord(), 1, count + 1) + step;
    // At the first or the last record the selection stays.
    if (target >= 1 && target <= count)
        view.ShowRecord(target);
}

} // namespace quorvane
