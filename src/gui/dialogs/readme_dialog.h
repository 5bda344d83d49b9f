// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace quorvane {

struct DataFolders;

// The Readme window: shows the first readme.txt of the data folders, read when the window is built;
// built afresh at each opening so that changes to the file show.
class ReadmeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ReadmeDialog(const DataFolders &folders, QWidget *parent = nullptr);
};

// What the Readme window shows: the start of the first readme.txt of the data folders, or why there
// is none, naming the one of the first folder.
QString ReadmeText(const DataFolders &folders);

} // namespace quorvane
