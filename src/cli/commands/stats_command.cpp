// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/stats_command.h"

#include "commands/for_each_input.h"
#include "commands/tool_catalogue.h"
#include "commands/tool_files.h"
#include "common/escaped.h"
#include "common/tool_failure.h"
#include "document/document.h"
#include "document/tags.h"
#include "formats/translation_units.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iomanip>
#include <optional>
#include <ostream>

namespace quorvane {

namespace {

struct FileStats
{
    std::string file;
    // Against an original: units translated (not empty and not the original's text) and not.
    int translated = 0;
    int untranslated = 0;
    // Without one: units, those with a text, and their characters as the fields count them.
    int units = 0;
    int texts = 0;
    std::size_t characters = 0;
    int tooLong = 0;
    // Counted only with a game folder.
    std::optional<int> overflowing;
};

FileStats StatsOf(const std::string &input, const Document &target, const Document &source)
{
    FileStats stats;
    stats.file = input;
    ForEachTranslationUnit(target, source, [&](const TranslationUnit &unit) {
        ++stats.units;
        stats.texts += unit.target.empty() ? 0 : 1;
        stats.characters += CodedLength(target.Texts(unit.field, unit.record));
        ++(unit.untranslated || unit.target.empty() ? stats.untranslated : stats.translated);
        stats.tooLong += unit.tooLong ? 1 : 0;
    });
    return stats;
}

void PrintTable(const std::vector<FileStats> &all, bool compared, bool game, std::ostream &out)
{
    if (compared)
        out << std::setw(12) << "translated" << std::setw(14) << "untranslated";
    else
        out << std::setw(8) << "units" << std::setw(8) << "texts" << std::setw(12) << "characters";
    out << std::setw(10) << "too long";
    if (game)
        out << std::setw(10) << "too wide";
    out << "  file\n";
    for (const FileStats &s : all) {
        if (compared)
            out << std::setw(12) << s.translated << std::setw(14) << s.untranslated;
        else
            out << std::setw(8) << s.units << std::setw(8) << s.texts << std::setw(12)
                << s.characters;
        out << std::setw(10) << s.tooLong;
        if (s.overflowing)
            out << std::setw(10) << *s.overflowing;
        out << "  " << Escaped(s.file) << '\n';
    }
}

void PrintJson(const std::vector<FileStats> &all, bool compared, std::ostream &out)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const FileStats &s : all) {
        nlohmann::ordered_json entry = { { "file", s.file } };
        if (compared) {
            entry["translated"] = s.translated;
            entry["untranslated"] = s.untranslated;
        } else {
            entry["units"] = s.units;
            entry["texts"] = s.texts;
            entry["characters"] = s.characters;
        }
        entry["too_long"] = s.tooLong;
        if (s.overflowing)
            entry["not_fitting"] = *s.overflowing;
        list.push_back(std::move(entry));
    }
    out << list.dump(2) << '\n';
}

} // namespace

int RunStats(
    const Catalogue &catalogue, const StatsOptions &options, std::ostream &out, std::ostream &err)
{
    std::optional<GameFontCache> fonts = OpenGameFonts(options.game);
    bool fontsUsable = true;
    std::vector<FileStats> all;
    const bool read = ForEachInput(
        options.inputs,
        [&](const std::string &input) {
            const int index = ChooseFileType(catalogue, options.type, input);
            const FileType &type = catalogue.Type(index);
            const Document target = ReadEdtInput(input, type);
            const Document source = options.source.empty()
                ? target
                : ReadEdtInput(OriginalOf(options.source, input), type);
            all.push_back(StatsOf(input, target, source));
            if (fonts) {
                DocumentFit fit;
                fontsUsable = FitReported(target, *fonts, fit, err) && fontsUsable;
                all.back().overflowing = static_cast<int>(fit.overflows.size());
            }
            return true;
        },
        err);
    const bool compared = !options.source.empty();
    if (options.json)
        PrintJson(all, compared, out);
    else
        PrintTable(all, compared, fonts.has_value(), out);
    return read && fontsUsable ? kStatusClean : kStatusTrouble;
}

} // namespace quorvane
