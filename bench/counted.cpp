#include "counted.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Writes the tally of calls when the program ends.
struct CallTally
{
    long long calls = 0;
    ~CallTally()
    {
        const char *path = std::getenv("QUORVANE_COUNTED_CALLS");
        if (path == nullptr || *path == '\0')
            return;
        if (std::FILE *file = std::fopen(path, "w")) {
            std::fprintf(file, "%lld\n", calls);
            std::fclose(file);
        }
    }
};

CallTally tally;

} // namespace

// Out of line and never inlined, so that callgrind sees every entry and exit.
extern "C" __attribute__((noinline)) void quorvane_counted(void (*run)(void *), void *context)
{
    ++tally.calls;
    run(context);
}
