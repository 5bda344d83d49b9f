#include "support/scripted_prompts.h"

#include <QDialog>
#include <QTest>

// Scripted prompts: every question is checked against the expected one, in order.

namespace quorvane {

namespace {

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
    expected.kind = Kind::Ask;
    expected.title = title;
    expected.text = text;
    expected.icon = icon;
    expected.buttons = buttons;
    expected.answer = answer;
    m_expected.push_back(std::move(expected));
}

void ScriptedPrompts::ExpectChoose(const QString &title, const QString &text, PromptIcon icon,
    const QStringList &buttons, int answer)
{
    Expectation expected;
    expected.kind = Kind::Choose;
    expected.title = title;
    expected.text = text;
    expected.icon = icon;
    expected.choices = buttons;
    expected.button = answer;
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

void ScriptedPrompts::ExpectFileDialog(
    Kind kind, const QString &title, const FileChoice &choice, const QString &filter)
{
    Expectation expected;
    expected.kind = kind;
    expected.title = title;
    expected.choice = choice;
    expected.filter = filter;
    m_expected.push_back(std::move(expected));
}

void ScriptedPrompts::ExpectPickFolder(const QString &title, const QString &folder)
{
    Expectation expected;
    expected.kind = Kind::PickFolder;
    expected.title = title;
    expected.choice.path = folder;
    m_expected.push_back(std::move(expected));
}

void ScriptedPrompts::ExpectShowModal(const QString &objectName, std::function<void(QDialog &)> act)
{
    Expectation expected;
    expected.kind = Kind::ShowModal;
    expected.title = objectName;
    expected.act = std::move(act);
    m_expected.push_back(std::move(expected));
}

bool ScriptedPrompts::VerifyAllConsumed()
{
    if (m_expected.empty())
        return true;
    const Expectation &next = m_expected.front();
    Fail(QString::number(m_expected.size()) + QStringLiteral(" expected call(s) not made, first: ")
        + Describe(KindName(static_cast<int>(next.kind)), next.title));
    return false;
}

PromptAnswer ScriptedPrompts::Ask(const QString &title, const QString &text, PromptIcon icon,
    PromptButtons buttons, const QString &detail)
{
    const QString call = Describe(QStringLiteral("Ask"), title,
        QLatin1Char('"') + text + QStringLiteral("\" ") + IconName(icon) + QLatin1Char(' ')
            + ButtonsName(buttons));
    m_lastDetail = detail;
    Expectation expected;
    if (!TakeNext(Kind::Ask, title, call, expected))
        return PromptAnswer::Cancel;
    if (expected.text != text || expected.icon != icon || expected.buttons != buttons) {
        Fail(QStringLiteral("expected Ask \"") + expected.text + QStringLiteral("\" ")
            + IconName(expected.icon) + QLatin1Char(' ') + ButtonsName(expected.buttons)
            + QStringLiteral(", got ") + call);
        return PromptAnswer::Cancel;
    }
    return expected.answer;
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
    if (expected.text != text || expected.icon != icon || expected.choices != buttons) {
        Fail(QStringLiteral("expected Choose \"") + expected.text + QStringLiteral("\" ")
            + IconName(expected.icon) + QLatin1Char(' ') + expected.choices.join(QLatin1Char('/'))
            + QStringLiteral(", got ") + call);
        return escapeButton;
    }
    return expected.button;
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
    if (!TakeNext(Kind::PickFolder, title, Describe(QStringLiteral("PickFolder"), title, start),
            expected))
        return {};
    return expected.choice.path;
}

FileChoice ScriptedPrompts::AnswerFileDialog(
    Kind kind, const QString &title, const QString &filter, const QString &defaultSuffix)
{
    const QString call = Describe(
        KindName(static_cast<int>(kind)), title, filter + QLatin1Char(' ') + defaultSuffix);
    Expectation expected;
    if (!TakeNext(kind, title, call, expected))
        return {};
    if (!expected.filter.isEmpty() && expected.filter != filter) {
        Fail(QStringLiteral("expected filter ") + expected.filter + QStringLiteral(", got ")
            + filter);
        return {};
    }
    return expected.choice;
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
    if (expected.act)
        expected.act(window);
    if (window.isVisible()) {
        Fail(QStringLiteral("window ") + window.objectName() + QStringLiteral(" still shown"));
        window.hide();
    }
}

bool ScriptedPrompts::TakeNext(
    Kind kind, const QString &title, const QString &call, Expectation &taken)
{
    m_calls.append(call);
    if (m_expected.empty()) {
        Fail(QStringLiteral("unexpected call ") + call);
        return false;
    }
    if (m_expected.front().kind != kind || m_expected.front().title != title) {
        Fail(QStringLiteral("expected ")
            + Describe(
                KindName(static_cast<int>(m_expected.front().kind)), m_expected.front().title)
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
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
}

} // namespace quorvane
