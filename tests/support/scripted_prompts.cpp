// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_prompts.h"

#include <QDialog>
#include <QTest>

// Scripted prompts: every question is checked against the expected one, in order.

namespace quorvane {

namespace {

// Plays the user's part in tests by answering prompts from a queue. The Expect methods append to
// m_expected; the prompt methods describe their call in one line, and TakeNext logs it and
// compares kind and title with the front of the queue. Text, icon, buttons and filter are compared
// afterwards by the method that took the expectation. Mismatches go through Fail, which records a
// QTest failure and returns, so the prompt methods still need a fallback answer. VerifyAllConsumed
// belongs at the end of a test, to report prompts that were never made.
QString IconName(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Critical:
        return QStringLiteral("Critical");
    case PromptIcon::Exclamation:
        return QStringLiteral("Exclamation");
    case PromptIcon::Information:
        break;
    }
    return QStringLiteral("Information");
}

QString ButtonsName(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::YesNo:
        return QStringLiteral("YesNo");
    case PromptButtons::YesNoCancel:
        return QStringLiteral("YesNoCancel");
    case PromptButtons::Ok:
        break;
    }
    return QStringLiteral("Ok");
}

// The names stand in the order of the Kind enumerators, whose values serve as the index: ShowModal
// is 3 and gives the fourth name. A new enumerator needs its name at the same place, as value()
// gives an empty string for an index outside the list.
QString KindName(int kind)
{
    static const QStringList names { QStringLiteral("Ask"), QStringLiteral("OpenFile"),
        QStringLiteral("SaveFile"), QStringLiteral("ShowModal"), QStringLiteral("Choose"),
        QStringLiteral("PickFolder") };
    return names.value(kind);
}

QString Describe(const QString &kind, const QString &title, const QString &rest = {})
{
    return kind + QStringLiteral(" \"") + title + QLatin1Char('"')
        + (rest.isEmpty() ? QString() : QLatin1Char(' ') + rest);
}

} // namespace

void ScriptedPrompts::ExpectAsk(const QString &title, const QString &text, PromptIcon icon,
    PromptButtons buttons, PromptAnswer answer)
{
    Expectation expected;
    expected.Kind = Kind::Ask;
    expected.Title = title;
    expected.Text = text;
    expected.Icon = icon;
    expected.Buttons = buttons;
    expected.Answer = answer;
    m_expected.push_back(std::move(expected));
}

// The answer is stored unchecked, so an index outside buttons would reach the caller of Choose as
// it is.
void ScriptedPrompts::ExpectChoose(const QString &title, const QString &text, PromptIcon icon,
    const QStringList &buttons, int answer)
{
    Expectation expected;
    expected.Kind = Kind::Choose;
    expected.Title = title;
    expected.Text = text;
    expected.Icon = icon;
    expected.Choices = buttons;
    expected.Button = answer;
    m_expected.push_back(std::move(expected));
}

void ScriptedPrompts::ExpectOpenFile(
    const QString &title, const FileChoice &choice, const QString &filter)
{
    ExpectFileDialog(Kind::OpenFile, title, choice, filter);
}

void ScriptedPrompts::ExpectSaveFile(
    const QString &title, const FileChoice &choice, const QString &filter)
{
    ExpectFileDialog(Kind::SaveFile, title, choice, filter);
}

// An empty filter means that AnswerFileDialog accepts whichever filter the call brings.
void ScriptedPrompts::ExpectFileDialog(
    Kind kind, const QString &title, const FileChoice &choice, const QString &filter)
{
    Expectation expected;
    expected.Kind = kind;
    expected.Title = title;
    expected.Choice = choice;
    expected.Filter = filter;
    m_expected.push_back(std::move(expected));
}

void ScriptedPrompts::ExpectPickFolder(const QString &title, const QString &folder)
{
    Expectation expected;
    expected.Kind = Kind::PickFolder;
    expected.Title = title;
    expected.Choice.Path = folder;
    m_expected.push_back(std::move(expected));
}

void ScriptedPrompts::ExpectShowModal(const QString &objectName, std::function<void(QDialog &)> act)
{
    Expectation expected;
    expected.Kind = Kind::ShowModal;
    // The object name takes the place of a title, so TakeNext can compare windows and prompts in
    // the same way.
    expected.Title = objectName;
    expected.Act = std::move(act);
    m_expected.push_back(std::move(expected));
}

// Only the first leftover is described, after the count of them. The queue is not emptied, so a
// second call fails again.
bool ScriptedPrompts::VerifyAllConsumed()
{
    if (m_expected.empty())
        return true;
    const Expectation &next = m_expected.front();
    Fail(QString::number(m_expected.size()) + QStringLiteral(" expected call(s) not made, first: ")
        + Describe(KindName(static_cast<int>(next.Kind)), next.Title));
    return false;
}

