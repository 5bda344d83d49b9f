// Reading and writing the largest document the format allows (1000 records of ten 400-character
// fields in two-byte cells, 8 MB), measured against a plain memcpy of the same bytes: Western
// texts, and Chinese ones of the Unicode set beside them. "In memory" decodes and encodes the
// bytes; "with the file" adds reading the file and the crash-safe save, which waits for the disk.
#include "catalogue/catalogue.h"
#include "document/document.h"
#include "document/edt_reader.h"
#include "document/edt_writer.h"
#include "document/tags.h"
#include "document/write_questions.h"
#include "goal_report.h"
#include "support/fixed_write_questions.h"
#include "times_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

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
    type.charset = charset;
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

void BM_Memcpy(benchmark::State &state)
{
    const std::string &source = *LargestBytes(ProseOf(state));
    std::string copy(source.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), source.data(), source.size());
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}

void BM_DecodeDocument(benchmark::State &state)
{
    const FileType type = LargestType(CharsetOf(ProseOf(state)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadEdtBytes(LargestBytes(ProseOf(state)), type));
    SetBytes(state);
}

void BM_EncodeDocument(benchmark::State &state)
{
    FixedWriteQuestions questions(ReadOnlyAnswer::Yes, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeDocument(LargestDocument(ProseOf(state)), questions));
    SetBytes(state);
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

BENCHMARK(BM_Memcpy)->Arg(Sparse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeDocument)->DenseRange(Sparse, Chinese)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeDocument)->DenseRange(Sparse, Chinese)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEdtFile)->DenseRange(Sparse, Chinese)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteEdtFile)->DenseRange(Sparse, Chinese)->Unit(benchmark::kMillisecond);

// Prints read plus write against memcpy for each kind of prose that was run; every time is in
// milliseconds. In memory, each has a goal.
void ReportReadAndWrite(const TimesReporter &times, const std::string &label,
    const std::string &read, const std::string &write, const double (&limits)[3])
{
    constexpr const char *kKinds[] = { "sparse tags", "dense tags", "Chinese, Unicode set" };
    const double memcpy = times.Time("BM_Memcpy/0");
    for (const Prose prose : { Sparse, Dense, Chinese }) {
        const std::string arg = "/" + std::to_string(prose);
        const double both = times.Time(read + arg) + times.Time(write + arg);
        if (memcpy <= 0 || times.Time(read + arg) <= 0 || times.Time(write + arg) <= 0)
            continue;
        const std::string what = label + ", " + kKinds[prose];
        std::printf("%s: read + write %.2f ms, memcpy %.3f ms, ratio %.1f\n", what.c_str(), both,
            memcpy, both / memcpy);
        if (limits[prose] > 0)
            ReportGoal(
                "Codec read + write " + what, "memcpy of the bytes", both / memcpy, limits[prose]);
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    ReportReadAndWrite(
        reporter, "in memory", "BM_DecodeDocument", "BM_EncodeDocument", { 6, 8, 6 });
    // The crash-safe save waits for the disk: no goal.
    ReportReadAndWrite(reporter, "with the file", "BM_ReadEdtFile", "BM_WriteEdtFile", { 0, 0, 0 });
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
