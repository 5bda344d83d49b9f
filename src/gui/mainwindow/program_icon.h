#pragma once

class QIcon;

namespace quorvane {

// The program's 32x32 icon: a page of text lines on the window grey.
QIcon ProgramIcon();

} // namespace quorvane
