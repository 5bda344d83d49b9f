// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/game_font_files.h"

#include "files/file_access.h"
#include "files/utf8_path.h"
#include "gamefonts/font_file_error.h"

#include <new>
#include <system_error>

namespace quorvane {

namespace {

// The whole file; a failure of the system is reported as the file and the system's reason.
std::string ReadGameFile(const std::filesystem::path &path)
{
    // Both kinds of failure become a FontFileError, so callers get the path along with the reason.
    try {
        return ReadFileBytes(Utf8String(path));
    } catch (const std::system_error &error) {
        throw FontFileError(Utf8String(path), error.code().message());
    } catch (const std::bad_alloc &) {
        throw FontFileError(Utf8String(path), "Not enough memory");
    }
}

std::optional<SlfArchive> OpenArchive(const std::filesystem::path &path)
{
    // An empty path is a place the folder lacks, which is no error. An archive that exists but
    // cannot be read throws instead.
    if (path.empty())
        return std::nullopt;
    return SlfArchive(ReadGameFile(path), Utf8String(path));
}

} // namespace

GameFontFiles::GameFontFiles(const std::filesystem::path &gameFolder, GameVersion version)
    : m_places(FindGameFontPlaces(gameFolder, version))
{
    // One place of the three is enough. This is checked before any archive is read, so a wrong
    // folder is reported as such.
    if (m_places.LooseFonts.empty() && m_places.LanguageArchive.empty()
        && m_places.FontsArchive.empty())
        throw FontFileError(Utf8String(gameFolder),
            "no Data/Fonts.slf, language archive or Data/Fonts folder: is this the game's folder?");
    m_languageArchive = OpenArchive(m_places.LanguageArchive);
    m_fontsArchive = OpenArchive(m_places.FontsArchive);
}

// Searches the folder and reads the file anew on each call, unlike the archives, which are read
// once in the constructor. LooseFonts may be empty, and FindFileInAnyCase then finds nothing.
std::optional<FoundFont> GameFontFiles::FindLoose(const std::string &fileName) const
{
    const std::filesystem::path path = FindFileInAnyCase(m_places.LooseFonts, fileName);
    if (path.empty())
        return std::nullopt;
    const std::string source = Utf8String(path);
    return FoundFont { GameFont(ReadGameFile(path), source), source };
}

std::optional<FoundFont> GameFontFiles::FindIn(
    const std::optional<SlfArchive> &archive, const std::string &fileName)
{
    if (!archive)
        return std::nullopt;
    // Archive entries are looked up with a backslash after the folder name: "FONT10ARIAL" is
    // sought as "fonts\FONT10ARIAL.sti".
    const auto bytes = archive->Find("fonts\\" + fileName);
    if (!bytes)
        return std::nullopt;
    // Names both the archive and the entry, and serves as the file name in any FontFileError that
    // GameFont throws.
    const std::string source = archive->FileName() + ": fonts\\" + fileName;
    return FoundFont { GameFont(*bytes, source), source };
}

std::optional<FoundFont> GameFontFiles::Find(std::string_view name) const
{
    const std::string fileName = std::string(name) + ".sti";
    // Only a missing font passes the search on to the next place. A loose file that is there but
    // cannot be read throws, and the archives are not tried in its stead.
    if (auto loose = FindLoose(fileName))
        return loose;
    if (auto language = FindIn(m_languageArchive, fileName))
        return language;
    return FindIn(m_fontsArchive, fileName);
}

} // namespace quorvane
