#include "instruction_count.h"

#include "child_process.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::filesystem::path ScratchFile(const char *what)
{
    static int made = 0;
    return std::filesystem::temp_directory_path()
        / ("quorvane-" + std::string(what) + "-" + std::to_string(getpid()) + "-"
            + std::to_string(++made));
}

// The "totals:" line callgrind ends its output with.
double Totals(const std::filesystem::path &output)
{
    std::ifstream in(output);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0)
            return std::strtod(line.c_str() + line.find(':') + 1, nullptr);
    return 0;
}

double CallgrindTotal(const std::vector<std::string> &arguments, bool onlyCounted)
{
    const std::filesystem::path output = ScratchFile("callgrind");
    std::vector<std::string> run
        = { "valgrind", "--tool=callgrind", "-q", "--callgrind-out-file=" + output.string() };
    if (onlyCounted)
        run.insert(run.end(), { "--collect-atstart=no", "--toggle-collect=quorvane_counted" });
    run.insert(run.end(), arguments.begin(), arguments.end());
    const bool ok = RunChild(run, nullptr, true).ok;
    const double total = ok ? Totals(output) : 0;
    std::filesystem::remove(output);
    return total;
}

} // namespace

bool CanCountInstructions()
{
    static const bool can = RunChild({ "valgrind", "--tool=none", "-q", "true" }, nullptr, true).ok;
    return can;
}

double ProcessInstructions(const std::vector<std::string> &arguments)
{
    return CanCountInstructions() ? CallgrindTotal(arguments, false) : 0;
}

double CountedInstructions(const std::vector<std::string> &arguments)
{
    if (!CanCountInstructions())
        return 0;
    const std::filesystem::path callsFile = ScratchFile("calls");
    setenv("QUORVANE_COUNTED_CALLS", callsFile.c_str(), 1);
    const double total = CallgrindTotal(arguments, true);
    unsetenv("QUORVANE_COUNTED_CALLS");
    std::ifstream in(callsFile);
    double calls = 0;
    in >> calls;
    std::filesystem::remove(callsFile);
    return calls > 0 ? total / calls : 0;
}
