// quorvane-edt on the largest document (1000 records of 10 fields of 400 two-byte cells) and on
// one ten times its size (fields of 4000 cells): export and import of JSON, PO and XLIFF, each a
// run of the tool as a user starts it, beside cp of the file and msgfmt of the PO; the time and
// the peak memory of each run go into the goals. A run that fails ends its benchmark with the
// first line it printed. check, and check with a game folder laying out every text in the game's
// font (goal: at most twice check alone).
#include "goal_report.h"
#include "support/game_font_builder.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"
#include "times_reporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

constexpr int kRecords = 1000;
constexpr int kFields = 10;
constexpr int kCells = 400;

// The scale multiplies the fields' sizes: a document holds at most its 1000 records.
std::string LargestCatalogue(int scale)
{
    std::string contents;
    for (int field = 1; field <= kFields; ++field)
        contents += (field > 1 ? ",Field " : "Field ") + std::to_string(field) + ","
            + std::to_string(kCells * scale);
    // Every field drawn in the game's font, in the plain wrap of a box 300 pixels wide and two
    // lines high.
    return "[Largest]\r\nname=Largest\r\nrecords=" + std::to_string(kRecords)
        + "\r\nrecordnames=&{1}\r\ncontents=" + contents
        + "\r\nfonts=FONT10ARIAL\r\nboxwidths=300\r\nwraps=plain\r\nlimits=2 lines\r\n";
}

// Every field full: shifted letters and blanks, with a bold code now and then.
std::string LargestFile(int scale)
{
    std::string bytes;
    const int cells = kRecords * scale * kFields * kCells;
    bytes.reserve(static_cast<size_t>(cells) * 2);
    for (int cell = 0; cell < cells; ++cell) {
        const char code = cell % 97 == 0 ? '\xB3'
            : cell % 7 == 0              ? ' '
                                         : static_cast<char>('b' + cell % 26);
        bytes += code;
        bytes += '\0';
    }
    return bytes;
}

// The folder with the catalogue, the file at each scale and the tool's outputs, made once.
struct Workspace
{
    TempDir dir;
    std::string catalogue = dir.write("types.ini", LargestCatalogue(1));
    std::string catalogue10 = dir.write("types10.ini", LargestCatalogue(10));
    std::string edt = dir.write("largest.edt", LargestFile(1));
    std::string edt10 = dir.write("largest10.edt", LargestFile(10));
    std::string back = dir.file("back.edt");
    std::string game = WriteGame(dir);

    // A game folder whose font holds glyphs of varied widths.
    static std::string WriteGame(const TempDir &dir)
    {
        std::filesystem::create_directories(std::filesystem::path(dir.file("game")) / "Data");
        dir.write("game/Data/Fonts.slf",
            SlfBuilder("fonts\\").Add("FONT10ARIAL.sti", VariedFontBytes(200)).Bytes());
        return dir.file("game");
    }

    const std::string &Catalogue(int scale) const { return scale == 1 ? catalogue : catalogue10; }
    const std::string &Edt(int scale) const { return scale == 1 ? edt : edt10; }
    std::string Export(int scale, const std::string &format) const
    {
        return dir.file("largest" + std::to_string(scale) + "." + format);
    }
};

Workspace &Shared()
{
    static Workspace workspace;
    return workspace;
}

constexpr const char *kFormats[] = { "json", "po", "xliff" };

// The most memory a run held, by the benchmark's name, over all its runs.
std::map<std::string, long long> &PeakBytes()
{
    static std::map<std::string, long long> peaks;
    return peaks;
}

// Runs the program for the benchmark of the name (as "BM_Name/format") under GNU time, which
// measures the peak memory of the program alone (a child spawned from here would count this
// process's own peak too).
void RunOrFail(benchmark::State &state, const std::string &name, const std::string &program,
    const std::vector<std::string> &arguments)
{
    const std::string peakFile = Shared().dir.file("peak.txt");
    std::vector<std::string> timed { "-f", "%M", "-o", peakFile, program };
    timed.insert(timed.end(), arguments.begin(), arguments.end());
    const ToolRun run = RunProgram("/usr/bin/time", timed);
    if (run.status != 0)
        state.SkipWithError(
            (program + " failed: " + run.err.substr(0, run.err.find('\n'))).c_str());
    long long &peak = PeakBytes()[name + "/" + std::to_string(state.range(0))];
    peak = std::max(peak, std::atoll(ReadWholeFile(peakFile).c_str()) * 1024);
}

void RunToolOrFail(
    benchmark::State &state, const std::string &name, const std::vector<std::string> &arguments)
{
    RunOrFail(state, name, ToolPath(), arguments);
}

std::vector<std::string> ExportArguments(int scale, const std::string &format)
{
    const Workspace &w = Shared();
    return { "--catalogue", w.Catalogue(scale), "export", w.Edt(scale), "--type", "1", "-o",
        w.Export(scale, format) };
}

void BM_CopyLargestFile(benchmark::State &state)
{
    const Workspace &w = Shared();
    for (auto _ : state)
        RunOrFail(state, "BM_CopyLargestFile", "/bin/cp",
            { w.Edt(static_cast<int>(state.range(0))), w.back });
}

void BM_Export(benchmark::State &state, const std::string &format)
{
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state)
        RunToolOrFail(state, "BM_Export/" + format, ExportArguments(scale, format));
}

