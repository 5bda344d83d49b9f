// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/write_questions.h"

namespace quorvane {

class Prompts;

// The writer's questions asked with message boxes.
class PromptedWriteQuestions : public WriteQuestions
{
public:
    explicit PromptedWriteQuestions(Prompts &prompts);

    ReadOnlyAnswer RemoveReadOnly() override;
    bool ConvertLineBreak(LineBreak lineBreak) override;

private:
    Prompts &m_prompts;
};

} // namespace quorvane
