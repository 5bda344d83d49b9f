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
    panes.sizer.left = panes.leftFrame.width;
    panes.rightFrame.left = panes.sizer.left + panes.sizer.width;
    return panes;
}

MainPanes ResizePanes(MainPanes panes, int innerWidth, int innerHeight)
{
    if (innerHeight > kMinFollowedHeight) {
        panes.leftFrame.height = innerHeight;
        panes.sizer.height = innerHeight;
        panes.rightFrame.height = innerHeight;
    }
    const int rightWidth = innerWidth - panes.leftFrame.width - panes.sizer.width;
    if (rightWidth > kMinResizedPane) {
        panes.rightFrame.width = rightWidth;
        return panes;
    }
    // The right pane is as narrow as it may get: the left pane gives way, down to its own limit,
    // past which the panes run beyond the window's edge.
    const int leftWidth = innerWidth - panes.sizer.width - panes.rightFrame.width;
    if (leftWidth > kMinResizedPane) {
        panes.sizer.left = leftWidth;
        panes.rightFrame.left = leftWidth + panes.sizer.width;
        panes.leftFrame.width = leftWidth;
    }
    return panes;
}

int WholeTwips(double twips) { return static_cast<int>(std::lround(twips)); }

MainPanes DragSplitter(MainPanes panes, int grabOffset, int pointerX, int buttons, int innerWidth)
{
    // Left and right together do not drag.
    if (buttons != kLeftButton)
        return panes;
    const int splitter = panes.sizer.left - (grabOffset - pointerX);
    if (splitter <= kMinDraggedLeftPane
        || splitter >= innerWidth - panes.sizer.width - kMinDraggedRightPane)
        return panes;
    panes.sizer.left = splitter;
    panes.leftFrame.width = splitter;
    panes.rightFrame.left = panes.sizer.left + panes.sizer.width;
    panes.rightFrame.width = innerWidth - panes.sizer.width - splitter;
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
    layout.captionWidth = width - 2 * kMargin;
    layout.listWidth = width - 2 * kMargin;
    layout.listHeight = height - kListTop - kMargin;
    layout.lines = BevelLines(PaneSide::Left, width, height);
    return layout;
}

std::vector<FieldSpec> FieldSpecsOf(const FileType &type, int fieldCount)
{
    std::vector<FieldSpec> fields;
    const int count = std::clamp(fieldCount, 0, FileType::kMaxFields);
    for (int i = 1; i <= count; ++i) {
        FieldSpec field;
        field.singleLine = type.singleline[static_cast<size_t>(i)] != 0;
        field.boxHeightPercent = NumericValue(ListItem(type.boxheights, i));
        fields.push_back(field);
    }
    return fields;
}

FieldPaneLayout PlaceFields(const std::vector<FieldSpec> &fields, int width, int height)
{
    FieldPaneLayout layout;
    layout.controlWidth = width - 2 * kMargin;
    int y = kMargin;
    for (const FieldSpec &field : fields) {
        FieldPlace place;
        place.singleLine = field.singleLine;
        place.captionTop = y;
        place.boxTop = y + kFieldCaptionHeight;
        if (field.singleLine) {
            place.boxHeight = kSingleLineBoxHeight;
        } else {
            const double share = field.boxHeightPercent / 100.0 * (height - 2 * kMargin);
            // A short pane or a negative percentage would leave less than the caption: the box
            // then shrinks to nothing rather than to a negative height.
            const double box = std::round(share) - kFieldCaptionHeight;
            place.boxHeight = static_cast<int>(std::clamp(box, 0.0, kMaxBoxHeight));
        }
        y = place.boxTop + place.boxHeight;
        layout.fields.push_back(place);
    }
    layout.lines = BevelLines(PaneSide::Right, width, height);
    return layout;
}

} // namespace quorvane
