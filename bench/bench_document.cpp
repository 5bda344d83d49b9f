// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a large document (1000 records of ten 400-character fields in two-byte
// cells, 8 MB; the format allows fields of up to 32,767 cells), Western texts and Chinese ones of
// the Unicode set beside them, measured against a loop that looks every cell up in a table both
// ways, and against a plain memcpy of the same bytes, each into fresh buffers with the caches as
// the codec finds them. Every field is written as changed: a field as read is copied. "In memory"
// decodes and encodes the bytes; "with the file" adds reading the file and the crash-safe save,
// which waits for the disk. Each benchmark runs in a process of its own, and once more under
// callgrind for its instructions, which hold still on a busy machine where the times do not. The
// time of the codec against the table lookup is measured in one process that takes them in turns,
// as processes minutes apart find the machine at speeds that differ several times over.
#include "catalogue/catalogue.h"
#include "counted.h"
#include "document/document.h"
#include "document/edt_reader.h"
#include "document/edt_writer.h"
#include "document/tags.h"
#include "document/write_questions.h"
#include "goal_report.h"
#include "median.h"
#include "own_process.h"
#include "support/fixed_write_questions.h"
#include "text/charset.h"
#include "times_reporter.h"

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

std::string Encoded(const Document &document)
{
    FixedWriteQuestions questions(ReadOnlyAnswer::Yes, true);
    return EncodeDocument(document, questions);
}

FileType LargestType(CharsetId charset = CharsetId::Western)
{
    FileType type;
    type.name = "Largest";
    type.Charset = charset;
    type.records = 1000;
    std::string contents;
    for (int field = 1; field <= 10; ++field)
        contents += (field > 1 ? ",Field " : "Field ") + std::to_string(field) + ",400";
    SplitList(contents, type, ListKind::Contents);
    return type;
}

// Three kinds of prose that fill every field: game texts with a line-feed tag after each
// sentence, dense markup with a bold stretch in every few words, and Chinese game texts, every
// character a unit above 255.
enum Prose { Sparse = 0, Dense = 1, Chinese = 2 };
constexpr Prose kProses[] = { Sparse, Dense, Chinese };

const char16_t *const kSentences[] = {
    u"Ein Gewehr f\xFCr schwere Arbeit: zuverl\xE4ssig, pr\xE4zise, robust, und bei Ivan sehr "
    u"beliebt.<B2>",
    u"Ein Gewehr f\xFCr <B3>schwere<B3> Arbeit, sagt Ivan. ",
    u"\u4E00\u628A\u505A\u91CD\u6D3B\u7684\u6B65\u67AA\uFF1A\u53EF\u9760\u3001\u7CBE"
    u"\u51C6\u3001\u7262\u56FA\uFF0C\u4F0A\u4E07\u5F88\u559C\u6B22\u3002<B2>",
};

CharsetId CharsetOf(Prose prose)
{
    return prose == Chinese ? CharsetId::Unicode : CharsetId::Western;
}

Document MakeDocument(Prose prose)
{
    Document largest = SetUpDocument(LargestType(CharsetOf(prose)));
    const std::u16string sentence = kSentences[prose];
    for (int record = 1; record <= largest.RecordCount; ++record) {
        for (int field = 1; field <= largest.FieldCount; ++field) {
            std::u16string &text = largest.Texts(field, record);
            while (CodedLength(text + sentence) <= 400)
                text += sentence;
            text.append(400 - CodedLength(text), u'x');
        }
    }
    return largest;
}

const Document &LargestDocument(Prose prose)
{
    static const Document documents[]
        = { MakeDocument(Sparse), MakeDocument(Dense), MakeDocument(Chinese) };
    return documents[prose];
}

// Shared, as a file read is with the document that keeps its bytes.
const std::shared_ptr<const std::string> &LargestBytes(Prose prose)
{
    static const std::shared_ptr<const std::string> bytes[]
        = { std::make_shared<const std::string>(Encoded(LargestDocument(Sparse))),
              std::make_shared<const std::string>(Encoded(LargestDocument(Dense))),
              std::make_shared<const std::string>(Encoded(LargestDocument(Chinese))) };
    return bytes[prose];
}

Prose ProseOf(const benchmark::State &state) { return static_cast<Prose>(state.range(0)); }

std::string BenchFile()
{
    return (std::filesystem::temp_directory_path() / "quorvane-bench-largest.edt").string();
}

