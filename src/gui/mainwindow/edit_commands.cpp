#include "mainwindow/edit_commands.h"

#include "dialogs/changes_window.h"
#include "dialogs/find_dialog.h"
#include "editing/document_undo.h"
#include "editing/editing_view.h"
#include "editing/editor_document.h"
#include "editing/find_replace.h"
#include "editing/record_clipboard.h"
#include "editing/record_navigation.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/record_editor.h"
#include "mainwindow/session.h"
#include "support/editor_text.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace quorvane {

EditCommands::EditCommands(
    Session &session, RecordEditor &editor, const MainMenu &menu, QMainWindow &window)
    : QObject(&window)
    , m_session(session)
    , m_menu(menu)
    , m_window(window)
{
    ConnectHistory();
    ConnectRecordItems();
    ConnectFind();
    AddWindowKeys();
    connect(&editor, &RecordEditor::shownRecordChanged, this, &EditCommands::FollowShownRecord);
    FollowShownRecord();
}

void EditCommands::FollowShownRecord()
{
    const bool record = m_session.document.IsRecord(m_session.view.ShownRecord());
    for (QAction *item : { m_menu.cut, m_menu.copy, m_menu.paste })
        item->setEnabled(record);
}

void EditCommands::ConnectHistory()
{
    // After the history's own connection, which has taken the step.
    connect(m_menu.undo, &QAction::triggered, this, [this] { ShowStepPlace(true); });
    connect(m_menu.redo, &QAction::triggered, this, [this] { ShowStepPlace(false); });
}

void EditCommands::ShowStepPlace(bool undone)
{
    const QUndoStack &history = m_session.document.History();
    const int step = undone ? history.index() : history.index() - 1;
    if (const auto *texts = dynamic_cast<const TextsCommand *>(history.command(step)))
        ShowChangePlace(m_session.view, texts->Place(undone));
}

void EditCommands::ConnectRecordItems()
{
    connect(m_menu.changes, &QAction::triggered, this,
        [this] { ShowChanges(m_session.document, m_session.view, m_session.prompts, &m_window); });
    connect(m_menu.cut, &QAction::triggered, this,
        [this] { CutRecord(m_session.document, m_session.view); });
    connect(m_menu.copy, &QAction::triggered, this,
        [this] { CopyRecord(m_session.document, m_session.view); });
    connect(m_menu.paste, &QAction::triggered, this,
        [this] { PasteRecord(m_session.document, m_session.view, m_session.prompts); });
}

void EditCommands::ConnectFind()
{
    connect(m_menu.find, &QAction::triggered, this, [this] { Find().Present(); });
    connect(m_menu.findNext, &QAction::triggered, this, [this] {
        if (Find().HasSearchText())
            FindFromWindow(false);
        else
            Find().Present();
    });
}

void EditCommands::AddWindowKeys()
{
    const auto add
        = [this](const char16_t *name, const QString &caption, const QList<QKeySequence> &keys) {
              auto *action = new QAction(caption, &m_window);
              action->setObjectName(QString::fromUtf16(name));
              action->setShortcuts(keys);
              m_window.addAction(action);
              return action;
          };
    QAction *previous = add(u"FindPrevious", EditorText::tr("Find previous"),
        QKeySequence::keyBindings(QKeySequence::FindPrevious));
    connect(previous, &QAction::triggered, this, [this] {
        // Like Find next, it needs the Edit menu's document.
        if (m_menu.edit->isEnabled() && Find().HasSearchText())
            FindFromWindow(true);
    });
    QAction *next = add(u"NextRecord", EditorText::tr("Next record"),
        { QKeySequence(Qt::CTRL | Qt::Key_PageDown) });
    connect(next, &QAction::triggered, this,
        [this] { StepRecord(m_session.document, m_session.view, 1); });
    QAction *back = add(u"PreviousRecord", EditorText::tr("Previous record"),
        { QKeySequence(Qt::CTRL | Qt::Key_PageUp) });
    connect(back, &QAction::triggered, this,
        [this] { StepRecord(m_session.document, m_session.view, -1); });
}

FindDialog &EditCommands::Find()
{
    if (m_find)
        return *m_find;
    m_find = new FindDialog(&m_window);
    connect(m_find, &FindDialog::findNext, this, [this] { FindFromWindow(false); });
    connect(m_find, &FindDialog::findPrevious, this, [this] { FindFromWindow(true); });
    connect(m_find, &FindDialog::replace, this, &EditCommands::ReplaceFromWindow);
    connect(m_find, &FindDialog::replaceAll, this, &EditCommands::ReplaceAllFromWindow);
    // F3, Shift+F3 and the history's keys work in the Find window too.
    m_find->addActions({ m_menu.findNext,
        m_window.findChild<QAction *>(QStringLiteral("FindPrevious")), m_menu.undo, m_menu.redo });
    return *m_find;
}

std::optional<SearchOptions> EditCommands::SearchFromWindow()
{
    FindDialog &find = Find();
    if (const QString refused = find.Unstorable(); !refused.isEmpty()) {
        find.ShowStatus(refused);
        return std::nullopt;
    }
    const EditorDocument &document = m_session.document;
    return find.Options(
        SearchField(document, m_session.view), document.Contents().CurrentType.charset);
}

void EditCommands::FindFromWindow(bool backward)
{
    if (const std::optional<SearchOptions> options = SearchFromWindow())
        Find().ShowStatus(FindMatch(m_session.document, m_session.view, *options, backward));
}

void EditCommands::ReplaceFromWindow()
{
    const std::optional<SearchOptions> options = SearchFromWindow();
    if (!options)
        return;
    if (const std::optional<QString> status = ReplaceMatch(m_session.document, m_session.view,
            m_session.prompts, *options, Find().Replacement(options->charset)))
        Find().ShowStatus(*status);
}

void EditCommands::ReplaceAllFromWindow()
{
    if (const std::optional<SearchOptions> options = SearchFromWindow())
        Find().ShowStatus(ReplaceAllMatches(
            m_session.document, m_session.prompts, *options, Find().Replacement(options->charset)));
}

} // namespace quorvane
