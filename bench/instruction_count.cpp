// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruction_count.h"

#include "child_process.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// A fresh folder for callgrind's profiles, removed with them at the end.
struct ProfileFolder
{
    ProfileFolder()
    {
        // The process id keeps processes apart and the counter the folders of one process: in
        // process 41 the first two names end in 41-1 and 41-2.
        static int made = 0;
        Path = std::filesystem::temp_directory_path()
            / ("quorvane-callgrind-" + std::to_string(getpid()) + "-" + std::to_string(++made));
        std::filesystem::create_directories(Path);
    }
    ~ProfileFolder() { std::filesystem::remove_all(Path); }
    // A copy's destructor would remove the folder while the other object still used it.
    ProfileFolder(const ProfileFolder &) = delete;
    ProfileFolder &operator=(const ProfileFolder &) = delete;

    std::filesystem::path Path;
};

// The "totals:" line a callgrind profile ends with.
double Totals(const std::filesystem::path &profile)
{
    std::ifstream in(profile);
    std::string line;
    // The first line with either prefix decides, and strtod reads only the first number after the
    // colon: "summary: 1200" gives 1200.
    while (std::getline(in, line))
        if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0)
            return std::strtod(line.c_str() + line.find(':') + 1, nullptr);
    return 0;
}

// Runs the program under callgrind with the options; false when it failed.
bool RunCallgrind(const std::vector<std::string> &arguments, const std::filesystem::path &profile,
    const std::vector<std::string> &options)
{
    // Valgrind takes the first word that is not an option as the program, so the options go in
    // before the arguments.
    std::vector<std::string> run
        = { "valgrind", "--tool=callgrind", "-q", "--callgrind-out-file=" + profile.string() };
    run.insert(run.end(), options.begin(), options.end());
    run.insert(run.end(), arguments.begin(), arguments.end());
    return RunChild(run, nullptr, true).Ok;
}

} // namespace

bool CanCountInstructions()
{
    // Tried once per process, on a trivial program, and remembered, so later counts don't pay for
    // it again.
    static const bool can = RunChild({ "valgrind", "--tool=none", "-q", "true" }, nullptr, true).Ok;
    return can;
}

double ProcessInstructions(const std::vector<std::string> &arguments)
{
    if (!CanCountInstructions())
        return 0;
    const ProfileFolder folder;
    const std::filesystem::path profile = folder.Path / "out";
    // The total is read before folder's destructor removes the profile.
    return RunCallgrind(arguments, profile, {}) ? Totals(profile) : 0;
}

double CountedInstructions(const std::vector<std::string> &arguments)
{
    if (!CanCountInstructions())
        return 0;
    const ProfileFolder folder;
    const std::filesystem::path profile = folder.Path / "out";
    if (!RunCallgrind(arguments, profile,
            { "--collect-atstart=no", "--toggle-collect=quorvane_counted",
                "--dump-after=quorvane_counted" }))
        return 0;
    // One profile a call, out.1, out.2, ...; out itself holds what came after the last.
    std::vector<double> calls;
    // The dumps are numbered from 1 without gaps, so the first missing number ends the search.
    for (int call = 1;; ++call) {
        const std::filesystem::path dump = profile.string() + "." + std::to_string(call);
        if (!std::filesystem::exists(dump))
            break;
        calls.push_back(Totals(dump));
    }
    // A lone call is kept, since dropping it would leave nothing to report.
    if (calls.size() > 1)
        calls.erase(calls.begin());
    if (calls.empty())
        return 0;
    std::sort(calls.begin(), calls.end());
    // Calls of 900, 120, 100, 110 and 130 lose the 900 and sort to 100, 110, 120, 130; index 2
    // gives 120, the upper middle.
    return calls[calls.size() / 2];
}