void SetBytes(benchmark::State &state)
{
    state.SetBytesProcessed(
        state.iterations() * static_cast<int64_t>(LargestBytes(ProseOf(state))->size()));
}

// Into a buffer allocated for each copy, as the codec allocates its output, with the caches as a
// decode leaves them: each copy follows one, which is not timed.
void BM_Memcpy(benchmark::State &state)
{
    const std::shared_ptr<const std::string> &bytes = LargestBytes(ProseOf(state));
    const std::string &source = *bytes;
    const FileType type = LargestType(CharsetOf(ProseOf(state)));
    for (auto _ : state) {
        state.PauseTiming();
        benchmark::DoNotOptimize(ReadEdtBytes(bytes, type));
        state.ResumeTiming();
        Counted([&] {
            const std::unique_ptr<char[]> copy(new char[source.size()]);
            std::memcpy(copy.get(), source.data(), source.size());
            benchmark::DoNotOptimize(copy.get());
            benchmark::ClobberMemory();
        });
    }
    SetBytes(state);
}

// The set's table of characters and its inverse, as arrays the loop indexes.
struct LookupTables
{
    explicit LookupTables(CharsetId charset)
        : Characters(0x10000)
        , Units(0x10000)
    {
        for (std::size_t unit = 0; unit < Characters.size(); ++unit) {
            Characters[unit] = CharacterOfUnit(charset, static_cast<char16_t>(unit));
            Units[unit] = UnitOfCharacter(charset, static_cast<char16_t>(unit));
        }
    }

    std::vector<char16_t> Characters;
    std::vector<char16_t> Units;
};

// Every two-byte cell of the bytes through one table into fresh units, and those back through the
// other into fresh bytes, as the codec reads into fresh texts and writes into a fresh file's
// bytes. The cells are copied whole, as a little-endian machine holds them, so that each step is
// one load, one lookup and one store, and the buffers are left unfilled, as the loop writes every
// unit and byte of them.
void LookUpEveryCell(const std::string &bytes, const LookupTables &tables)
{
    static_assert(std::endian::native == std::endian::little);
    const std::size_t count = bytes.size() / 2;
    const char *const cells = bytes.data();
    const char16_t *const characters = tables.Characters.data();
    const char16_t *const units = tables.Units.data();
    const std::unique_ptr<char16_t[]> read(new char16_t[count]);
    char16_t *const text = read.get();
    for (std::size_t k = 0; k < count; ++k) {
        char16_t cell;
        std::memcpy(&cell, cells + 2 * k, 2);
        text[k] = characters[cell];
    }
    const std::unique_ptr<char[]> written(new char[2 * count]);
    char *const out = written.get();
    for (std::size_t k = 0; k < count; ++k)
        std::memcpy(out + 2 * k, &units[text[k]], 2);
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
}

// The same untimed decode as memcpy's comes first.
void BM_TableLookup(benchmark::State &state)
{
    const std::shared_ptr<const std::string> &bytes = LargestBytes(ProseOf(state));
    const FileType type = LargestType(CharsetOf(ProseOf(state)));
    const LookupTables tables(type.Charset);
    for (auto _ : state) {
        state.PauseTiming();
        benchmark::DoNotOptimize(ReadEdtBytes(bytes, type));
        state.ResumeTiming();
        Counted([&] { LookUpEveryCell(*bytes, tables); });
    }
    SetBytes(state);
}

void BM_DecodeDocument(benchmark::State &state)
{
    const FileType type = LargestType(CharsetOf(ProseOf(state)));
    const std::shared_ptr<const std::string> &bytes = LargestBytes(ProseOf(state));
    for (auto _ : state)
        Counted([&] { benchmark::DoNotOptimize(ReadEdtBytes(bytes, type)); });
    SetBytes(state);
}

void BM_EncodeDocument(benchmark::State &state)
{
    FixedWriteQuestions questions(ReadOnlyAnswer::Yes, true);
    const Document &document = LargestDocument(ProseOf(state));
    for (auto _ : state)
        Counted([&] { benchmark::DoNotOptimize(EncodeDocument(document, questions)); });
    SetBytes(state);
}

