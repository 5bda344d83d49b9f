// Loading a catalogue of a few thousand sections, and choosing a type from it by file name.
#include "catalogue/auto_select.h"
#include "catalogue/catalogue.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace quorvane;

namespace {

// A types.ini of sections like the shipped ones: names, patterns, record names, two fields.
std::string CatalogueOfSections(int sections)
{
    std::string bytes = "version=bench\r\n";
    for (int i = 1; i <= sections; ++i) {
        const std::string n = std::to_string(i);
        bytes += "[Type " + n + "]\r\n; a comment\r\nname=Type " + n + "\r\nfilename=t" + n + ",t"
            + n
            + "_[num3]\r\nrecords=350\r\nrecordnames=&{1}\r\n"
              "contents=Name,80,Description,400\r\nboxheights=0,60\r\noldformat=no\r\n";
    }
    return bytes;
}

void BM_ParseCatalogue(benchmark::State &state)
{
    const int sections = static_cast<int>(state.range(0));
    const std::string bytes = CatalogueOfSections(sections);
    for (auto _ : state) {
        Catalogue catalogue;
        benchmark::DoNotOptimize(ParseCatalogue(bytes, catalogue));
        benchmark::DoNotOptimize(catalogue);
    }
    state.SetItemsProcessed(state.iterations() * sections);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseCatalogue)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_AutoSelectType(benchmark::State &state)
{
    const int sections = static_cast<int>(state.range(0));
    Catalogue catalogue;
    ParseCatalogue(CatalogueOfSections(sections), catalogue);
    const std::string title = "T" + std::to_string(sections) + "_007.EDT";
    for (auto _ : state)
        benchmark::DoNotOptimize(AutoSelectType(title, catalogue));
    state.SetItemsProcessed(state.iterations() * sections);
}
BENCHMARK(BM_AutoSelectType)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace
