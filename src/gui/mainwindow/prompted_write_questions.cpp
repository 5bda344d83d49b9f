// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/prompted_write_questions.h"

#include "support/core_text.h"
#include "support/prompts.h"

namespace quorvane {

// Only a reference is kept, so the prompts must outlive this object.
PromptedWriteQuestions::PromptedWriteQuestions(Prompts &prompts)
    : m_prompts(prompts)
{
}

ReadOnlyAnswer PromptedWriteQuestions::RemoveReadOnly()
{
    switch (m_prompts.Ask(CoreText(kReadOnlyTitle), CoreText(kReadOnlyText),
        PromptIcon::Exclamation, PromptButtons::YesNoCancel)) {
    case PromptAnswer::Yes:
        return ReadOnlyAnswer::Yes;
    case PromptAnswer::No:
        return ReadOnlyAnswer::No;
    // YesNoCancel offers no Ok, so Ok goes the way of Cancel: only a plain Yes or No gets an
    // answer of its own.
    case PromptAnswer::Ok:
    case PromptAnswer::Cancel:
        break;
    }
    return ReadOnlyAnswer::Cancel;
}

bool PromptedWriteQuestions::ConvertLineBreak(LineBreak lineBreak)
{
    // Anything but Yes, a Cancel included, comes back as false; unlike RemoveReadOnly, the caller
    // cannot tell the two apart.
    return m_prompts.Ask(CoreText(kLineBreakTitle), CoreText(LineBreakText(lineBreak)),
               PromptIcon::Exclamation, PromptButtons::YesNo)
        == PromptAnswer::Yes;
}

} // namespace quorvane