void BM_Import(benchmark::State &state, const std::string &format)
{
    const Workspace &w = Shared();
    const int scale = static_cast<int>(state.range(0));
    RunToolOrFail(state, "export", ExportArguments(scale, format));
    for (auto _ : state)
        RunToolOrFail(state, "BM_Import/" + format,
            { "--catalogue", w.Catalogue(scale), "import", w.Export(scale, format), "--type", "1",
                "-o", w.back });
}

// gettext's own reader of the same PO file, the anchor of the PO import.
void BM_MsgfmtPo(benchmark::State &state)
{
    const int scale = static_cast<int>(state.range(0));
    RunToolOrFail(state, "export", ExportArguments(scale, "po"));
    for (auto _ : state)
        RunOrFail(state, "BM_MsgfmtPo", "/usr/bin/msgfmt",
            { "-o", "/dev/null", Shared().Export(scale, "po") });
}

// check of the largest document, alone or with the game folder (where many texts do not fit, so
// the status is 1).
void BM_Check(benchmark::State &state, bool inTheGame)
{
    const Workspace &w = Shared();
    std::vector<std::string> arguments { "--catalogue", w.catalogue, "check", w.edt, "--type",
        "1" };
    if (inTheGame)
        arguments.insert(arguments.end(), { "--game", w.game });
    for (auto _ : state)
        if (const ToolRun run = RunTool(arguments); run.status != (inTheGame ? 1 : 0))
            state.SkipWithError(("check failed: " + run.err.substr(0, run.err.find('\n'))).c_str());
}

// The 10x document runs once: a run takes seconds.
void RegisterBenchmarks()
{
    for (const bool inTheGame : { false, true })
        benchmark::RegisterBenchmark(inTheGame ? "BM_CheckInTheGame" : "BM_Check",
            [inTheGame](benchmark::State &state) { BM_Check(state, inTheGame); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    for (const int scale : { 1, 10 }) {
        const auto configure = [scale](benchmark::internal::Benchmark *benchmark) {
            benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(scale);
            if (scale > 1)
                benchmark->Iterations(1);
        };
        configure(benchmark::RegisterBenchmark("BM_CopyLargestFile", BM_CopyLargestFile));
        for (const std::string format : kFormats) {
            configure(benchmark::RegisterBenchmark(("BM_Export/" + format).c_str(),
                [format](benchmark::State &state) { BM_Export(state, format); }));
            configure(benchmark::RegisterBenchmark(("BM_Import/" + format).c_str(),
                [format](benchmark::State &state) { BM_Import(state, format); }));
        }
        configure(benchmark::RegisterBenchmark("BM_MsgfmtPo", BM_MsgfmtPo));
    }
}

// The name the reporter gives a run of the benchmark at the scale.
std::string RunName(const std::string &benchmark, int scale)
{
    return benchmark + "/" + std::to_string(scale) + (scale > 1 ? "/iterations:1" : "")
        + "/real_time";
}

// The peak memory of the benchmark's runs at the scale, in bytes.
double Peak(const std::string &benchmark, int scale)
{
    const std::string name = benchmark + "/" + std::to_string(scale);
    const auto found = PeakBytes().find(name);
    return found == PeakBytes().end() ? 0 : static_cast<double>(found->second);
}

// The goals of one scale: peak memory against the document's bytes, the translators' formats
// against JSON in time and memory, PO import against msgfmt; times against cp for reading.
void ReportGoals(const TimesReporter &times, int scale)
{
    const std::string size = scale == 1 ? "largest document" : "10x document";
    const double bytes = static_cast<double>(kRecords) * scale * kFields * kCells * 2;
    const double copy = times.Time(RunName("BM_CopyLargestFile", scale));
    for (const std::string step : { "Export", "Import" }) {
        for (const std::string format : kFormats) {
            const std::string benchmark = "BM_" + step + "/" + format;
            const double time = times.Time(RunName(benchmark, scale));
            const double peak = Peak(benchmark, scale);
            if (time <= 0 || peak <= 0)
                continue;
            std::printf("%s %s, %s: %.0f ms (%.1fx cp), peak %.0f MB (%.2fx the document)\n",
                step.c_str(), format.c_str(), size.c_str(), time, copy > 0 ? time / copy : 0,
                peak / 1e6, peak / bytes);
            ReportGoal(step + " " + format + " peak memory, " + size, "the document's bytes",
                peak / bytes, 3);
        }
        const std::string xliff = "BM_" + step + "/xliff";
        const std::string json = "BM_" + step + "/json";
        times.Goal(step + " xliff time, " + size, RunName(xliff, scale), step + " json",
            RunName(json, scale), 2);
        if (Peak(json, scale) > 0 && Peak(xliff, scale) > 0)
            ReportGoal(step + " xliff memory, " + size, step + " json",
                Peak(xliff, scale) / Peak(json, scale), 2);
    }
    times.Goal("Import po time, " + size, RunName("BM_Import/po", scale), "msgfmt -o /dev/null",
        RunName("BM_MsgfmtPo", scale), 1.5);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RegisterBenchmarks();
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const int scale : { 1, 10 })
        ReportGoals(reporter, scale);
    reporter.Goal("check --game, largest document", "BM_CheckInTheGame/real_time", "check alone",
        "BM_Check/real_time", 2.0);
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
