// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/file_type.h"
#include "layout/pane_layout.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace quorvane {

class Document;

// The main window's two panes as controls: built from the design, placed from the twips layouts.

// The controls of one field: its caption, its multi-line and its one-line box, and the count of the
// characters the field's text uses of its size.
struct FieldControls
{
    QLabel *Caption = nullptr;
    QLabel *Usage = nullptr;
    QPlainTextEdit *MultiLine = nullptr;
    QLineEdit *SingleLine = nullptr;
};

// The right pane with its field controls and bevel lines, and its size in twips.
struct FieldPane
{
    QWidget *Frame = nullptr;
    int Width = 0;
    int Height = 0;
    std::array<FieldControls, FileType::kMaxFields> Fields {};
    std::array<QWidget *, 8> Lines {};
};

// The left pane: the "Records" caption, the record list and the bevel lines.
struct ListPane
{
    QWidget *Frame = nullptr;
    QLabel *Caption = nullptr;
    QListWidget *List = nullptr;
    std::array<QWidget *, 8> Lines {};
};

ListPane BuildListPane(QWidget &parent);

// The right pane with the ten hidden sets of field controls.
FieldPane BuildFieldPane(QWidget &parent);

// Places a pane at its twips place; its top edge is 0.
void PlacePane(QWidget &pane, const PaneBox &box);

// Lays out the left pane's controls for its size in twips.
void LayOutListPane(ListPane &pane, int width, int height);

// Places and shows the caption and the box of each of the document's fields, with the caption as
// the box's accessible name, and hides a box the layout leaves no height; sets the width of every
// field control and moves the bevel lines.
void LayOutFields(FieldPane &pane, const Document &document);

// The box of a field's controls that its file type uses: multi-line or single-line.
QWidget *FieldBox(const FieldControls &controls, bool singleLine);

} // namespace quorvane
