// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/panes.h"

#include "document/document.h"
#include "support/design_window.h"
#include "support/editor_text.h"
#include "support/qt_code_page.h"
#include "support/scoped_application_font.h"
#include "support/twips_rect.h"
#include "widgets/paste_safe_text_edit.h"
#include "widgets/record_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <limits>

namespace quorvane {

namespace {

constexpr int kControlLeft = 120;
constexpr int kDesignControlWidth = 5055;

QString IndexedName(const char16_t *name, int index)
{
    return QString::fromUtf16(name) + QString::number(index);
}

// The bevel's lines keep their colours; their end points move with the pane's size. Their
// objectNames number them 3 to 10 in the left pane and 18 down to 11 in the right.
std::array<QWidget *, 8> AddBevel(QWidget &pane, PaneSide side, const PaneBox &box)
{
    const std::array<BevelLine, 8> design = BevelLines(side, box.Width, box.Height);
    std::array<QWidget *, 8> lines {};
    for (size_t k = 0; k < lines.size(); ++k) {
        const int number
            = side == PaneSide::Left ? 3 + static_cast<int>(k) : 18 - static_cast<int>(k);
        const BevelLine &line = design[k];
        lines[k] = AddLine(pane, IndexedName(u"Line", number), line.X1, line.Y1, line.X2, line.Y2,
            QColor(line.Colour.Red, line.Colour.Green, line.Colour.Blue));
    }
    return lines;
}

void PlaceBevel(const std::array<QWidget *, 8> &lines, const std::array<BevelLine, 8> &layout)
{
    for (size_t k = 0; k < lines.size(); ++k)
        PlaceLine(*lines[k], layout[k].X1, layout[k].Y1, layout[k].X2, layout[k].Y2);
}

QWidget *AddPane(QWidget &parent, const char16_t *name, const PaneBox &box)
{
    auto *pane = new QWidget(&parent);
    pane->setObjectName(QString::fromUtf16(name));
    pane->setAutoFillBackground(true);
    PlacePane(*pane, box);
    return pane;
}

FieldControls AddFieldControls(QWidget &pane, int index)
{
    const QRect caption(kControlLeft, 0, kDesignControlWidth, kFieldCaptionHeight);
    const QRect box(kControlLeft, 0, kDesignControlWidth, kSingleLineBoxHeight);
    FieldControls controls;
    controls.Caption
        = AddLabel(pane, IndexedName(u"Label2_", index), QStringLiteral("hi"), caption);
    controls.Usage
        = AddLabel(pane, IndexedName(u"Usage_", index), QString(), caption, Qt::AlignRight);
    controls.MultiLine = new PasteSafeTextEdit(&pane);
    controls.MultiLine->setObjectName(IndexedName(u"Text1_", index));
    // A long text shows a scroll bar rather than running out of view. The bar is always there: one
    // that comes and goes as the text wraps can make a narrow box flip between the two widths for
    // ever, which freezes the editor.
    controls.MultiLine->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    controls.MultiLine->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of reaching the text.
    controls.MultiLine->setTabChangesFocus(true);
    // The document's history takes Undo and Redo, across records.
    controls.MultiLine->setUndoRedoEnabled(false);
    controls.MultiLine->setGeometry(TwipsRect(box));
    controls.SingleLine = new QLineEdit(&pane);
    controls.SingleLine->setObjectName(IndexedName(u"Text2_", index));
    // A field holds up to 32767 characters, each code shown as a four-character tag, and a text may
    // run past its size until the save refuses it: the box's own limit of 32767 would cut it.
    controls.SingleLine->setMaxLength(std::numeric_limits<int>::max());
    controls.SingleLine->setGeometry(TwipsRect(box));
    for (QWidget *widget : { static_cast<QWidget *>(controls.Caption),
             static_cast<QWidget *>(controls.Usage), static_cast<QWidget *>(controls.MultiLine),
             static_cast<QWidget *>(controls.SingleLine) })
        widget->hide();
    return controls;
}

void SetWidth(QWidget &widget, int widthTwips)
{
    widget.resize(TwipsToPixels(widthTwips), widget.height());
}

} // namespace

ListPane BuildListPane(QWidget &parent)
{
    ListPane pane;
    pane.Frame = AddPane(parent, u"LeftFrame", kDesignPanes.LeftFrame);
    pane.Caption = AddLabel(*pane.Frame, QStringLiteral("label1"), EditorText::tr("Records"),
        QRect(120, 120, 1935, 255));
    MakeHeading(*pane.Caption);
    pane.List = new RecordList(pane.Frame);
    pane.List->setObjectName(QStringLiteral("List1"));
    pane.List->setAccessibleName(EditorText::tr("Records"));
    pane.List->setSelectionMode(QAbstractItemView::SingleSelection);
    pane.List->setGeometry(TwipsRect(120, 360, 1935, 3735));
    pane.List->setEnabled(false);
    pane.Caption->setBuddy(pane.List);
    SetColour(*pane.List, QPalette::Base, kBoxGrey);
    pane.Lines = AddBevel(*pane.Frame, PaneSide::Left, kDesignPanes.LeftFrame);
    return pane;
}

FieldPane BuildFieldPane(QWidget &parent)
{
    FieldPane pane;
    pane.Frame = AddPane(parent, u"RightFrame", kDesignPanes.RightFrame);
    pane.Width = kDesignPanes.RightFrame.Width;
    pane.Height = kDesignPanes.RightFrame.Height;
    // The boxes' grey, given once to the pane they inherit it from: none of its other controls
    // draws the base colour.
    SetColour(*pane.Frame, QPalette::Base, kBoxGrey);
    {
        // A multi-line box lays out a document of its own in the application font before it
        // takes the pane's font: made under the pane's, the boxes load one font, not two.
        const ScopedApplicationFont paneFont(pane.Frame->font());
        for (int i = 0; i < FileType::kMaxFields; ++i)
            pane.Fields[static_cast<size_t>(i)] = AddFieldControls(*pane.Frame, i + 1);
    }
    pane.Lines = AddBevel(*pane.Frame, PaneSide::Right, kDesignPanes.RightFrame);
    return pane;
}

void PlacePane(QWidget &pane, const PaneBox &box)
{
    pane.setGeometry(TwipsRect(box.Left, 0, box.Width, box.Height));
}

void LayOutListPane(ListPane &pane, int width, int height)
{
    const ListPaneLayout layout = PlaceListPane(width, height);
    SetWidth(*pane.Caption, layout.CaptionWidth);
    pane.List->resize(TwipsToPixels(layout.ListWidth), TwipsToPixels(layout.ListHeight));
    PlaceBevel(pane.Lines, layout.Lines);
}

void LayOutFields(FieldPane &pane, const Document &document)
{
    const FieldPaneLayout layout = PlaceFields(
        FieldSpecsOf(document.CurrentType, document.FieldCount), pane.Width, pane.Height);
    for (size_t k = 0; k < layout.Fields.size(); ++k) {
        const FieldPlace &place = layout.Fields[k];
        const FieldControls &controls = pane.Fields[k];
        const QString caption
            = CodePageToQString(FieldCaption(document.CurrentType, static_cast<int>(k) + 1));
        const QRect captionRect(
            kControlLeft, place.CaptionTop, layout.ControlWidth, kFieldCaptionHeight);
        controls.Caption->setGeometry(TwipsRect(captionRect));
        controls.Caption->setText(caption);
        controls.Caption->show();
        controls.Usage->setGeometry(TwipsRect(captionRect));
        controls.Usage->show();
        QWidget *box = FieldBox(controls, place.SingleLine);
        const QRect boxRect
            = TwipsRect(kControlLeft, place.BoxTop, layout.ControlWidth, place.BoxHeight);
        box->setGeometry(boxRect);
        box->setAccessibleName(caption);
        // A box with no height cannot be seen, so it must not take the focus or typing either.
        box->setVisible(boxRect.height() > 0);
    }
    for (const FieldControls &controls : pane.Fields) {
        SetWidth(*controls.Caption, layout.ControlWidth);
        SetWidth(*controls.Usage, layout.ControlWidth);
        SetWidth(*controls.MultiLine, layout.ControlWidth);
        SetWidth(*controls.SingleLine, layout.ControlWidth);
    }
    PlaceBevel(pane.Lines, layout.Lines);
}

QWidget *FieldBox(const FieldControls &controls, bool singleLine)
{
    if (singleLine)
        return controls.SingleLine;
    return controls.MultiLine;
}

} // namespace quorvane
