#pragma once

// The code a benchmark measures, marked for counting its instructions: run under callgrind with
// collection toggled by quorvane_counted and a profile dumped after each call (see
// instruction_count.h), only what runs inside it is counted, one call at a time.

extern "C" void quorvane_counted(void (*run)(void *), void *context);

template <typename Action> void Counted(Action &&action)
{
    quorvane_counted([](void *context) { (*static_cast<Action *>(context))(); }, &action);
}
