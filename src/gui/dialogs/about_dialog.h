// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;

namespace quorvane {

// The About window: loaded once at start-up, shown modally by "About..." and hidden by Ok, so it
// keeps its version text and its position for the whole run.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // Shows the catalogue's version text under "Types.ini:".
    void SetCatalogueVersion(const QString &version);

protected:
    // A click on the web address puts it on the clipboard.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // No cancel button: Esc does not leave the window.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_address = nullptr;
    QLabel *m_version = nullptr;
};

} // namespace quorvane
