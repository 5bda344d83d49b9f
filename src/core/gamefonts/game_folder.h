// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefonts/game_version.h"

#include <filesystem>
#include <string_view>

namespace quorvane {

// The places of a game folder that the game takes its fonts from, in its order of precedence; an
// empty path for a place the folder lacks. Names are matched in any case: retail installs write
// DATA/FONTS.SLF.
struct GameFontPlaces
{
    // Data/Fonts, where a mod puts loose .sti files that override the archives.
    std::filesystem::path LooseFonts;
    // The version's own archive, such as Data/Russian.slf.
    std::filesystem::path LanguageArchive;
    // Data/Fonts.slf.
    std::filesystem::path FontsArchive;
};

GameFontPlaces FindGameFontPlaces(const std::filesystem::path &gameFolder, GameVersion version);

// The regular file of folder called name in any case of its ASCII letters, the exact name first,
// spelt as the folder spells it; an empty path when there is none or the folder cannot be read.
// Never throws.
std::filesystem::path FindFileInAnyCase(const std::filesystem::path &folder, std::string_view name);

} // namespace quorvane
