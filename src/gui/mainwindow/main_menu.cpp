#include "mainwindow/main_menu.h"

#include <QAction>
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

// The Edit menu's items have no function in this version; the menu stays greyed.
QMenu *AddEditMenu(QMainWindow &window)
{
    QMenu *edit = AddMenu(window, u"mnuedit", u"Edit");
    AddItem(*edit, u"mnuchanges", u"Changes made...");
    AddSeparator(*edit, u"mnus4");
    AddItem(*edit, u"mnucut", u"Cut record");
    AddItem(*edit, u"mnucopy", u"Copy record");
    AddItem(*edit, u"mnupaste", u"Paste record");
    AddSeparator(*edit, u"mnus5");
    AddItem(*edit, u"mnuadd", u"Add record(s)");
    AddItem(*edit, u"mnuremove", u"Remove record(s)");
    AddSeparator(*edit, u"mnus6");
    AddItem(*edit, u"mnufind", u"Find (and replace)...");
    AddItem(*edit, u"mnufindnext", u"Find next");
    edit->setEnabled(false);
    edit->menuAction()->setEnabled(false);
    return edit;
}

} // namespace

MainMenu BuildMainMenu(QMainWindow &window, const DataFolders &folders, Prompts &prompts)
{
    MainMenu menu;
    QMenu *file = AddMenu(window, u"mnufile", u"File");
    menu.newDocument = AddItem(*file, u"mnunew", u"New...");
    AddSeparator(*file, u"mnus1");
    menu.open = AddItem(*file, u"mnuopen", u"Open...");
    menu.close = AddItem(*file, u"mnuclose", u"Close");
    AddSeparator(*file, u"mnus2");
    menu.save = AddItem(*file, u"mnusave", u"Save");
    menu.saveAs = AddItem(*file, u"mnusaveas", u"Save as...");
    AddSeparator(*file, u"mnus3");
    menu.quit = AddItem(*file, u"mnuquit", u"Quit");
    menu.close->setEnabled(false);
    menu.save->setEnabled(false);
    menu.saveAs->setEnabled(false);

    menu.edit = AddEditMenu(window);

    menu.settings = AddOptionsMenu(*window.menuBar(), folders, prompts);

    QMenu *help = AddMenu(window, u"mnuhelp", u"Help");
    menu.readme = AddItem(*help, u"mnureadme", u"Readme.txt");
    menu.markup = AddItem(*help, u"mnumarkup", u"Markup symbols...");
    AddSeparator(*help, u"mnus7");
    menu.about = AddItem(*help, u"mnuabout", u"About...");
    return menu;
}

} // namespace quorvane
