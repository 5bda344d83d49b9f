#pragma once

#include "support/prompts.h"

#include <QString>

#include <functional>

#include <vector>

namespace quorvane {

class Dice;

// Prompts that answer anything, as a user might: every question with one of its buttons, the Open
// dialog with a file of the folder or Cancel, the Save dialog with a file of the folder, a new
// name in it or Cancel. Windows are shown modally as the editor shows them, for the random events
// to drive. The answers to the line-break questions are kept for the check of the saved file.
class RandomPrompts : public Prompts
{
public:
    // Told every question and dialog with its answer, for the log of a finding.
    using Announcer = std::function<void(const QString &)>;

    RandomPrompts(Dice &dice, const QString &folder, Announcer announce);

    // The answers to the line-break questions since the last ForgetAnswers, in order.
    const std::vector<bool> &LineBreakAnswers() const { return m_lineBreakAnswers; }
    void ForgetAnswers() { m_lineBreakAnswers.clear(); }
    // Every question and dialog so far.
    int Calls() const { return m_calls; }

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
    // A file of the folder, or none when it holds no file.
    QString ExistingFile();
    // A name for a new file: words, characters of any kind, sometimes long, with or without a
    // suffix; the Save dialog adds defaultSuffix to a name typed without one.
    QString NewFileName(const QString &defaultSuffix);
    // The dialog's answer, told to the announcer: the file at path, or Cancel when it is "".
    FileChoice Answered(const QString &dialog, const QString &path);

    Dice &m_dice;
    QString m_folder;
    Announcer m_announce;
    std::vector<bool> m_lineBreakAnswers;
    int m_calls = 0;
};

} // namespace quorvane
