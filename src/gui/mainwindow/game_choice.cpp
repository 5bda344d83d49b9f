// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/game_choice.h"

#include "support/qt_code_page.h"

#include <QDir>
#include <QSettings>

namespace quorvane {

namespace {

// Keeps the user's game folder and version as two keys of an INI file, so that one run can read
// back what another wrote. The version is stored by its name, not its number.
QString SettingsFile(const std::string &userFolder)
{
    return QDir(Utf8ToQString(userFolder)).filePath(QStringLiteral("settings.ini"));
}

const QString kFolderKey = QStringLiteral("Game/Folder");
const QString kVersionKey = QStringLiteral("Game/Version");

} // namespace

GameChoice ReadGameChoice(const std::string &userFolder)
{
    if (userFolder.empty())
        return {};
    const QSettings settings(SettingsFile(userFolder), QSettings::IniFormat);
    GameChoice choice;
    choice.Folder = settings.value(kFolderKey).toString();
    const std::string version = QStringToUtf8(settings.value(kVersionKey).toString());
    // A missing or unknown name becomes English, so a choice never comes back without a version.
    choice.Version = GameVersionNamed(version).value_or(GameVersion::English);
    return choice;
}

void WriteGameChoice(const std::string &userFolder, const GameChoice &choice)
{
    if (userFolder.empty())
        return;
    // Makes missing parent folders too, and does no harm when the folder is already there.
    QDir().mkpath(Utf8ToQString(userFolder));
    QSettings settings(SettingsFile(userFolder), QSettings::IniFormat);
    settings.setValue(kFolderKey, choice.Folder);
    settings.setValue(kVersionKey, Utf8ToQString(GameVersionName(choice.Version)));
}

} // namespace quorvane
