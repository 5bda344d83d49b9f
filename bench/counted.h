#pragma once

// The code a benchmark measures, marked for counting its instructions: run under callgrind with
// collection toggled by quorvane_counted (see instruction_count.h), only what runs inside it is
// counted. Each call is tallied; at exit the tally goes to the file the environment's
// QUORVANE_COUNTED_CALLS names, for the count per call.

extern "C" void quorvane_counted(void (*run)(void *), void *context);

template <typename Action> void Counted(Action &&action)
{
    quorvane_counted([](void *context) { (*static_cast<Action *>(context))(); }, &action);
}
