#pragma once

#include <string>

// True when a regular file at path can be opened for reading right now; any failure gives false.
bool FileExists(const std::string &path);

// The directory that holds the running program, without a trailing separator; the current directory
// when the platform cannot tell.
std::string ProgramDir();
