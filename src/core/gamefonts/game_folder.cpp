// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefonts/game_folder.h"

#include "files/utf8_path.h"
#include "gamefonts/ascii_case.h"

#include <system_error>

namespace quorvane {

namespace {

// Gives path back when it is of the wanted kind, else an empty path. A name that was not found
// arrives here as an empty path and stays empty. The error_code overloads report a failure as
// false instead of throwing.
std::filesystem::path Existing(const std::filesystem::path &path, bool folder)
{
    std::error_code error;
    const bool kindMatches = folder ? std::filesystem::is_directory(path, error)
                                    : std::filesystem::is_regular_file(path, error);
    return kindMatches ? path : std::filesystem::path();
}

// The name as the folder spells it, so that messages show it as the user sees it, even where the
// system itself ignores case.
std::filesystem::path FindNameInAnyCase(const std::filesystem::path &folder, std::string_view name)
{
    const std::string key = AsciiLowerCase(name);
    std::filesystem::path inAnotherCase;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // An error while opening or reading the folder ends the loop, and the result is whatever was
    // matched up to then.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string entryName = Utf8String(entries->path().filename());
        // An exact match ends the search at once. A match in another case has to wait for the end,
        // since the exact name may still follow: with "FONTS.SLF" listed before "Fonts.slf", the
        // second is returned.
        if (entryName == name)
            return entries->path();
        if (inAnotherCase.empty() && AsciiLowerCase(entryName) == key)
            inAnotherCase = entries->path();
    }
    return inAnotherCase;
}

} // namespace

std::filesystem::path FindFileInAnyCase(const std::filesystem::path &folder, std::string_view name)
{
    // An empty folder stands for a place that was not found, so it gives "no file" without a
    // search.
    return folder.empty() ? folder : Existing(FindNameInAnyCase(folder, name), false);
}

GameFontPlaces FindGameFontPlaces(const std::filesystem::path &gameFolder, GameVersion version)
{
    const std::filesystem::path data = Existing(FindNameInAnyCase(gameFolder, "Data"), true);
    if (data.empty())
        return {};
    GameFontPlaces places;
    places.LooseFonts = Existing(FindNameInAnyCase(data, "Fonts"), true);
    const std::string language = LanguageArchiveOf(version);
    // English has no archive name, so its LanguageArchive stays empty and nothing is looked up.
    if (!language.empty())
        places.LanguageArchive = FindFileInAnyCase(data, language);
    places.FontsArchive = FindFileInAnyCase(data, "Fonts.slf");
    return places;
}

} // namespace quorvane
