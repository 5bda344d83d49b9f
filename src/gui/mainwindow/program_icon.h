#pragma once

class QIcon;

namespace quorvane {

// The program's icon in every size rendered from packaging/quorvane.svg, as the desktop shows it;
// each size is decoded when it is first asked for.
QIcon ProgramIcon();

} // namespace quorvane
