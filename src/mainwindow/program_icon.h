#pragma once

class QIcon;

// The program's 32x32 icon: a page of text lines on the window grey.
QIcon ProgramIcon();
