#include "mainwindow/main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace quorvane {

namespace {

QMenu *AddMenu(QMainWindow &window, const char16_t *name, const char16_t *caption)
{
    QMenu *menu = window.menuBar()->addMenu(QString::fromUtf16(caption));
    menu->setObjectName(QString::fromUtf16(name));
    menu->menuAction()->setObjectName(QString::fromUtf16(name));
    return menu;
}

QAction *AddItem(QMenu &menu, const char16_t *name, const char16_t *caption)
{
    QAction *item = menu.addAction(QString::fromUtf16(caption));
    item->setObjectName(QString::fromUtf16(name));
    return item;
}

void AddSeparator(QMenu &menu, const char16_t *name)
{
    menu.addSeparator()->setObjectName(QString::fromUtf16(name));
}

// The platform's standard keys for the item; where the platform has none (Save as and Quit on
// some), the key most programs use.
QAction *AddItem(QMenu &menu, const char16_t *name, const char16_t *caption,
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

// A game file has the number of records its type declares, so adding and removing stay greyed.
void AddFixedRecordItems(QMenu &edit)
{
    const QString why = QStringLiteral(
        "A game file has the number of records its file type declares: records can be neither "
        "added nor removed.");
    for (QAction *item : { AddItem(edit, u"mnuadd", u"Add record(s)"),
             AddItem(edit, u"mnuremove", u"Remove record(s)") }) {
        item->setEnabled(false);
        item->setToolTip(why);
    }
    edit.setToolTipsVisible(true);
}

// The Edit menu works while a document is open.
void AddEditMenu(QMainWindow &window, MainMenu &menu)
{
    QMenu *edit = AddMenu(window, u"mnuedit", u"Edit");
    menu.edit = edit;
    menu.undo = AddItem(*edit, u"mnuundo", u"Undo", QKeySequence::Undo);
    menu.redo = AddItem(*edit, u"mnuredo", u"Redo");
    menu.redo->setShortcuts(RedoKeys());
    AddSeparator(*edit, u"mnus8");
    menu.changes = AddItem(*edit, u"mnuchanges", u"Changes made...");
    AddSeparator(*edit, u"mnus4");
    menu.cut = AddItem(*edit, u"mnucut", u"Cut record");
    menu.copy = AddItem(*edit, u"mnucopy", u"Copy record");
    menu.paste = AddItem(*edit, u"mnupaste", u"Paste record");
    AddSeparator(*edit, u"mnus5");
    AddFixedRecordItems(*edit);
    AddSeparator(*edit, u"mnus6");
    menu.find = AddItem(*edit, u"mnufind", u"Find (and replace)...", QKeySequence::Find);
    menu.findNext = AddItem(*edit, u"mnufindnext", u"Find next", QKeySequence::FindNext);
    for (QAction *item : { menu.undo, menu.redo, menu.changes, menu.find, menu.findNext })
        item->setEnabled(false);
    edit->setEnabled(false);
    edit->menuAction()->setEnabled(false);
}

} // namespace

MainMenu BuildMainMenu(QMainWindow &window, const DataFolders &folders, Prompts &prompts)
{
    MainMenu menu;
    QMenu *file = AddMenu(window, u"mnufile", u"File");
    menu.newDocument = AddItem(*file, u"mnunew", u"New...", QKeySequence::New);
    AddSeparator(*file, u"mnus1");
    menu.open = AddItem(*file, u"mnuopen", u"Open...", QKeySequence::Open);
    menu.close = AddItem(*file, u"mnuclose", u"Close", QKeySequence::Close);
    AddSeparator(*file, u"mnus2");
    menu.save = AddItem(*file, u"mnusave", u"Save", QKeySequence::Save);
    menu.saveAs = AddItem(*file, u"mnusaveas", u"Save as...", QKeySequence::SaveAs,
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    AddSeparator(*file, u"mnus3");
    menu.quit = AddItem(
        *file, u"mnuquit", u"Quit", QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    menu.close->setEnabled(false);
    menu.save->setEnabled(false);
    menu.saveAs->setEnabled(false);

    AddEditMenu(window, menu);

    menu.settings = AddOptionsMenu(*window.menuBar(), folders, prompts, menu.charsets);

    QMenu *help = AddMenu(window, u"mnuhelp", u"Help");
    menu.readme = AddItem(*help, u"mnureadme", u"Readme.txt");
    menu.markup = AddItem(*help, u"mnumarkup", u"Markup symbols...");
    AddSeparator(*help, u"mnus7");
    menu.about = AddItem(*help, u"mnuabout", u"About...");
    return menu;
}

} // namespace quorvane
