// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-edt on documents of four sizes (10 records of 10 fields of 400 two-byte cells, 80 KB;
// 1000 records, 8 MB; 1000 records of 4000 cells, 80 MB; and with BENCH_HUGE=1 the format's
// largest fields, 32,767 cells, 655 MB): every command that reads a document, each a run of the
// tool as a user starts it, beside a plain copy of the file. Times are the median of a few runs;
// instructions, counted under callgrind up to 8 MB, hold still on a busy machine where the times
// do not. Each command's cost per byte stays the same from one size to the next; at the large
// sizes, the translators' formats have goals of memory and of time beside JSON and msgfmt, and a
// check with a game folder, which lays out every text in the game's font, beside check alone.
#include "child_process.h"
#include "document_sizes.h"
#include "goal_report.h"
#include "instruction_count.h"
#include "median.h"
#include "support/game_font_builder.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

// A few runs at the smaller sizes for their median; instructions are counted up to 8 MB, beyond
// which callgrind would take minutes a run.
int Runs(int size) { return size <= Large ? 5 - 2 * size : 1; }
bool CountsInstructions(int size) { return size <= Large; }

std::string Catalogue(const DocumentSize &size)
{
    // Every field drawn in the game's font, in the paragraph wrap of a box 300 pixels wide, with
    // room for every line, so that the check with a game folder lays out every text and finds
    // nothing. (The plain wrap of the original game widens its box a pixel every 300 characters:
    // the fields of 4000 cells would all stick out of it.)
    return "[Largest]\r\nname=Largest\r\nrecords=" + std::to_string(size.records)
        + "\r\nrecordnames=&{1}\r\ncontents=" + SizeContents(size)
        + "\r\nfonts=FONT10ARIAL\r\nboxwidths=300\r\nwraps=paragraph\r\nlimits=10000 lines\r\n";
}

// Every field full: shifted letters and blanks, with a bold code now and then.
void WriteDocument(const DocumentSize &size, const std::string &path)
{
    std::ofstream out(path, std::ios::binary);
    std::string cells;
    cells.reserve(static_cast<size_t>(size.Cells) * 2);
    for (long record = 0; record < static_cast<long>(size.records) * kSizeFields; ++record) {
        cells.clear();
        for (long cell = record * size.Cells; cell < (record + 1) * size.Cells; ++cell) {
            const char code = cell % 97 == 0 ? '\xB3'
                : cell % 7 == 0              ? ' '
                                             : static_cast<char>('b' + cell % 26);
            cells += code;
            cells += '\0';
        }
        out << cells;
    }
}

// A game folder whose font holds glyphs of varied widths.
void WriteGame(const TempDir &dir)
{
    std::filesystem::create_directories(std::filesystem::path(dir.file("game")) / "Data");
    dir.write("game/Data/Fonts.slf",
        SlfBuilder("fonts\\").Add("FONT10ARIAL.sti", VariedFontBytes(200)).Bytes());
}

// The anchors, run beside the tool.
constexpr const char *kCopy = "copy of the file";
constexpr const char *kMsgfmt = "msgfmt -o /dev/null";

// One command of the tool, with the files of the size it runs on.
struct Command
{
    std::string name;
    std::vector<std::string> Arguments;
};

// Every command that reads a document: exports in each format, then imports of them, the check,
// the comparison and the counts.
std::vector<Command> Commands(const TempDir &dir)
{
    const std::string edt = dir.file("largest.edt");
    const std::string back = dir.file("back.edt");
    const std::string catalogue = dir.file("types.ini");
    std::vector<Command> commands;
    const auto tool = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), { ToolPath(), "--catalogue", catalogue });
        return arguments;
    };
    for (const char *format : { "json", "csv", "text", "po", "xliff" })
        commands.push_back({ std::string("export ") + format,
            tool({ "export", edt, "--type", "1", "--format", format, "-o",
                dir.file(std::string("largest.") + format) }) });
    for (const char *format : { "json", "csv", "po", "xliff" })
        commands.push_back({ std::string("import ") + format,
            tool({ "import", dir.file(std::string("largest.") + format), "--type", "1", "-o",
                back }) });
    commands.push_back({ "check", tool({ "check", edt, "--type", "1" }) });
    commands.push_back(
        { "check --game", tool({ "check", edt, "--type", "1", "--game", dir.file("game") }) });
    commands.push_back({ "diff", tool({ "diff", edt, edt, "--type", "1" }) });
    commands.push_back({ "stats", tool({ "stats", edt, "--type", "1" }) });
    return commands;
}

struct Figure
{
    double Milliseconds = 0;
    double Instructions = 0;
    double PeakKilobytes = 0;
};

// The figures of each command by its name, at each size by its index.
using Figures = std::map<std::string, std::map<int, Figure>>;

// Runs the program a few times under GNU time, which measures the peak memory of the program
// alone (the rusage of a child spawned from here would count this process's own peak too): the
// median time, the highest peak. False when a run failed; its figures are kept all the same.
bool TimeRuns(
    const std::vector<std::string> &arguments, int runs, const TempDir &dir, Figure &figure)
{
    const std::string peakFile = dir.file("peak.txt");
    std::vector<std::string> timed { "/usr/bin/time", "-f", "%M", "-o", peakFile };
    timed.insert(timed.end(), arguments.begin(), arguments.end());
    std::vector<double> times;
    bool ok = true;
    for (int run = 0; run < runs; ++run) {
        const ChildRun child = RunChild(timed, nullptr, true);
        ok = ok && child.Ok;
        times.push_back(child.Milliseconds);
        figure.PeakKilobytes
            = std::max(figure.PeakKilobytes, std::atof(ReadWholeFile(peakFile).c_str()));
    }
    figure.Milliseconds = Median(times);
    return ok;
}