// Rounds of the table lookup and of a read and a write, in turns first, each after the untimed
// decode that comes before the table lookup alone, so that both find the machine and its caches
// alike. An iteration of kRounds takes longer than the benchmark's least time: it runs once. The
// medians of the rounds, in milliseconds, are the counters ReadWrite and Lookup; Rounds counts
// them.
constexpr int kRounds = 100;

void BM_ReadWriteBesideLookup(benchmark::State &state)
{
    FixedWriteQuestions questions(ReadOnlyAnswer::Yes, true);
    const std::shared_ptr<const std::string> &bytes = LargestBytes(ProseOf(state));
    const FileType type = LargestType(CharsetOf(ProseOf(state)));
    const Document &document = LargestDocument(ProseOf(state));
    const LookupTables tables(type.Charset);
    const auto timedAfterDecode = [&](auto measured) {
        benchmark::DoNotOptimize(ReadEdtBytes(bytes, type));
        const auto start = std::chrono::steady_clock::now();
        measured();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    const auto readWrite = [&] {
        benchmark::DoNotOptimize(ReadEdtBytes(bytes, type));
        benchmark::DoNotOptimize(EncodeDocument(document, questions));
    };
    const auto lookup = [&] { LookUpEveryCell(*bytes, tables); };
    std::vector<double> readWrites;
    std::vector<double> lookups;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const bool lookupFirst = round % 2 == 0;
            if (lookupFirst)
                lookups.push_back(timedAfterDecode(lookup));
            readWrites.push_back(timedAfterDecode(readWrite));
            if (!lookupFirst)
                lookups.push_back(timedAfterDecode(lookup));
        }
    }
    state.counters["ReadWrite"] = Median(readWrites);
    state.counters["Lookup"] = Median(lookups);
    state.counters["Rounds"] = static_cast<double>(lookups.size());
}

void BM_ReadEdtFile(benchmark::State &state)
{
    FixedWriteQuestions questions(ReadOnlyAnswer::Yes, true);
    WriteEdtFile(BenchFile(), LargestDocument(ProseOf(state)), questions);
    const FileType type = LargestType(CharsetOf(ProseOf(state)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadEdtFile(BenchFile(), type));
    SetBytes(state);
}

// Includes flushing the file to disk before it replaces the old one.
void BM_WriteEdtFile(benchmark::State &state)
{
    FixedWriteQuestions questions(ReadOnlyAnswer::Yes, true);
    for (auto _ : state)
        WriteEdtFile(BenchFile(), LargestDocument(ProseOf(state)), questions);
    SetBytes(state);
    std::filesystem::remove(BenchFile());
}

BENCHMARK(BM_Memcpy)->DenseRange(Sparse, Chinese)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableLookup)->DenseRange(Sparse, Chinese)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeDocument)->DenseRange(Sparse, Chinese)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeDocument)->DenseRange(Sparse, Chinese)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWriteBesideLookup)->DenseRange(Sparse, Chinese)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEdtFile)->DenseRange(Sparse, Chinese)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteEdtFile)->DenseRange(Sparse, Chinese)->Unit(benchmark::kMillisecond);

// The figures of each benchmark by its name, as "BM_Name/arg".
using Figures = std::map<std::string, CaseFigures>;

// A time and an instruction count, 0 where not measured.
struct Figure
{
    double Time = 0;
    double Instructions = 0;
};

// Read plus write, each alone in a process of its own.
Figure ReadPlusWrite(const CaseFigures &r, const CaseFigures &w)
{
    const bool timed = r.Time > 0 && w.Time > 0;
    const bool counted = r.Instructions > 0 && w.Instructions > 0;
    return { timed ? r.Time + w.Time : 0, counted ? r.Instructions + w.Instructions : 0 };
}

// Prints read plus write beside an anchor, and how the times were taken: "read + write 6.90 ms
// against table lookup 7.100 ms, ratio 0.97 (each alone in a process of its own; 62.8 M
// instructions against 40.1 M, ratio 1.57)". Returns the ratios, 0 where a figure is missing.
Figure Compare(
    const Figure &measured, const Figure &anchor, const char *anchorName, const char *how)
{
    Figure ratio;
    if (anchor.Time <= 0 || measured.Time <= 0)
        return ratio;
    ratio.Time = measured.Time / anchor.Time;
    std::printf("read + write %.2f ms against %s %.3f ms, ratio %.2f (%s", measured.Time,
        anchorName, anchor.Time, ratio.Time, how);
    if (anchor.Instructions > 0 && measured.Instructions > 0) {
        ratio.Instructions = measured.Instructions / anchor.Instructions;
        std::printf("; %.1f M instructions against %.1f M, ratio %.2f", measured.Instructions / 1e6,
            anchor.Instructions / 1e6, ratio.Instructions);
    }
    std::printf(")");
    return ratio;
}

