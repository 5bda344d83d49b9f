// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/readme_dialog.h"

#include "files/data_folders.h"
#include "files/file_access.h"
#include "files/utf8_path.h"
#include "support/design_window.h"
#include "support/editor_text.h"
#include "support/qt_code_page.h"
#include "support/twips_rect.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

namespace {

// The first Readme window's text box held less than 64 KiB; a longer readme is still cut at 65534
// bytes, without notice, so the window shows what it always showed.
constexpr qint64 kMaxReadmeBytes = 65534;

const std::string kReadmeFileName = "readme.txt";

// Where Courier New is missing, the font configuration's stand-in for it, else any typewriter face.
QFont ReadmeFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(8.25);
    return font;
}

QPlainTextEdit *AddReadmeBox(QWidget &window, const QString &text)
{
    auto *box = new QPlainTextEdit(text, &window);
    box->setObjectName(QStringLiteral("Text1"));
    box->setAccessibleName(window.windowTitle());
    box->setGeometry(TwipsRect(120, 120, 6135, 3975));
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFont(ReadmeFont());
    SetColour(*box, QPalette::Base, kWindowGrey);
    return box;
}

} // namespace

QString ReadmeText(const DataFolders &folders)
{
    // When there is none, the message names the one beside the program, as it always did.
    const std::string found = FindDataFile(folders, kReadmeFileName);
    const std::vector<std::string> paths = DataFilePaths(folders, kReadmeFileName);
    const std::string path = found.empty() && !paths.empty() ? paths.front() : found;
    QFile file(Utf8ToQString(path));
    // FileExists first: it turns away a directory or a pipe that the open would accept or block on.
    if (!FileExists(path) || !file.open(QIODevice::ReadOnly))
        return EditorText::tr("Couldn't find %1.").arg(QDir::toNativeSeparators(file.fileName()));
    const QByteArray bytes = file.read(kMaxReadmeBytes);
    return CodePageToQString(
        std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

ReadmeDialog::ReadmeDialog(const DataFolders &folders, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form8"));
    SetUpDesignWindow(*this, EditorText::tr("Readme.txt"), 6360, 4680);

    auto *done = AddButton(
        *this, QStringLiteral("Command1"), EditorText::tr("Done"), QRect(2520, 4200, 1335, 375));
    done->setDefault(true);
    QPlainTextEdit *text = AddReadmeBox(*this, ReadmeText(folders));
    setTabOrder(done, text);
    done->setFocus();
    connect(done, &QPushButton::clicked, this, &ReadmeDialog::reject);
}

} // namespace quorvane
