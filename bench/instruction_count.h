#pragma once

#include <string>
#include <vector>

// Instruction counts from valgrind's callgrind: on a machine shared with other work they hold
// still where times do not. Each is 0 when callgrind is not there or the run failed.

bool CanCountInstructions();

// The instructions of a whole run of the program, arguments[0].
double ProcessInstructions(const std::vector<std::string> &arguments);

// The instructions of one call of quorvane_counted (counted.h) in a run of the program: the
// median of its calls after the first, which pays for what is done once (caches, fonts, glyphs).
double CountedInstructions(const std::vector<std::string> &arguments);
