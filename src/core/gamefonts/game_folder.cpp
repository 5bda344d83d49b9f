#include "gamefonts/game_folder.h"

#include "files/utf8_path.h"
#include "gamefonts/slf_archive.h"

#include <system_error>

namespace quorvane {

namespace {

std::filesystem::path Existing(const std::filesystem::path &path, bool folder)
{
    std::error_code error;
    const bool kindMatches = folder ? std::filesystem::is_directory(path, error)
                                    : std::filesystem::is_regular_file(path, error);
    return kindMatches ? path : std::filesystem::path();
}

std::filesystem::path FindNameInAnyCase(const std::filesystem::path &folder, std::string_view name)
{
    std::error_code error;
    const std::filesystem::path exact = folder / Utf8Path(name);
    if (std::filesystem::exists(exact, error))
        return exact;
    const std::string key = GamePathKey(name);
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error))
        if (GamePathKey(Utf8String(entries->path().filename())) == key)
            return entries->path();
    return {};
}

} // namespace

std::filesystem::path FindFileInAnyCase(const std::filesystem::path &folder, std::string_view name)
{
    return folder.empty() ? folder : Existing(FindNameInAnyCase(folder, name), false);
}

GameFontPlaces FindGameFontPlaces(const std::filesystem::path &gameFolder, GameVersion version)
{
    const std::filesystem::path data = Existing(FindNameInAnyCase(gameFolder, "Data"), true);
    if (data.empty())
        return {};
    GameFontPlaces places;
    places.looseFonts = Existing(FindNameInAnyCase(data, "Fonts"), true);
    const std::string language = LanguageArchiveOf(version);
    if (!language.empty())
        places.languageArchive = FindFileInAnyCase(data, language);
    places.fontsArchive = FindFileInAnyCase(data, "Fonts.slf");
    return places;
}

} // namespace quorvane
