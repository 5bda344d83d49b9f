// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/write_questions.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quorvane {

// Answers the writer's questions from a script and records them in order ("read-only", "LF",
// "CR"); a question the script did not expect fails the test.
class ScriptedWriteQuestions : public WriteQuestions
{
public:
    ScriptedWriteQuestions &ExpectReadOnly(ReadOnlyAnswer answer)
    {
        m_readOnly.push_back(answer);
        return *this;
    }
    ScriptedWriteQuestions &ExpectLineBreaks(std::vector<bool> convert)
    {
        m_lineBreaks.insert(m_lineBreaks.end(), convert.begin(), convert.end());
        return *this;
    }
    // Runs while the read-only question is being answered, to change the disk meanwhile.
    std::function<void()> DuringReadOnly;

    ReadOnlyAnswer RemoveReadOnly() override
    {
        Asked.push_back("read-only");
        if (DuringReadOnly)
            DuringReadOnly();
        if (m_readOnly.empty()) {
            ADD_FAILURE() << "unexpected read-only question";
            return ReadOnlyAnswer::Cancel;
        }
        const ReadOnlyAnswer answer = m_readOnly.front();
        m_readOnly.pop_front();
        return answer;
    }

    bool ConvertLineBreak(LineBreak lineBreak) override
    {
        Asked.push_back(lineBreak == LineBreak::LineFeed ? "LF" : "CR");
        if (m_lineBreaks.empty()) {
            ADD_FAILURE() << "unexpected line break question";
            return true;
        }
        const bool convert = m_lineBreaks.front();
        m_lineBreaks.pop_front();
        return convert;
    }

    std::vector<std::string> Asked;

private:
    std::deque<ReadOnlyAnswer> m_readOnly;
    std::deque<bool> m_lineBreaks;
};

} // namespace quorvane
