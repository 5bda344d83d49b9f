// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefonts/game_version.h"

#include <QString>

#include <string>

namespace quorvane {

// The game folder whose fonts the preview draws with, and the game's version, as the user chose
// them; kept in settings.ini of the user's folder.
struct GameChoice
{
    QString Folder;
    GameVersion Version = GameVersion::English;
};

// The choice kept in userFolder; an empty folder and English when none is, or userFolder is "".
GameChoice ReadGameChoice(const std::string &userFolder);
// Keeps the choice in userFolder for the next start; nothing when userFolder is "".
void WriteGameChoice(const std::string &userFolder, const GameChoice &choice);

} // namespace quorvane
