// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/escaped.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace quorvane {

// The exit statuses of every command.
inline constexpr int kStatusClean = 0;
// Something found: a check finding, texts that differ, a source with problems.
inline constexpr int kStatusFound = 1;
// Trouble: a usage error, a file that cannot be read or written.
inline constexpr int kStatusTrouble = 2;

// A failure that ends a command with status 2; its text is the one line the user sees, control
// characters escaped.
class ToolFailure : public std::runtime_error
{
public:
    explicit ToolFailure(const std::string &message)
        : std::runtime_error(Escaped(message))
    {
    }
};

// A failure of one file, "path: reason": a batch shows it as it is, not under the input's name.
class FileFailure : public ToolFailure
{
public:
    FileFailure(const std::string &path, const std::string &reason)
        : ToolFailure(path + ": " + reason)
    {
    }
};

// The problems of an import source, each one line, in record order: the command ends with status
// 1 and nothing is written.
class SourceProblems : public ToolFailure
{
public:
    explicit SourceProblems(std::vector<std::string> lines)
        : ToolFailure(lines.empty() ? std::string() : lines.front())
        , m_lines(std::move(lines))
    {
        for (std::string &line : m_lines)
            line = Escaped(line);
    }

    const std::vector<std::string> &Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

} // namespace quorvane
