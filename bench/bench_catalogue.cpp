// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a catalogue of a few thousand sections, and choosing a type from it by file name; the
// peak memory of loading 100,000 sections that each name a thousand records with one name.
#include "catalogue/auto_select.h"
#include "catalogue/catalogue.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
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

// Sections whose one record name stands for a thousand records: the fill that once cost a copy of
// the name for every record.
std::string CatalogueOfRepeatedNames(int sections)
{
    std::string bytes;
    for (int i = 1; i <= sections; ++i)
        bytes += "[T" + std::to_string(i) + "]\nrecords=1000\nrecordnames=a\n";
    return bytes;
}

struct ChildLoad
{
    double Seconds = 0;
    long PeakKilobytes = 0;
    long StartKilobytes = 0;
    bool Read = false;
};

long PeakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Loads the catalogue in a child process, so that its peak resident memory is the load's own and
// not the benchmark's: the child starts at about 1 MB.
ChildLoad LoadInChild(const std::string &path)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        ChildLoad load;
        load.StartKilobytes = PeakKilobytes();
        const auto start = std::chrono::steady_clock::now();
        Catalogue catalogue;
        load.Read = LoadCatalogueFile(path, catalogue) == CatalogueStatus::Read
            && catalogue.FileTypeCount() > 0;
        load.Seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        load.PeakKilobytes = PeakKilobytes();
        const bool written = write(pipeEnds[1], &load, sizeof load) == sizeof load;
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    ChildLoad load;
    if (read(pipeEnds[0], &load, sizeof load) != sizeof load)
        load = {};
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return load;
}

// Goal: the peak resident memory of the load within ten times the file's size plus 4 MB.
void BM_LoadRepeatedNamesPeakMemory(benchmark::State &state)
{
    const int sections = static_cast<int>(state.range(0));
    TempDir dir;
    const std::string path = dir.write("types.ini", CatalogueOfRepeatedNames(sections));
    const double fileMegabytes = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    ChildLoad load;
    for (auto _ : state) {
        load = LoadInChild(path);
        if (!load.Read) {
            state.SkipWithError("the catalogue did not load");
            return;
        }
        state.SetIterationTime(load.Seconds);
    }
    const double peak = static_cast<double>(load.PeakKilobytes) * 1024 / 1e6;
    const double start = static_cast<double>(load.StartKilobytes) * 1024 / 1e6;
    state.counters["file_MB"] = fileMegabytes;
    state.counters["start_MB"] = start;
    state.counters["peak_MB"] = peak;
    state.counters["goal_MB"] = 10 * fileMegabytes + 4;
    if (peak > 10 * fileMegabytes + 4)
        state.SkipWithError("peak memory above ten times the file plus 4 MB");
}
BENCHMARK(BM_LoadRepeatedNamesPeakMemory)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
