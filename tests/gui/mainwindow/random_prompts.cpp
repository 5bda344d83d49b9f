/*
 * Answers the editor's questions and file dialogs at once, without showing them, by rolling the
 * Dice that the round also uses for its actions. One more or one fewer roll here therefore shifts
 * every later choice, and an old seed no longer replays the same round. Answers go to the
 * announcer before they are returned, so the log has them ahead of what the editor does with them.
 * Windows passed to ShowModal are the exception: they really open and wait for input from
 * elsewhere.
 */
#include "random_prompts.h"

#include "dice.h"
#include "document/write_questions.h"
#include "plausible_text.h"
#include "support/qt_code_page.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>

namespace quorvane {

namespace {

// Indexed by the roll in Ask, so the order must match the weights there.
constexpr PromptAnswer kYesNoCancel[]
    = { PromptAnswer::Yes, PromptAnswer::No, PromptAnswer::Cancel };

} // namespace

QString AnswerName(PromptAnswer answer)
{
    switch (answer) {
    case PromptAnswer::Yes:
        return QStringLiteral("Yes");
    case PromptAnswer::No:
        return QStringLiteral("No");
    case PromptAnswer::Cancel:
        return QStringLiteral("Cancel");
    case PromptAnswer::Ok:
        break;
    }
    return QStringLiteral("Ok");
}

RandomPrompts::RandomPrompts(Dice &dice, const QString &folder, Announcer announce)
    : m_dice(dice)
    , m_folder(folder)
    , m_announce(std::move(announce))
{
}

PromptAnswer RandomPrompts::Ask(
    const QString &title, const QString &text, PromptIcon, PromptButtons buttons, const QString &)
{
    ++m_calls;
    PromptAnswer answer = PromptAnswer::Ok;
    switch (buttons) {
    case PromptButtons::Ok:
        break;
    case PromptButtons::YesNo:
        answer = m_dice.Chance(0.5) ? PromptAnswer::Yes : PromptAnswer::No;
        break;
    case PromptButtons::YesNoCancel:
        // The weights add up to 10: Yes comes half the time, No 30% and Cancel 20%.
        answer = kYesNoCancel[m_dice.Weighted({ 5, 3, 2 })];
        break;
    }
    // The question is known by its title alone. Cancel is kept as false, just like No.
    if (title == CodePageToQString(kLineBreakTitle))
        m_lineBreakAnswers.push_back(answer == PromptAnswer::Yes);
    m_announce(QStringLiteral("asked \"") + title + QStringLiteral("\" (") + text.left(60)
        + QStringLiteral("): ") + AnswerName(answer));
    return answer;
}

int RandomPrompts::Choose(
    const QString &title, const QString &text, PromptIcon, const QStringList &buttons, int)
{
    ++m_calls;
    // The result is an index into buttons, not a PromptAnswer.
    const int answer = m_dice.Below(static_cast<int>(buttons.size()));
    m_announce(QStringLiteral("asked \"") + title + QStringLiteral("\" (") + text.left(60)
        + QStringLiteral("): ") + buttons.value(answer));
    return answer;
}

FileChoice RandomPrompts::OpenFile(const QString &, const QString &, const QString &)
{
    ++m_calls;
    // Cancel comes in 15% of calls, and also when the folder holds no file.
    return Answered(QStringLiteral("Open"), m_dice.Chance(0.15) ? QString() : ExistingFile());
}

FileChoice RandomPrompts::SaveFile(const QString &, const QString &, const QString &defaultSuffix)
{
    ++m_calls;
    switch (m_dice.Weighted({ 15, 35, 50 })) {
    case 0:
        return Answered(QStringLiteral("Save"), {});
    case 1:
        // The dialog asked before replacing it, and the user said yes.
        return Answered(QStringLiteral("Save"), ExistingFile());
    default:
        // The name need not be new: "items" with ".edt" gives items.edt, which the round writes at
        // its start.
        return Answered(
            QStringLiteral("Save"), m_folder + QLatin1Char('/') + NewFileName(defaultSuffix));
    }
}

// The folder of the round, which holds no game, or Cancel.
QString RandomPrompts::PickFolder(const QString &, const QString &)
{
    ++m_calls;
    const QString folder = m_dice.Chance(0.5) ? m_folder : QString();
    m_announce(
        QStringLiteral("Folder dialog: ") + (folder.isEmpty() ? QStringLiteral("Cancel") : folder));
    return folder;
}

void RandomPrompts::ShowModal(QDialog &window)
{
    ++m_calls;
    m_announce(QStringLiteral("shows ") + window.objectName());
    // Blocks until the window closes. The round's next step is already queued and runs inside this
    // nested loop, which is how the window gets its input.
    window.exec();
}

FileChoice RandomPrompts::Answered(const QString &dialog, const QString &path)
{
    m_announce(dialog + QStringLiteral(" dialog: ")
        + (path.isEmpty() ? QStringLiteral("Cancel") : QFileInfo(path).fileName()));
    if (path.isEmpty())
        return {};
    return { path, QFileInfo(path).fileName() };
}

QString RandomPrompts::ExistingFile()
{
    // Sorting by name makes a roll pick the same file on replay, whatever order the file system
    // lists them in.
    const QStringList files = QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    if (files.isEmpty())
        return {};
    return m_folder + QLatin1Char('/') + files.at(m_dice.Below(static_cast<int>(files.size())));
}

QString RandomPrompts::NewFileName(const QString &defaultSuffix)
{
    static const std::vector<QString> words { QStringLiteral("items"), QStringLiteral("quote"),
        QStringLiteral("quote042"), QStringLiteral("oldtype"), QStringLiteral("Layout"),
        QStringLiteral("new"), QStringLiteral("Übersetzung"), QStringLiteral("Файл") };
    QString name = m_dice.Pick(words);
    if (m_dice.Chance(0.5))
        name += PlausibleText(m_dice, 6);
    // Ten repeats already turn "quote042" into 80 characters, before the suffix.
    if (m_dice.Chance(0.05))
        name = name.repeated(m_dice.Between(10, 40));
    // A slash would make the path lead into a subfolder instead of naming a file directly in the
    // folder.
    name.remove(QLatin1Char('/'));
    name.remove(QChar(u'\0'));
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        name = QStringLiteral("unnamed");
    switch (m_dice.Weighted({ 60, 10, 20, 10 })) {
    case 0:
        return name + QStringLiteral(".edt");
    case 1:
        return name + QStringLiteral(".EDT");
    case 2:
        // "items" gets the default suffix, while "items.a" already has one and stays as it is.
        return QFileInfo(name).suffix().isEmpty() ? name + QLatin1Char('.') + defaultSuffix : name;
    default:
        return name + QStringLiteral(".txt");
    }
}

} // namespace quorvane
