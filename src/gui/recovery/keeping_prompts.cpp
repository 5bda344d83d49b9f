/*
 * Puts a call of Keep before each prompt, then hands the arguments on unchanged to m_prompts and
 * returns its answer. Keep runs to its end first, so whatever the keep function does directly is
 * done before the prompt opens. An override added here needs the same call, or its prompt opens
 * with nothing kept.
 */
#include "recovery/keeping_prompts.h"

namespace quorvane {

void KeepingPrompts::Keep()
{
    // Until SetKeep is given a function this is empty, and calling an empty std::function throws.
    if (m_keep)
        m_keep();
}

PromptAnswer KeepingPrompts::Ask(const QString &title, const QString &text, PromptIcon icon,
    PromptButtons buttons, const QString &detail)
{
    Keep();
    return m_prompts.Ask(title, text, icon, buttons, detail);
}

int KeepingPrompts::Choose(const QString &title, const QString &text, PromptIcon icon,
    const QStringList &buttons, int escapeButton)
{
    Keep();
    return m_prompts.Choose(title, text, icon, buttons, escapeButton);
}

FileChoice KeepingPrompts::OpenFile(
    const QString &title, const QString &filter, const QString &defaultSuffix)
{
    Keep();
    return m_prompts.OpenFile(title, filter, defaultSuffix);
}

QString KeepingPrompts::PickFolder(const QString &title, const QString &start)
{
    Keep();
    return m_prompts.PickFolder(title, start);
}

FileChoice KeepingPrompts::SaveFile(
    const QString &title, const QString &filter, const QString &defaultSuffix)
{
    Keep();
    return m_prompts.SaveFile(title, filter, defaultSuffix);
}

void KeepingPrompts::ShowModal(QDialog &window)
{
    Keep();
    m_prompts.ShowModal(window);
}

} // namespace quorvane