PromptAnswer ScriptedPrompts::Ask(const QString &title, const QString &text, PromptIcon icon,
    PromptButtons buttons, const QString &detail)
{
    const QString call = Describe(QStringLiteral("Ask"), title,
        QLatin1Char('"') + text + QStringLiteral("\" ") + IconName(icon) + QLatin1Char(' ')
            + ButtonsName(buttons));
    // Kept before the match, so LastDetail() also covers an Ask that fails. The detail is not
    // compared with anything.
    m_lastDetail = detail;
    Expectation expected;
    if (!TakeNext(Kind::Ask, title, call, expected))
        return PromptAnswer::Cancel;
    // The expectation has already left the queue here, so a mismatch uses it up and the next
    // prompt is checked against the one after it.
    if (expected.Text != text || expected.Icon != icon || expected.Buttons != buttons) {
        Fail(QStringLiteral("expected Ask \"") + expected.Text + QStringLiteral("\" ")
            + IconName(expected.Icon) + QLatin1Char(' ') + ButtonsName(expected.Buttons)
            + QStringLiteral(", got ") + call);
        return PromptAnswer::Cancel;
    }
    return expected.Answer;
}

int ScriptedPrompts::Choose(const QString &title, const QString &text, PromptIcon icon,
    const QStringList &buttons, int escapeButton)
{
    const QString call = Describe(QStringLiteral("Choose"), title,
        QLatin1Char('"') + text + QStringLiteral("\" ") + IconName(icon) + QLatin1Char(' ')
            + buttons.join(QLatin1Char('/')));
    Expectation expected;
    if (!TakeNext(Kind::Choose, title, call, expected))
        return escapeButton;
    if (expected.Text != text || expected.Icon != icon || expected.Choices != buttons) {
        Fail(QStringLiteral("expected Choose \"") + expected.Text + QStringLiteral("\" ")
            + IconName(expected.Icon) + QLatin1Char(' ') + expected.Choices.join(QLatin1Char('/'))
            + QStringLiteral(", got ") + call);
        return escapeButton;
    }
    return expected.Button;
}

FileChoice ScriptedPrompts::OpenFile(
    const QString &title, const QString &filter, const QString &defaultSuffix)
{
    return AnswerFileDialog(Kind::OpenFile, title, filter, defaultSuffix);
}

FileChoice ScriptedPrompts::SaveFile(
    const QString &title, const QString &filter, const QString &defaultSuffix)
{
    return AnswerFileDialog(Kind::SaveFile, title, filter, defaultSuffix);
}

QString ScriptedPrompts::PickFolder(const QString &title, const QString &start)
{
    Expectation expected;
    // The start folder goes into the recorded call but is not compared. A failed match returns an
    // empty path, which looks like Cancel to the caller.
    if (!TakeNext(Kind::PickFolder, title, Describe(QStringLiteral("PickFolder"), title, start),
            expected))
        return {};
    return expected.Choice.Path;
}

FileChoice ScriptedPrompts::AnswerFileDialog(
    Kind kind, const QString &title, const QString &filter, const QString &defaultSuffix)
{
    // The default suffix appears in the recorded call only; a wrong one does not fail the test by
    // itself.
    const QString call = Describe(
        KindName(static_cast<int>(kind)), title, filter + QLatin1Char(' ') + defaultSuffix);
    Expectation expected;
    if (!TakeNext(kind, title, call, expected))
        return {};
    if (!expected.Filter.isEmpty() && expected.Filter != filter) {
        Fail(QStringLiteral("expected filter ") + expected.Filter + QStringLiteral(", got ")
            + filter);
        return {};
    }
    return expected.Choice;
}

// The window is shown without a modal loop and the test's action runs on it; the action must hide
// or close it, as the user would.
void ScriptedPrompts::ShowModal(QDialog &window)
{
    Expectation expected;
    if (!TakeNext(Kind::ShowModal, window.objectName(),
            Describe(QStringLiteral("ShowModal"), window.objectName()), expected))
        return;
    window.show();
    if (expected.Act)
        expected.Act(window);
    // An action that leaves the window open, or a missing one, is a failure; the window is then
    // hidden so that it does not stay on screen for later steps.
    if (window.isVisible()) {
        Fail(QStringLiteral("window ") + window.objectName() + QStringLiteral(" still shown"));
        window.hide();
    }
}

bool ScriptedPrompts::TakeNext(
    Kind kind, const QString &title, const QString &call, Expectation &taken)
{
    // Recorded before the checks, so Calls() also holds prompts that were not expected.
    m_calls.append(call);
    if (m_expected.empty()) {
        Fail(QStringLiteral("unexpected call ") + call);
        return false;
    }
    // A wrong kind or title uses up the front expectation too. With Ask "A" and Ask "B" queued, a
    // call of Ask "B" fails and drops "A"; the next call is then checked against "B".
    if (m_expected.front().Kind != kind || m_expected.front().Title != title) {
        Fail(QStringLiteral("expected ")
            + Describe(
                KindName(static_cast<int>(m_expected.front().Kind)), m_expected.front().Title)
            + QStringLiteral(", got ") + call);
        m_expected.pop_front();
        return false;
    }
    taken = std::move(m_expected.front());
    m_expected.pop_front();
    return true;
}

void ScriptedPrompts::Fail(const QString &why)
{
    // The failure is reported at this place in this file, not at the line of the test, so why has
    // to tell which prompt went wrong.
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
}

} // namespace quorvane