// False when a command failed; the others are measured all the same.
bool Measure(const DocumentSize &size, int index, Figures &figures)
{
    bool ok = true;
    const TempDir dir;
    dir.write("types.ini", Catalogue(size));
    WriteGame(dir);
    WriteDocument(size, dir.file("largest.edt"));
    TimeRuns({ "cp", dir.file("largest.edt"), dir.file("copy.edt") }, Runs(index), dir,
        figures[kCopy][index]);
    for (const Command &command : Commands(dir)) {
        Figure &figure = figures[command.name][index];
        if (!TimeRuns(command.Arguments, Runs(index), dir, figure)) {
            std::fprintf(
                stderr, "quorvane-edt %s failed at %s:\n", command.name.c_str(), size.name);
            // Once more with its messages shown.
            RunChild(command.Arguments, nullptr, false);
            ok = false;
        }
        if (CountsInstructions(index))
            figure.Instructions = ProcessInstructions(command.Arguments);
        std::printf("%-16s %-7s %10.1f ms %14.0f instructions %10.0f KB peak\n",
            command.name.c_str(), size.name, figure.Milliseconds, figure.Instructions,
            figure.PeakKilobytes);
        std::fflush(stdout);
    }
    // gettext's own reader of the same PO file, the anchor of the PO import.
    TimeRuns({ "msgfmt", "-o", "/dev/null", dir.file("largest.po") }, Runs(index), dir,
        figures[kMsgfmt][index]);
    return ok;
}

// Each command's cost per byte at a size against the size before it: in instructions where both
// were counted, else in time.
void GrowthGoals(const Figures &figures, const std::vector<int> &sizes)
{
    const auto bytes = [](int index) {
        return 2.0 * kDocumentSizes[index].records * kSizeFields * kDocumentSizes[index].Cells;
    };
    for (const auto &[command, bySize] : figures) {
        if (command == kCopy || command == kMsgfmt)
            continue;
        for (std::size_t next = 1; next < sizes.size(); ++next) {
            const Figure &from = bySize.at(sizes[next - 1]);
            const Figure &to = bySize.at(sizes[next]);
            const bool counted = from.Instructions > 0 && to.Instructions > 0;
            const double ratio = (counted ? to.Instructions / from.Instructions
                                          : to.Milliseconds / from.Milliseconds)
                / (bytes(sizes[next]) / bytes(sizes[next - 1]));
            ReportGoal("quorvane-edt " + command + " per byte, " + kDocumentSizes[sizes[next]].name
                    + (counted ? ", instructions" : ", time"),
                std::string("the same at ") + kDocumentSizes[sizes[next - 1]].name, ratio, 1.25);
        }
    }
}

// At the large sizes, where the tool's own start does not count: the peak memory of exports and
// imports against the document's bytes, the XLIFF against JSON in time and memory, the PO import
// against msgfmt.
void FormatGoals(const Figures &figures, int index)
{
    const std::string size = kDocumentSizes[index].name;
    const double kilobytes
        = 2.0 * kDocumentSizes[index].records * kSizeFields * kDocumentSizes[index].Cells / 1024;
    for (const std::string step : { "export", "import" }) {
        for (const std::string format : { "json", "po", "xliff" })
            ReportGoal(step + " " + format + " peak memory, " + size, "the document's bytes",
                figures.at(step + " " + format).at(index).PeakKilobytes / kilobytes, 3);
        const Figure &xliff = figures.at(step + " xliff").at(index);
        const Figure &json = figures.at(step + " json").at(index);
        ReportGoal(step + " xliff time, " + size, step + " json",
            xliff.Milliseconds / json.Milliseconds, 2);
        ReportGoal(step + " xliff memory, " + size, step + " json",
            xliff.PeakKilobytes / json.PeakKilobytes, 2);
    }
    ReportGoal("check --game time, " + size, "check alone",
        figures.at("check --game").at(index).Milliseconds
            / figures.at("check").at(index).Milliseconds,
        2);
    ReportGoal("import po time, " + size, kMsgfmt,
        figures.at("import po").at(index).Milliseconds / figures.at(kMsgfmt).at(index).Milliseconds,
        1.5);
}

} // namespace

int main()
{
    const std::vector<int> sizes = MeasuredSizes();
    Figures figures;
    bool ok = true;
    for (const int index : sizes)
        ok = Measure(kDocumentSizes[index], index, figures) && ok;
    for (const int index : sizes)
        std::printf("copy of the file %-7s %10.1f ms; msgfmt of the PO %10.1f ms\n",
            kDocumentSizes[index].name, figures[kCopy][index].Milliseconds,
            figures[kMsgfmt][index].Milliseconds);
    GrowthGoals(figures, sizes);
    for (const int index : sizes)
        if (index >= Large)
            FormatGoals(figures, index);
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
