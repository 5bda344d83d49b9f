// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/options_menu.h"

#include "catalogue/catalogue.h"
#include "files/data_folders.h"
#include "support/editor_text.h"
#include "support/prompts.h"
#include "support/qt_code_page.h"

#include <QAction>
#include <QActionGroup>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QUrl>

#include <stdexcept>

namespace quorvane {

namespace {

// Builds the Options menu and stores the character set chosen for each file type. AddOptionsMenu
// creates the items, fills the caller's CharsetMenu with pointers to them and returns a Settings
// that reads the Auto-select item directly. Choosing the catalogue item runs EditCatalogue, which
// first gets an editable path from CatalogueToEdit and then hands it to the launcher, with
// failures shown through Prompts. Settings keeps its choices in an ini file or, without a user
// folder, in a map, and both are keyed by the file type's section.
QString IniEditCaption() { return EditorText::tr("Edit types.ini with Notepad"); }

QString ShownPath(const std::string &path) { return QDir::toNativeSeparators(Utf8ToQString(path)); }

// The catalogue the user may edit, the installed one copied first; "" when there is none or the
// copy failed, which is reported.
std::string CatalogueToEdit(const DataFolders &folders, Prompts &prompts)
{
    try {
        return EditableDataFile(folders, kCatalogueFileName);
    } catch (const std::runtime_error &error) {
        prompts.Ask(IniEditCaption(),
            EditorText::tr("Could not copy %1 to %2.")
                .arg(ShownPath(FindCatalogue(folders)), ShownPath(folders.User)),
            PromptIcon::Exclamation, PromptButtons::Ok, Utf8ToQString(error.what()));
        return {};
    }
}

// The catalogue goes to the editor only when it is there; the editor runs on its own and nothing
// reloads the catalogue, so edits take effect at the next start.
void EditCatalogue(const DataFolders &folders, Prompts &prompts, const EditorLauncher &launch)
{
    const std::string path = CatalogueToEdit(folders, prompts);
    // An empty path stands for two cases, no catalogue or a failed copy. CatalogueToEdit has
    // already told the user about the second, so a prompt here would report it twice.
    if (path.empty())
        return;
    if (launch(Utf8ToQString(path)))
        return;
    prompts.Ask(IniEditCaption(),
        EditorText::tr("No text editor could be started for %1.").arg(ShownPath(path)),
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
    // fromLocalFile builds the URL from a plain path, so a character such as # in a file name
    // stays part of the path instead of starting a fragment.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// An empty m_file is the switch the other methods test: with no user folder it stays empty and the
// map is used, while a folder "/home/u" gives "/home/u/settings.ini".
Settings::Settings(const QAction &autoSelectItem, std::string userFolder)
    : m_autoSelectItem(&autoSelectItem)
    , m_file(userFolder.empty() ? std::string() : userFolder + "/settings.ini")
{
}

bool Settings::AutoSelectEnabled() const { return m_autoSelectItem->isChecked(); }

namespace {

QString CharsetKey(const FileType &type)
{
    // QSettings takes the slash as a group separator, so a section named Items becomes the key
    // Items under [charsets].
    return QStringLiteral("charsets/") + CodePageToQString(type.section);
}

} // namespace

CharsetId Settings::CharsetFor(const FileType &type) const
{
    if (m_file.empty()) {
        const auto found = m_charsets.find(type.section);
        return found == m_charsets.end() ? type.Charset : found->second;
    }
    const QSettings settings(Utf8ToQString(m_file), QSettings::IniFormat);
    // A missing key or a name that CharsetNamed does not recognise falls back to the type's own
    // set, so a hand-edited file cannot leave a document without one.
    return CharsetNamed(QStringToUtf8(settings.value(CharsetKey(type)).toString()))
        .value_or(type.Charset);
}

void Settings::RememberCharset(const FileType &type, CharsetId charset)
{
    if (m_file.empty()) {
        m_charsets[type.section] = charset;
        return;
    }
    // The temporary QSettings writes its change out when it is destroyed at the end of this
    // statement, so the next CharsetFor, which opens the file anew, finds it.
    QSettings(Utf8ToQString(m_file), QSettings::IniFormat)
        .setValue(CharsetKey(type), Utf8ToQString(std::string(CharsetName(charset))));
}

Settings AddOptionsMenu(QMenuBar &menuBar, const DataFolders &folders, Prompts &prompts,
    CharsetMenu &charsets, EditorLauncher launch)
{
    QMenu *menu = menuBar.addMenu(EditorText::tr("Options"));
    menu->setObjectName(QStringLiteral("mnuops"));
    menu->menuAction()->setObjectName(QStringLiteral("mnuops"));

    QAction *autoSelect = menu->addAction(EditorText::tr("Auto-select"));
    autoSelect->setObjectName(QStringLiteral("mnuautoselect"));
    autoSelect->setCheckable(true);
    autoSelect->setChecked(true);

    QAction *iniEdit = menu->addAction(IniEditCaption());
    iniEdit->setObjectName(QStringLiteral("mnuiniedit"));
    // The lambda outlives this call, so it holds its own copy of the folders and the launcher;
    // prompts stays a reference. With the menu as context, the connection ends when the menu is
    // destroyed.
    QObject::connect(
        iniEdit, &QAction::triggered, menu, [folders, &prompts, launch = std::move(launch)] {
            EditCatalogue(folders, prompts, launch);
        });

    charsets.Menu = menu->addMenu(EditorText::tr("Character set"));
    charsets.Menu->setObjectName(QStringLiteral("mnucharset"));
    charsets.Menu->menuAction()->setObjectName(QStringLiteral("mnucharset"));
    charsets.Menu->setEnabled(false);
    // An action group is exclusive by default, so checking one set's item unchecks the one before
    // it.
    auto *group = new QActionGroup(charsets.Menu);
    for (const CharsetId charset : kAllCharsets) {
        QAction *item = charsets.Menu->addAction(Utf8ToQString(std::string(CharsetTitle(charset))));
        item->setObjectName(
            QStringLiteral("mnucharset") + Utf8ToQString(std::string(CharsetName(charset))));
        item->setCheckable(true);
        group->addAction(item);
        // The enum value is the index, as in CharsetMenu::Item, so the values in kAllCharsets must
        // stay below its size.
        charsets.Items[static_cast<std::size_t>(charset)] = item;
    }
    return Settings(*autoSelect, folders.User);
}

} // namespace quorvane
