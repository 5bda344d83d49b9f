// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefonts/game_folder.h"
#include "gamefonts/game_font.h"
#include "gamefonts/game_version.h"
#include "gamefonts/slf_archive.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// A font as the game finds it, and the file it came from (a loose file or an archive), for
// messages.
struct FoundFont
{
    GameFont Font;
    std::string Source;
};

// The fonts of a game folder, looked up as the game does: a loose Data/Fonts/NAME.sti, then the
// version's language archive, then Data/Fonts.slf.
class GameFontFiles
{
public:
    // Finds the places of gameFolder and reads its archives. Throws FontFileError naming the
    // folder when it holds none of the places, or naming an archive that cannot be read.
    GameFontFiles(const std::filesystem::path &gameFolder, GameVersion version);

    const GameFontPlaces &Places() const { return m_places; }

    // The font called name ("FONT10ARIAL"), from the first place that has it; nothing when no place
    // has it. Throws FontFileError naming the file when the font there cannot be read.
    std::optional<FoundFont> Find(std::string_view name) const;

private:
    std::optional<FoundFont> FindLoose(const std::string &fileName) const;
    static std::optional<FoundFont> FindIn(
        const std::optional<SlfArchive> &archive, const std::string &fileName);

    GameFontPlaces m_places;
    std::optional<SlfArchive> m_languageArchive;
    std::optional<SlfArchive> m_fontsArchive;
};

} // namespace quorvane
