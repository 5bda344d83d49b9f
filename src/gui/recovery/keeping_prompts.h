#pragma once

#include "support/prompts.h"

#include <functional>

namespace quorvane {

// The prompts of the main window: each question and dialog is passed on to the real prompts, after
// the unsaved texts are kept for recovery, since a modal question is where a session most often
// ends unplanned.
class KeepingPrompts : public Prompts
{
public:
    explicit KeepingPrompts(Prompts &prompts)
        : m_prompts(prompts)
    {
    }

    // What runs before every question.
    void SetKeep(std::function<void()> keep) { m_keep = std::move(keep); }

    PromptAnswer Ask(const QString &title, const QString &text, PromptIcon icon,
        PromptButtons buttons, const QString &detail = {}) override;
    int Choose(const QString &title, const QString &text, PromptIcon icon,
        const QStringList &buttons, int escapeButton) override;
    FileChoice OpenFile(
        const QString &title, const QString &filter, const QString &defaultSuffix) override;
    FileChoice SaveFile(
        const QString &title, const QString &filter, const QString &defaultSuffix) override;
    QString PickFolder(const QString &title, const QString &start) override;
    void ShowModal(QDialog &window) override;

private:
    void Keep();

    Prompts &m_prompts;
    std::function<void()> m_keep;
};

} // namespace quorvane
