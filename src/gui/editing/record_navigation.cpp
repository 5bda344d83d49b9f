#include "editing/record_navigation.h"

#include "mainwindow/record_editing.h"
#include "mainwindow/session.h"

#include <algorithm>

namespace quorvane {

void StepRecord(Session &session, int step)
{
    const int count = session.document.RecordCount;
    if (count == 0)
        return;
    const int target = std::clamp(SelectedRecord(session), 1, count + 1) + step;
    // At the first or the last record the selection stays.
    if (target >= 1 && target <= count)
        SelectRecord(session, target);
}

} // namespace quorvane
