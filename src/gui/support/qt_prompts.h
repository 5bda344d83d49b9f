#pragma once

#include "support/prompts.h"

namespace quorvane {

// Prompts shown with the real QMessageBox and QFileDialog.
class QtPrompts : public Prompts
{
public:
    PromptAnswer Ask(const QString &title, const QString &text, PromptIcon icon,
        PromptButtons buttons, const QString &detail = {}) override;
    int Choose(const QString &title, const QString &text, PromptIcon icon,
        const QStringList &buttons, int escapeButton) override;
    FileChoice OpenFile(
        const QString &title, const QString &filter, const QString &defaultSuffix) override;
    FileChoice SaveFile(
        const QString &title, const QString &filter, const QString &defaultSuffix) override;
    QString PickFolder(const QString &title, const QString &start) override;
    void ShowModal(QDialog &window) override;
};

// A filter list in the common-dialog form "EDT files|*.edt|All files|*.*", in Qt's form
// "EDT files (*.edt);;All files (*.*)".
QString QtFilterList(const QString &filter);

} // namespace quorvane
