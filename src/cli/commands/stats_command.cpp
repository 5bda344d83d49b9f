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

// Both groups of counts are filled for every file; whether an original was given decides which of
// them is printed. TooLong is printed in either case.
struct FileStats
{
    std::string File;
    // Against an original: units translated (not empty and not the original's text) and not.
    int Translated = 0;
    int Untranslated = 0;
    // Without one: units, those with a text, and their characters as the fields count them.
    int Units = 0;
    int Texts = 0;
    std::size_t Characters = 0;
    int TooLong = 0;
    // Counted only with a game folder.
    std::optional<int> Overflowing;
};

// Goes once over the units of target paired with source. Without an original the caller passes the
// same document twice, so only the counts that need no comparison mean anything then.
FileStats StatsOf(const std::string &input, const Document &target, const Document &source)
{
    FileStats stats;
    stats.File = input;
    ForEachTranslationUnit(target, source, [&](const TranslationUnit &unit) {
        ++stats.Units;
        stats.Texts += unit.Target.empty() ? 0 : 1;
        // Measured on the document's own bytes for this field and record, not on unit.Target.
        stats.Characters += CodedLength(target.Texts(unit.Field, unit.Record));
        // The conditional picks the counter and ++ raises it. An empty text counts as untranslated
        // whatever the original holds, so Translated and Untranslated add up to Units.
        ++(unit.Untranslated || unit.Target.empty() ? stats.Untranslated : stats.Translated);
        stats.TooLong += unit.TooLong ? 1 : 0;
    });
    return stats;
}

// The widths in the header line and in the rows must stay the same pairs, or the columns drift
// apart. The file name comes last, as its length has no bound.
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
            out << std::setw(12) << s.Translated << std::setw(14) << s.Untranslated;
        else
            out << std::setw(8) << s.Units << std::setw(8) << s.Texts << std::setw(12)
                << s.Characters;
        out << std::setw(10) << s.TooLong;
        // Set for each file when the fonts were opened, which is also what game says, so the rows
        // have this column exactly when the header does.
        if (s.Overflowing)
            out << std::setw(10) << *s.Overflowing;
        out << "  " << Escaped(s.File) << '\n';
    }
}

void PrintJson(const std::vector<FileStats> &all, bool compared, std::ostream &out)
{
    // The ordered variant keeps the keys in the order they are added here; plain nlohmann::json
    // would sort them by name.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const FileStats &s : all) {
        nlohmann::ordered_json entry = { { "file", s.File } };
        if (compared) {
            entry["translated"] = s.Translated;
            entry["untranslated"] = s.Untranslated;
        } else {
            entry["units"] = s.Units;
            entry["texts"] = s.Texts;
            entry["characters"] = s.Characters;
        }
        entry["too_long"] = s.TooLong;
        if (s.Overflowing)
            entry["not_fitting"] = *s.Overflowing;
        list.push_back(std::move(entry));
    }
    out << list.dump(2) << '\n';
}

} // namespace

int RunStats(
    const Catalogue &catalogue, const StatsOptions &options, std::ostream &out, std::ostream &err)
{
    // Opened once, before the loop, and shared by all inputs.
    std::optional<GameFontCache> fonts = OpenGameFonts(options.Game);
    bool fontsUsable = true;
    std::vector<FileStats> all;
    const bool read = ForEachInput(
        options.Inputs,
        [&](const std::string &input) {
            // Chosen for each input, so one run can mix file types; the original is then read with
            // the same type as its translation.
            const int index = ChooseFileType(catalogue, options.Type, input);
            const FileType &type = catalogue.Type(index);
            const Document target = ReadEdtInput(input, type);
            const Document source = options.Source.empty()
                ? target
                : ReadEdtInput(OriginalOf(options.Source, input), type);
            // Reached only when both files were read, so an input that fails there leaves no row.
            all.push_back(StatsOf(input, target, source));
            if (fonts) {
                DocumentFit fit;
                // FitReported stands left of && so that it still runs, and reports, for the files
                // after one whose fonts failed.
                fontsUsable = FitReported(target, *fonts, fit, err) && fontsUsable;
                all.back().Overflowing = static_cast<int>(fit.Overflows.size());
            }
            return true;
        },
        err);
    const bool compared = !options.Source.empty();
    if (options.Json)
        PrintJson(all, compared, out);
    else
        PrintTable(all, compared, fonts.has_value(), out);
    // The counts of the files that were read are printed even when another failed; only the status
    // tells of the trouble.
    return read && fontsUsable ? kStatusClean : kStatusTrouble;
}

} // namespace quorvane
