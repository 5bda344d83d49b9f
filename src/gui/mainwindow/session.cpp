#include "mainwindow/session.h"

namespace quorvane {

Session::Session(const Catalogue &catalogue, Prompts &prompts, IdentifyDialog &identify)
    : catalogue(catalogue)
    , prompts(prompts)
    , identify(identify)
{
}

QString ProgramTitle() { return QStringLiteral("Quorvane"); }

void Session::SetChanged(bool changed) { m_changed = changed; }

} // namespace quorvane
