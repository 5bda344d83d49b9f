// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting/game_font_cache.h"

namespace quorvane {

// Looks fonts up by name in two layers: Mapped builds on Font, which asks the font files only for
// names not yet in its map.
GameFontCache::GameFontCache(const std::filesystem::path &gameFolder, GameVersion version)
    : m_folder(gameFolder)
    , m_version(version)
    , m_files(gameFolder, version)
{
}

const GameFont *GameFontCache::Font(const std::string &name)
{
    auto known = m_fonts.find(name);
    // A font not found is stored as an empty optional, so it is not searched for again; if Find
    // throws, nothing is stored.
    if (known == m_fonts.end())
        known = m_fonts.emplace(name, m_files.Find(name)).first;
    return known->second ? &known->second->Font : nullptr;
}

const MappedFont *GameFontCache::Mapped(const std::string &name)
{
    if (const auto known = m_mapped.find(name); known != m_mapped.end())
        return &known->second;
    const GameFont *font = Font(name);
    if (!font)
        return nullptr;
    return &m_mapped.try_emplace(name, *font, m_version).first->second;
}

} // namespace quorvane
