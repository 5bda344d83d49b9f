#include "mainwindow/options_menu.h"

#include "catalogue/catalogue.h"
#include "files/file_access.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSysInfo>
#include <QUrl>

namespace quorvane {

namespace {

const QString kIniEditCaption = QStringLiteral("Edit types.ini with Notepad");

// The catalogue goes to the editor only when it is there; the editor runs on its own and nothing
// reloads the catalogue, so edits take effect at the next start.
void EditCatalogue(const std::string &programDir, Prompts &prompts, const EditorLauncher &launch)
{
    const std::string path = CataloguePath(programDir);
    if (!FileExists(path))
        return;
    const QString filePath = Utf8ToQString(path);
    if (launch(filePath))
        return;
    prompts.Ask(kIniEditCaption,
        QStringLiteral("No text editor could be started for ") + QDir::toNativeSeparators(filePath)
            + QLatin1Char('.'),
        PromptIcon::Exclamation, PromptButtons::Ok);
}

} // namespace

bool StartTextEditor(const QString &path)
{
    // Notepad on Windows, as the command says; elsewhere the desktop's editor for text files. The
    // path is one argument in Windows' own separators; QProcess quotes it for Notepad.
    if (QSysInfo::kernelType() == QLatin1String("winnt"))
        return QProcess::startDetached(
            QStringLiteral("notepad.exe"), { QDir::toNativeSeparators(path) });
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Settings::AutoSelectEnabled() const { return m_autoSelectItem->isChecked(); }

Settings AddOptionsMenu(
    QMenuBar &menuBar, const std::string &programDir, Prompts &prompts, EditorLauncher launch)
{
    QMenu *menu = menuBar.addMenu(QStringLiteral("Options"));
    menu->setObjectName(QStringLiteral("mnuops"));
    menu->menuAction()->setObjectName(QStringLiteral("mnuops"));

    QAction *autoSelect = menu->addAction(QStringLiteral("Auto-select"));
    autoSelect->setObjectName(QStringLiteral("mnuautoselect"));
    autoSelect->setCheckable(true);
    autoSelect->setChecked(true);

    QAction *iniEdit = menu->addAction(kIniEditCaption);
    iniEdit->setObjectName(QStringLiteral("mnuiniedit"));
    QObject::connect(
        iniEdit, &QAction::triggered, menu, [programDir, &prompts, launch = std::move(launch)] {
            EditCatalogue(programDir, prompts, launch);
        });
    return Settings(*autoSelect);
}

} // namespace quorvane
