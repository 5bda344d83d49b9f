// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/main_menu.h"

#include "support/editor_text.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace quorvane {

namespace {

QMenu *AddMenu(QMainWindow &window, const char16_t *name, const QString &caption)
{
    QMenu *menu = window.menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromUtf16(name));
    menu->menuAction()->setObjectName(QString::fromUtf16(name));
    return menu;
}

QAction *AddItem(QMenu &menu, const char16_t *name, const QString &caption)
{
    QAction *item = menu.addAction(caption);
    item->setObjectName(QString::fromUtf16(name));
    return item;
}

void AddSeparator(QMenu &menu, const char16_t *name)
{
    menu.addSeparator()->setObjectName(QString::fromUtf16(name));
}

// The platform's standard keys for the item; where the platform has none (Save as and Quit on
// some), the key most programs use.
QAction *AddItem(QMenu &menu, const char16_t *name, const QString &caption,
    QKeySequence::StandardKey key, const QKeySequence &otherwise = {})
{
    QAction *item = AddItem(menu, name, caption);
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    item->setShortcuts(keys.isEmpty() && !otherwise.isEmpty() ? QList { otherwise } : keys);
    return item;
}

// Redo takes Ctrl+Y beside the platform's own keys, as users of either habit expect.
QList<QKeySequence> RedoKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &key :
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) })
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

// An item of the record's own: Ctrl+Shift and the letter, which the boxes leave alone (their Ctrl
// and the letter cut, copy and paste text).
QAction *AddItem(QMenu &menu, const char16_t *name, const QString &caption, Qt::Key letter)
{
    QAction *item = AddItem(menu, name, caption);
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | letter));
    return item;
}

// A game file has the number of records its type declares, so adding and removing stay greyed.
void AddFixedRecordItems(QMenu &edit)
{
    const QString why = EditorText::tr(
        "A game file has the number of records its file type declares: records can be neither "
        "added nor removed.");
    for (QAction *item : { AddItem(edit, u"mnuadd", EditorText::tr("Add record(s)")),
             AddItem(edit, u"mnuremove", EditorText::tr("Remove record(s)")) }) {
        item->setEnabled(false);
        item->setToolTip(why);
    }
    edit.setToolTipsVisible(true);
}

// An item of the history's own, which names the step it would take back or make again after its
// caption and is there while there is one.
QAction *AddHistoryItem(QMenu &menu, const char16_t *name, QAction *item)
{
    item->setObjectName(QString::fromUtf16(name));
    menu.addAction(item);
    return item;
}

// The Edit menu works while a document is open.
void AddEditMenu(QMainWindow &window, MainMenu &menu, QUndoStack &history)
{
    QMenu *edit = AddMenu(window, u"mnuedit", EditorText::tr("Edit"));
    menu.Edit = edit;
    menu.Undo
        = AddHistoryItem(*edit, u"mnuundo", history.createUndoAction(edit, EditorText::tr("Undo")));
    menu.Undo->setShortcuts(QKeySequence::Undo);
    menu.Redo
        = AddHistoryItem(*edit, u"mnuredo", history.createRedoAction(edit, EditorText::tr("Redo")));
    menu.Redo->setShortcuts(RedoKeys());
    AddSeparator(*edit, u"mnus8");
    menu.Changes = AddItem(*edit, u"mnuchanges", EditorText::tr("Changes made..."), Qt::Key_H);
    AddSeparator(*edit, u"mnus4");
    menu.Cut = AddItem(*edit, u"mnucut", EditorText::tr("Cut record"), Qt::Key_X);
    menu.Copy = AddItem(*edit, u"mnucopy", EditorText::tr("Copy record"), Qt::Key_C);
    menu.Paste = AddItem(*edit, u"mnupaste", EditorText::tr("Paste record"), Qt::Key_V);
    AddSeparator(*edit, u"mnus5");
    AddFixedRecordItems(*edit);
    AddSeparator(*edit, u"mnus6");
    menu.Find
        = AddItem(*edit, u"mnufind", EditorText::tr("Find (and replace)..."), QKeySequence::Find);
    menu.FindNext
        = AddItem(*edit, u"mnufindnext", EditorText::tr("Find next"), QKeySequence::FindNext);
    menu.FindPrevious = AddItem(
        *edit, u"mnufindprev", EditorText::tr("Find previous"), QKeySequence::FindPrevious);
    AddSeparator(*edit, u"mnus9");
    menu.NextRecord = AddItem(*edit, u"mnunextrecord", EditorText::tr("Next record"));
    menu.NextRecord->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    menu.PreviousRecord = AddItem(*edit, u"mnuprevrecord", EditorText::tr("Previous record"));
    menu.PreviousRecord->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    for (QAction *item : DocumentItems(menu))
        item->setEnabled(false);
    edit->setEnabled(false);
    edit->menuAction()->setEnabled(false);
}

} // namespace

QList<QAction *> DocumentItems(const MainMenu &menu)
{
    return { menu.Changes, menu.Find, menu.FindNext, menu.FindPrevious, menu.NextRecord,
        menu.PreviousRecord };
}

MainMenu BuildMainMenu(
    QMainWindow &window, const DataFolders &folders, Prompts &prompts, QUndoStack &history)
{
    MainMenu menu;
    QMenu *file = AddMenu(window, u"mnufile", EditorText::tr("File"));
    menu.NewDocument = AddItem(*file, u"mnunew", EditorText::tr("New..."), QKeySequence::New);
    AddSeparator(*file, u"mnus1");
    menu.Open = AddItem(*file, u"mnuopen", EditorText::tr("Open..."), QKeySequence::Open);
    menu.Close = AddItem(*file, u"mnuclose", EditorText::tr("Close"), QKeySequence::Close);
    AddSeparator(*file, u"mnus2");
    menu.Save = AddItem(*file, u"mnusave", EditorText::tr("Save"), QKeySequence::Save);
    menu.SaveAs = AddItem(*file, u"mnusaveas", EditorText::tr("Save as..."), QKeySequence::SaveAs,
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    AddSeparator(*file, u"mnus3");
    menu.Quit = AddItem(*file, u"mnuquit", EditorText::tr("Quit"), QKeySequence::Quit,
        QKeySequence(Qt::CTRL | Qt::Key_Q));
    menu.Close->setEnabled(false);
    menu.Save->setEnabled(false);
    menu.SaveAs->setEnabled(false);

    AddEditMenu(window, menu, history);

    menu.Settings = AddOptionsMenu(*window.menuBar(), folders, prompts, menu.Charsets);

    QMenu *help = AddMenu(window, u"mnuhelp", EditorText::tr("Help"));
    menu.Readme = AddItem(*help, u"mnureadme", EditorText::tr("Readme.txt"));
    menu.Markup = AddItem(*help, u"mnumarkup", EditorText::tr("Markup symbols..."));
    AddSeparator(*help, u"mnus7");
    menu.About = AddItem(*help, u"mnuabout", EditorText::tr("About..."));
    return menu;
}

} // namespace quorvane
