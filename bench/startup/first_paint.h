// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

// The editor's main window at its design size, 7860 x 5070 twips at 15 twips a pixel: the minimal
// programs show a window as large, whose painting and backing store cost as much as the editor's.
inline constexpr QSize kEditorWindowSize(524, 338);

// Tells the benchmark that started this process, on its standard output, when a main window has
// been painted for the first time, and ends the process there: what comes after is not start-up.
// Made after the application, before anything else.
class FirstPaintReporter : public QObject
{
public:
    FirstPaintReporter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
