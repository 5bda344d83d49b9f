// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quorvane {

// A fresh folder under the system's temporary directory, removed with everything in it at the end.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::string &path() const { return m_path; }
    // The full path of a file name inside the folder; paths and names are UTF-8.
    std::string file(const std::string &name) const;
    // Writes bytes to a file inside the folder and returns its full path.
    std::string write(const std::string &name, const std::string &bytes) const;

private:
    std::string m_path;
};

// The whole content of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::string &path);

} // namespace quorvane
