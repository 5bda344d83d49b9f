#include "counted.h"

// Out of line and never inlined, so that callgrind sees every entry and exit.
extern "C" __attribute__((noinline)) void quorvane_counted(void (*run)(void *), void *context)
{
    run(context);
}
