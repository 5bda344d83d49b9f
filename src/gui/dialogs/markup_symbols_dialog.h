// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace quorvane {

// The Markup symbols window: a fixed table of the three markup tags; built afresh at each opening.
class MarkupSymbolsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MarkupSymbolsDialog(QWidget *parent = nullptr);
};

} // namespace quorvane
