#include "commands/stats_command.h"

#include "commands/for_each_input.h"
#include "commands/tool_catalogue.h"
#include "commands/tool_files.h"
#include "common/escaped.h"
#include "common/tool_failure.h"
#include "document/document.h"
#include "formats/translation_units.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iomanip>
#include <ostream>

namespace quorvane {

namespace {

struct FileStats
{
    std::string file;
    int translated = 0;
    int untranslated = 0;
    int tooLong = 0;
};

FileStats StatsOf(const std::string &input, const Document &target, const Document &source)
{
    FileStats stats { input };
    for (const TranslationUnit &unit : TranslationUnits(target, source)) {
        ++(unit.untranslated ? stats.untranslated : stats.translated);
        stats.tooLong += unit.tooLong ? 1 : 0;
    }
    return stats;
}

void PrintTable(const std::vector<FileStats> &all, std::ostream &out)
{
    out << std::setw(12) << "translated" << std::setw(14) << "untranslated" << std::setw(10)
        << "too long"
        << "  file\n";
    for (const FileStats &s : all)
        out << std::setw(12) << s.translated << std::setw(14) << s.untranslated << std::setw(10)
            << s.tooLong << "  " << Escaped(s.file) << '\n';
}

void PrintJson(const std::vector<FileStats> &all, std::ostream &out)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const FileStats &s : all)
        list.push_back({ { "file", s.file }, { "translated", s.translated },
            { "untranslated", s.untranslated }, { "too_long", s.tooLong } });
    out << list.dump(2) << '\n';
}

} // namespace

int RunStats(
    const Catalogue &catalogue, const StatsOptions &options, std::ostream &out, std::ostream &err)
{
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
            return true;
        },
        err);
    if (options.json)
        PrintJson(all, out);
    else
        PrintTable(all, out);
    return read ? kStatusClean : kStatusTrouble;
}

} // namespace quorvane
