// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDrag;

namespace quorvane {

// The drag and drop that runs now, started from a widget of any window; nullptr when none does.
// While one runs, the window system hands it every key and the pointer, so a modal window would
// wait for input it cannot get.
QDrag *RunningDrag();

} // namespace quorvane
