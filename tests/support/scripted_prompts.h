// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/prompts.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace quorvane {

// Prompts for tests: each call must match the next queued expectation (kind, title, text, icon,
// buttons, filter) and gets its answer; any other call records a test failure and answers Cancel,
// so a missed or extra prompt fails the test instead of hanging it.
class ScriptedPrompts : public Prompts
{
public:
    void ExpectAsk(const QString &title, const QString &text, PromptIcon icon,
        PromptButtons buttons, PromptAnswer answer);
    // A Choose with these buttons, answered by pressing button answer (an index).
    void ExpectChoose(const QString &title, const QString &text, PromptIcon icon,
        const QStringList &buttons, int answer);
    void ExpectOpenFile(const QString &title, const FileChoice &choice, const QString &filter = {});
    void ExpectSaveFile(const QString &title, const FileChoice &choice, const QString &filter = {});
    // The folder dialog with this title, answered with folder ("" for Cancel).
    void ExpectPickFolder(const QString &title, const QString &folder);
    // The window with this objectName is shown; act runs on it (e.g. clicks Ok) instead of a modal
    // loop.
    void ExpectShowModal(const QString &objectName, std::function<void(QDialog &)> act);

    // Fails the current test when expected calls are left; true when all were consumed.
    bool VerifyAllConsumed();
    // Every call made so far, one line each, for messages and checks of the whole dialogue.
    const QStringList &Calls() const { return m_calls; }
    // The detail text of the last Ask.
    const QString &LastDetail() const { return m_lastDetail; }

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
    enum class Kind { Ask, OpenFile, SaveFile, ShowModal, Choose, PickFolder };
    struct Expectation
    {
        ScriptedPrompts::Kind Kind = ScriptedPrompts::Kind::Ask;
        QString Title;
        QString Text;
        PromptIcon Icon = PromptIcon::Information;
        PromptButtons Buttons = PromptButtons::Ok;
        PromptAnswer Answer = PromptAnswer::Cancel;
        QStringList Choices;
        int Button = -1;
        FileChoice Choice;
        QString Filter;
        std::function<void(QDialog &)> Act;
    };

    void ExpectFileDialog(
        Kind kind, const QString &title, const FileChoice &choice, const QString &filter);
    // The next expectation's choice when it is this dialog with this title and filter.
    FileChoice AnswerFileDialog(
        Kind kind, const QString &title, const QString &filter, const QString &defaultSuffix);
    // Takes the next expectation if it is of this kind with this title; otherwise records a
    // failure.
    bool TakeNext(Kind kind, const QString &title, const QString &call, Expectation &taken);
    void Fail(const QString &why);

    std::deque<Expectation> m_expected;
    QStringList m_calls;
    QString m_lastDetail;
};

} // namespace quorvane