constexpr const char *kAlone = "each alone in a process of its own";

// Prints read plus write against the table lookup and memcpy for each kind of prose, in time
// (milliseconds) and in instructions. With the name of a benchmark that took the codec and the
// table lookup in turns, the times against the table lookup are its medians. The kinds with a
// limit have a goal against the table lookup, in both.
void ReportReadAndWrite(const Figures &figures, const std::string &label, const std::string &read,
    const std::string &write, const std::string &inTurns, const double (&limits)[3])
{
    constexpr const char *kKinds[] = { "sparse tags", "dense tags", "Chinese, Unicode set" };
    for (const Prose prose : kProses) {
        const std::string arg = "/" + std::to_string(prose);
        const Figure alone = ReadPlusWrite(figures.at(read + arg), figures.at(write + arg));
        const CaseFigures &lookup = figures.at("BM_TableLookup" + arg);
        Figure measured = alone;
        Figure anchor = { lookup.Time, lookup.Instructions };
        std::string how = kAlone;
        if (!inTurns.empty()) {
            const CaseFigures &turns = figures.at(inTurns + arg);
            measured.Time = turns.Counter("ReadWrite");
            anchor.Time = turns.Counter("Lookup");
            how = "the medians of " + std::to_string(static_cast<int>(turns.Counter("Rounds")))
                + " rounds in turns in one process";
        }
        const std::string what = label + ", " + kKinds[prose];
        std::printf("%s: ", what.c_str());
        const Figure ratio = Compare(measured, anchor, "table lookup", how.c_str());
        std::printf(";\n    ");
        const CaseFigures &memcpy = figures.at("BM_Memcpy" + arg);
        Compare(alone, { memcpy.Time, memcpy.Instructions }, "memcpy", kAlone);
        std::printf("\n");
        if (limits[prose] <= 0)
            continue;
        const std::string goal = "Codec read + write " + what;
        const std::string anchorName = "a table lookup of every cell both ways";
        if (ratio.Instructions > 0)
            ReportGoal(goal + ", instructions", anchorName, ratio.Instructions, limits[prose]);
        if (ratio.Time > 0)
            ReportGoal(goal + ", time", anchorName, ratio.Time, limits[prose]);
    }
}

// Freed memory stays in the heap for the whole run, for the code measured and its anchors alike.
// Otherwise glibc gives the memory of a document's texts back to the system at every free (they are
// small blocks, which do not raise its thresholds as a large one does) and each read takes it
// again a page fault at a time: half of a read's time here, where the editor, whose first open
// freed a large block, reads again without a fault.
void KeepFreedMemory()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

constexpr const char *kInTurns = "BM_ReadWriteBesideLookup";
const char *const kBenchmarks[] = { "BM_Memcpy", "BM_TableLookup", "BM_DecodeDocument",
    "BM_EncodeDocument", kInTurns, "BM_ReadEdtFile", "BM_WriteEdtFile" };

} // namespace

int main(int argc, char **argv)
{
    const bool alone = IsOwnProcessRun(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (alone) {
        KeepFreedMemory();
        TimesReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        return EXIT_SUCCESS;
    }
    Figures figures;
    for (const char *name : kBenchmarks)
        for (const Prose prose : kProses) {
            const std::string run = std::string(name) + "/" + std::to_string(prose);
            // The file's own benchmarks wait for the disk: their instructions say little. Those of
            // the rounds in turns are the codec's and the table lookup's, counted alone.
            const bool count = std::string(name).find("File") == std::string::npos
                && std::string(name) != kInTurns;
            figures[run] = RunInOwnProcess(argv[0], run, count);
        }
    ReportReadAndWrite(
        figures, "in memory", "BM_DecodeDocument", "BM_EncodeDocument", kInTurns, { 1, 1, 0 });
    // The crash-safe save waits for the disk: no goal.
    ReportReadAndWrite(
        figures, "with the file", "BM_ReadEdtFile", "BM_WriteEdtFile", "", { 0, 0, 0 });
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
