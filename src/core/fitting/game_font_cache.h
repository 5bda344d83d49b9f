// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamefonts/game_font_files.h"
#include "gamefonts/game_version.h"
#include "gamefonts/mapped_font.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace quorvane {

// The fonts of a game folder, each read once on first use and kept.
class GameFontCache
{
public:
    // Throws FontFileError when the folder holds no fonts or an archive cannot be read.
    GameFontCache(const std::filesystem::path &gameFolder, GameVersion version);

    GameVersion Version() const { return m_version; }
    const std::filesystem::path &Folder() const { return m_folder; }

    // The font called name, null when the folder has none; it lives as long as the cache. Throws
    // FontFileError when the font's file cannot be read, each time it is asked for.
    const GameFont *Font(const std::string &name);
    // The font called name seen through the version's table, kept with the font; null and throws
    // as Font does.
    const MappedFont *Mapped(const std::string &name);

private:
    std::filesystem::path m_folder;
    GameVersion m_version;
    GameFontFiles m_files;
    std::map<std::string, std::optional<FoundFont>> m_fonts;
    std::map<std::string, MappedFont> m_mapped;
};

} // namespace quorvane
