// quorvane-edt on the largest document (1000 records of 10 fields of 400 two-byte cells): export to
// JSON and import back, and PO and XLIFF out and back in, each a run of the tool as a user starts
// it, beside a plain copy of the file; check, and check with a game folder laying out every text
// in the game's font (goal: at most twice check alone). A run that fails ends its benchmark with
// the first line the tool printed.
#include "support/game_font_builder.h"
#include "support/run_tool.h"
#include "support/temp_dir.h"
#include "times_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

constexpr int kRecords = 1000;
constexpr int kFields = 10;
constexpr int kCells = 400;

std::string LargestCatalogue()
{
    std::string contents;
    for (int field = 1; field <= kFields; ++field)
        contents += (field > 1 ? ",Field " : "Field ") + std::to_string(field) + ","
            + std::to_string(kCells);
    // Every field drawn in the game's font, in the plain wrap of a box 300 pixels wide and two
    // lines high.
    return "[Largest]\r\nname=Largest\r\nrecords=" + std::to_string(kRecords)
        + "\r\nrecordnames=&{1}\r\ncontents=" + contents
        + "\r\nfonts=FONT10ARIAL\r\nboxwidths=300\r\nwraps=plain\r\nlimits=2 lines\r\n";
}

// Every field full: shifted letters and blanks, with a bold code now and then.
std::string LargestFile()
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(kRecords) * kFields * kCells * 2);
    for (int cell = 0; cell < kRecords * kFields * kCells; ++cell) {
        const char code = cell % 97 == 0 ? '\xB3'
            : cell % 7 == 0              ? ' '
                                         : static_cast<char>('b' + cell % 26);
        bytes += code;
        bytes += '\0';
    }
    return bytes;
}

// The folder with the catalogue, the file and the tool's outputs, made once for all benchmarks.
struct Workspace
{
    TempDir dir;
    std::string catalogue = dir.write("types.ini", LargestCatalogue());
    std::string edt = dir.write("largest.edt", LargestFile());
    std::string json = dir.file("largest.json");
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
};

Workspace &Shared()
{
    static Workspace workspace;
    return workspace;
}

// A run of the tool that ends with the given status; any other ends the benchmark.
void RunOrFail(benchmark::State &state, const std::vector<std::string> &arguments, int expected = 0)
{
    const ToolRun run = RunTool(arguments);
    if (run.status != expected)
        state.SkipWithError(
            ("quorvane-edt failed: " + run.err.substr(0, run.err.find('\n'))).c_str());
}

void BM_CopyLargestFile(benchmark::State &state)
{
    Workspace &w = Shared();
    for (auto _ : state)
        std::filesystem::copy_file(
            w.edt, w.back, std::filesystem::copy_options::overwrite_existing);
}
BENCHMARK(BM_CopyLargestFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportLargestAsJson(benchmark::State &state)
{
    Workspace &w = Shared();
    for (auto _ : state)
        RunOrFail(
            state, { "--catalogue", w.catalogue, "export", w.edt, "--type", "1", "-o", w.json });
}
BENCHMARK(BM_ExportLargestAsJson)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportLargestFromJson(benchmark::State &state)
{
    Workspace &w = Shared();
    RunOrFail(state, { "--catalogue", w.catalogue, "export", w.edt, "--type", "1", "-o", w.json });
    for (auto _ : state)
        RunOrFail(
            state, { "--catalogue", w.catalogue, "import", w.json, "--type", "1", "-o", w.back });
}
BENCHMARK(BM_ImportLargestFromJson)->Unit(benchmark::kMillisecond)->UseRealTime();

// The translators' formats, out and back in.
void BM_ExportImportLargestAsTranslation(benchmark::State &state, const std::string &format)
{
    Workspace &w = Shared();
    const std::string file = w.dir.file("largest." + format);
    for (auto _ : state) {
        RunOrFail(state,
            { "--catalogue", w.catalogue, "export", w.edt, "--type", "1", "--format", format, "-o",
                file });
        RunOrFail(
            state, { "--catalogue", w.catalogue, "import", file, "--type", "1", "-o", w.back });
    }
}
BENCHMARK_CAPTURE(BM_ExportImportLargestAsTranslation, po, std::string("po"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ExportImportLargestAsTranslation, xliff, std::string("xliff"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// check reads the file, decodes every text and encodes it again; the bytes of the file are clean.
void BM_CheckLargest(benchmark::State &state)
{
    Workspace &w = Shared();
    for (auto _ : state)
        RunOrFail(state, { "--catalogue", w.catalogue, "check", w.edt, "--type", "1" });
}
BENCHMARK(BM_CheckLargest)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with every text laid out in the game's font; many do not fit, so the status is 1.
void BM_CheckLargestInTheGame(benchmark::State &state)
{
    Workspace &w = Shared();
    for (auto _ : state)
        RunOrFail(state,
            { "--catalogue", w.catalogue, "check", w.edt, "--type", "1", "--game", w.game }, 1);
}
BENCHMARK(BM_CheckLargestInTheGame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Goal("check --game, 1000 records", "BM_CheckLargestInTheGame/real_time", "check alone",
        "BM_CheckLargest/real_time", 2.0);
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
