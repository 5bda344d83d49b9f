// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/pane_layout.h"

#include "catalogue/file_type.h"
#include "catalogue/ini_values.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

constexpr Rgb kDarkGrey { 127, 127, 127 };
constexpr Rgb kBlack { 0, 0, 0 };
constexpr Rgb kWhite { 255, 255, 255 };
constexpr Rgb kLightGrey { 223, 223, 223 };

// The margin between a pane's edge and its controls, on every side.
constexpr int kMargin = 120;
constexpr int kListTop = 360;
// No box is taller than this, whatever percentage a catalogue gives.
constexpr double kMaxBoxHeight = 1 << 24;

} // namespace

MainPanes PlacePanes(MainPanes panes)
{
    panes.Sizer.Left = panes.LeftFrame.Width;
    panes.RightFrame.Left = panes.Sizer.Left + panes.Sizer.Width;
    return panes;
}

MainPanes ResizePanes(MainPanes panes, int innerWidth, int innerHeight)
{
    if (innerHeight > kMinFollowedHeight) {
        panes.LeftFrame.Height = innerHeight;
        panes.Sizer.Height = innerHeight;
        panes.RightFrame.Height = innerHeight;
    }
    const int rightWidth = innerWidth - panes.LeftFrame.Width - panes.Sizer.Width;
    if (rightWidth > kMinResizedPane) {
        panes.RightFrame.Width = rightWidth;
        return panes;
    }
    // The right pane is as narrow as it may get: the left pane gives way, down to its own limit,
    // past which the panes run beyond the window's edge.
    const int leftWidth = innerWidth - panes.Sizer.Width - panes.RightFrame.Width;
    if (leftWidth > kMinResizedPane) {
        panes.Sizer.Left = leftWidth;
        panes.RightFrame.Left = leftWidth + panes.Sizer.Width;
        panes.LeftFrame.Width = leftWidth;
    }
    return panes;
}

int WholeTwips(double twips) { return static_cast<int>(std::lround(twips)); }

MainPanes DragSplitter(MainPanes panes, int grabOffset, int pointerX, int buttons, int innerWidth)
{
    // Left and right together do not drag.
    if (buttons != kLeftButton)
        return panes;
    const int splitter = panes.Sizer.Left - (grabOffset - pointerX);
    if (splitter <= kMinDraggedLeftPane
        || splitter >= innerWidth - panes.Sizer.Width - kMinDraggedRightPane)
        return panes;
    panes.Sizer.Left = splitter;
    panes.LeftFrame.Width = splitter;
    panes.RightFrame.Left = panes.Sizer.Left + panes.Sizer.Width;
    panes.RightFrame.Width = innerWidth - panes.Sizer.Width - splitter;
    return panes;
}

std::array<BevelLine, 8> BevelLines(PaneSide side, int width, int height)
{
    const int w = width;
    const int h = height;
    // The one difference between the panes: the right pane's inner top line stops short.
    const int innerTopEnd = side == PaneSide::Left ? w - 15 : w - 30;
    return { {
        { 0, 0, w - 15, 0, kDarkGrey },
        { 0, 0, 0, h - 15, kDarkGrey },
        { 15, 15, innerTopEnd, 15, kBlack },
        { 15, 15, 15, h - 30, kBlack },
        { w - 15, 0, w - 15, h, kWhite },
        { w - 30, 15, w - 30, h - 15, kLightGrey },
        { 15, h - 30, w - 15, h - 30, kLightGrey },
        { 0, h - 15, w, h - 15, kWhite },
    } };
}

ListPaneLayout PlaceListPane(int width, int height)
{
    ListPaneLayout layout;
    layout.CaptionWidth = width - 2 * kMargin;
    layout.ListWidth = width - 2 * kMargin;
    layout.ListHeight = height - kListTop - kMargin;
    layout.Lines = BevelLines(PaneSide::Left, width, height);
    return layout;
}

std::vector<FieldSpec> FieldSpecsOf(const FileType &type, int fieldCount)
{
    std::vector<FieldSpec> fields;
    const int count = std::clamp(fieldCount, 0, FileType::kMaxFields);
    for (int i = 1; i <= count; ++i) {
        FieldSpec field;
        field.SingleLine = type.singleline[static_cast<size_t>(i)] != 0;
        field.BoxHeightPercent = NumericValue(ListItem(type.boxheights, i));
        fields.push_back(field);
    }
    return fields;
}

FieldPaneLayout PlaceFields(const std::vector<FieldSpec> &fields, int width, int height)
{
    FieldPaneLayout layout;
    layout.ControlWidth = width - 2 * kMargin;
    int y = kMargin;
    for (const FieldSpec &field : fields) {
        FieldPlace place;
        place.SingleLine = field.SingleLine;
        place.CaptionTop = y;
        place.BoxTop = y + kFieldCaptionHeight;
        if (field.SingleLine) {
            place.BoxHeight = kSingleLineBoxHeight;
        } else {
            const double share = field.BoxHeightPercent / 100.0 * (height - 2 * kMargin);
            // A short pane or a negative percentage would leave less than the caption: the box
            // then shrinks to nothing rather than to a negative height.
            const double box = std::round(share) - kFieldCaptionHeight;
            place.BoxHeight = static_cast<int>(std::clamp(box, 0.0, kMaxBoxHeight));
        }
        y = place.BoxTop + place.BoxHeight;
        layout.Fields.push_back(place);
    }
    layout.Lines = BevelLines(PaneSide::Right, width, height);
    return layout;
}

} // namespace quorvane
