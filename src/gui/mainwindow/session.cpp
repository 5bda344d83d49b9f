/*
 * Carries a change of the unsaved state to the history, the window and the onChanged listener, in
 * that order. The window and the listener may each be unset and are then passed over.
 */
#include "mainwindow/session.h"

#include "support/shown_caption.h"

#include <QMainWindow>

namespace quorvane {

Session::Session(const Catalogue &catalogue, Prompts &prompts, IdentifyDialog &identify)
    : catalogue(catalogue)
    , prompts(prompts)
    , identify(identify)
{
}

QString ProgramTitle() { return QStringLiteral("Quorvane"); }

QString UntitledName() { return QStringLiteral("Untitled"); }

void Session::SetChanged(bool changed)
{
    m_changed = changed;
    if (!changed)
        history.setClean();
    if (view.window) {
        view.window->setWindowModified(changed);
        // ShownCaption is given only the window, so the modified flag is set before it.
        view.window->setAccessibleName(ShownCaption(*view.window));
    }
    if (onChanged)
        onChanged(changed);
}

void Session::GiveUpEdits()
{
    if (onChanged)
        onChanged(false);
}

} // namespace quorvane
