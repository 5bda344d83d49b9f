// quorvane-edt on documents of four sizes (10 records of 10 fields of 400 two-byte cells, 80 KB;
// 1000 records, 8 MB; 1000 records of 4000 cells, 80 MB; and with BENCH_HUGE=1 the format's
// largest fields, 32,767 cells, 655 MB): every command that reads a document, each a run of the
// tool as a user starts it, beside a plain copy of the file. Times are the median of a few runs;
// instructions, counted under callgrind up to 8 MB, hold still on a busy machine where the times
// do not. Each command's cost per byte stays the same from one size to the next.
#include "child_process.h"
#include "document_sizes.h"
#include "goal_report.h"
#include "instruction_count.h"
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
    return "[Largest]\r\nname=Largest\r\nrecords=" + std::to_string(size.records)
        + "\r\nrecordnames=&{1}\r\ncontents=" + SizeContents(size) + "\r\n";
}

// Every field full: shifted letters and blanks, with a bold code now and then.
void WriteDocument(const DocumentSize &size, const std::string &path)
{
    std::ofstream out(path, std::ios::binary);
    std::string cells;
    cells.reserve(static_cast<size_t>(size.cells) * 2);
    for (long record = 0; record < static_cast<long>(size.records) * kSizeFields; ++record) {
        cells.clear();
        for (long cell = record * size.cells; cell < (record + 1) * size.cells; ++cell) {
            const char code = cell % 97 == 0 ? '\xB3'
                : cell % 7 == 0              ? ' '
                                             : static_cast<char>('b' + cell % 26);
            cells += code;
            cells += '\0';
        }
        out << cells;
    }
}

// One command of the tool, with the files of the size it runs on.
struct Command
{
    std::string name;
    std::vector<std::string> arguments;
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
    commands.push_back({ "diff", tool({ "diff", edt, edt, "--type", "1" }) });
    commands.push_back({ "stats", tool({ "stats", edt, "--type", "1" }) });
    return commands;
}

struct Figure
{
    double milliseconds = 0;
    double instructions = 0;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The figures of each command by its name, at each size by its index.
using Figures = std::map<std::string, std::map<int, Figure>>;

bool Measure(const DocumentSize &size, int index, Figures &figures)
{
    const TempDir dir;
    dir.write("types.ini", Catalogue(size));
    WriteDocument(size, dir.file("largest.edt"));
    std::vector<double> copies;
    for (int run = 0; run < Runs(index); ++run)
        copies.push_back(
            RunChild({ "cp", dir.file("largest.edt"), dir.file("copy.edt") }).milliseconds);
    figures["copy of the file"][index].milliseconds = Median(copies);
    for (const Command &command : Commands(dir)) {
        std::vector<double> times;
        for (int run = 0; run < Runs(index); ++run) {
            const ChildRun child = RunChild(command.arguments, nullptr, true);
            if (!child.ok) {
                std::fprintf(
                    stderr, "quorvane-edt %s failed at %s\n", command.name.c_str(), size.name);
                return false;
            }
            times.push_back(child.milliseconds);
        }
        Figure &figure = figures[command.name][index];
        figure.milliseconds = Median(times);
        if (CountsInstructions(index))
            figure.instructions = ProcessInstructions(command.arguments);
        std::printf("%-16s %-7s %10.1f ms %14.0f instructions\n", command.name.c_str(), size.name,
            figure.milliseconds, figure.instructions);
        std::fflush(stdout);
    }
    return true;
}

// Each command's cost per byte at a size against the size before it: in instructions where both
// were counted, else in time.
void GrowthGoals(const Figures &figures, const std::vector<int> &sizes)
{
    const auto bytes = [](int index) {
        return 2.0 * kDocumentSizes[index].records * kSizeFields * kDocumentSizes[index].cells;
    };
    for (const auto &[command, bySize] : figures) {
        if (command == "copy of the file")
            continue;
        for (std::size_t next = 1; next < sizes.size(); ++next) {
            const Figure &from = bySize.at(sizes[next - 1]);
            const Figure &to = bySize.at(sizes[next]);
            const bool counted = from.instructions > 0 && to.instructions > 0;
            const double ratio = (counted ? to.instructions / from.instructions
                                          : to.milliseconds / from.milliseconds)
                / (bytes(sizes[next]) / bytes(sizes[next - 1]));
            ReportGoal("quorvane-edt " + command + " per byte, " + kDocumentSizes[sizes[next]].name
                    + (counted ? ", instructions" : ", time"),
                std::string("the same at ") + kDocumentSizes[sizes[next - 1]].name, ratio, 1.25);
        }
    }
}

} // namespace

int main()
{
    const std::vector<int> sizes = MeasuredSizes();
    Figures figures;
    for (const int index : sizes)
        if (!Measure(kDocumentSizes[index], index, figures))
            return EXIT_FAILURE;
    for (const int index : sizes)
        std::printf("copy of the file %-7s %10.1f ms\n", kDocumentSizes[index].name,
            figures["copy of the file"][index].milliseconds);
    GrowthGoals(figures, sizes);
    return EXIT_SUCCESS;
}
