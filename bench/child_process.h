// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A run of another program from a benchmark: its time and peak memory.
struct ChildRun
{
    bool Ok = false; // ended with status 0, after the awaited line when there was one
    double Milliseconds = 0; // from the start to the awaited line, or else to the end
    long PeakKilobytes = 0;
};

// Runs arguments[0] (looked up in PATH when it has no slash) with the rest as its arguments, in
// this program's environment. With awaitLine, the program's output is read until that line and
// the time stops there; otherwise its output is this program's. quiet sends its errors, and
// its output when no line is awaited, nowhere.
ChildRun RunChild(
    const std::vector<std::string> &arguments, const char *awaitLine = nullptr, bool quiet = false);
