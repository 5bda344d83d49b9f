// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/write_questions.h"

namespace quorvane {

// Gives the same answers to every question of the writer, for tests and benchmarks that save
// without a dialogue.
class FixedWriteQuestions : public WriteQuestions
{
public:
    FixedWriteQuestions(ReadOnlyAnswer readOnly, bool convertLineBreaks)
        : m_readOnly(readOnly)
        , m_convertLineBreaks(convertLineBreaks)
    {
    }
    ReadOnlyAnswer RemoveReadOnly() override { return m_readOnly; }
    bool ConvertLineBreak(LineBreak) override { return m_convertLineBreaks; }

private:
    ReadOnlyAnswer m_readOnly;
    bool m_convertLineBreaks;
};

} // namespace quorvane
