// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QDialog;

namespace quorvane {

enum class PromptIcon { Critical, Exclamation, Information };
enum class PromptButtons { Ok, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Yes, No, Cancel };

// What a file dialog returned: the full path and the file title (name without folder); both empty
// when the user cancelled.
struct FileChoice
{
    QString Path;
    QString Title;
};

// Every message box and file dialog of the editor goes through this, so tests can script the
// answers and check what was asked.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // A message box; detail, when given, is shown as the box's informative text.
    virtual PromptAnswer Ask(const QString &title, const QString &text, PromptIcon icon,
        PromptButtons buttons, const QString &detail = {})
        = 0;
    // A message box with buttons of the given texts, the first the default one: the index of the
    // button pressed, escapeButton when the box is closed without one.
    virtual int Choose(const QString &title, const QString &text, PromptIcon icon,
        const QStringList &buttons, int escapeButton)
        = 0;
    // The Open dialog: the file must exist. Both dialogs add defaultSuffix to a name typed without
    // one.
    virtual FileChoice OpenFile(
        const QString &title, const QString &filter, const QString &defaultSuffix)
        = 0;
    // The Save dialog: asks before replacing an existing file.
    virtual FileChoice SaveFile(
        const QString &title, const QString &filter, const QString &defaultSuffix)
        = 0;
    // The folder dialog, starting at start: the folder chosen, "" when the user cancelled.
    virtual QString PickFolder(const QString &title, const QString &start) = 0;
    // Shows a window modally and returns when it is hidden or closed.
    virtual void ShowModal(QDialog &window) = 0;
};

} // namespace quorvane
