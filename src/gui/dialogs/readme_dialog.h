#pragma once

#include <QDialog>

#include <string>

namespace quorvane {

// The Readme window: shows programDir/readme.txt, read when the window is built; built afresh at
// each opening so that changes to the file show.
class ReadmeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ReadmeDialog(const std::string &programDir, QWidget *parent = nullptr);
};

// What the Readme window shows for programDir: the start of readme.txt, or why there is none.
QString ReadmeText(const std::string &programDir);

} // namespace quorvane
