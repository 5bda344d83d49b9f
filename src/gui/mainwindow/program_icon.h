#pragma once

class QIcon;

namespace quorvane {

// The program's icon in every size rendered from packaging/quorvane.svg, as the desktop shows it.
QIcon ProgramIcon();

} // namespace quorvane
