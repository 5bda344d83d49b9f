// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/write_questions.h"
#include "formats/import_source.h"

namespace quorvane {

// The writer's questions answered from the command line: a read-only target is never replaced,
// and line breaks go as the policy says (Refuse has stopped before the writer meets any).
class ToolWriteQuestions : public WriteQuestions
{
public:
    explicit ToolWriteQuestions(LineBreakPolicy policy)
        : m_policy(policy)
    {
    }

    ReadOnlyAnswer RemoveReadOnly() override { return ReadOnlyAnswer::Cancel; }
    bool ConvertLineBreak(LineBreak) override { return m_policy == LineBreakPolicy::Space; }

private:
    LineBreakPolicy m_policy;
};

} // namespace quorvane
