// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

namespace quorvane {

struct FileType;

// The main window's layout arithmetic in whole twips: where the two panes and the splitter go, how
// they follow the window and the mouse, and where the list, the field boxes and the bevel lines sit
// inside the panes. MainWindow only applies these results to its controls.

// A pane's left edge and size; every pane's top edge is 0.
struct PaneBox
{
    int Left = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PaneBox &) const = default;
};

// The record-list pane, the splitter bar and the record-editor pane, side by side.
struct MainPanes
{
    PaneBox LeftFrame;
    PaneBox Sizer;
    PaneBox RightFrame;

    bool operator==(const MainPanes &) const = default;
};

// The panes as the window was designed, before they are placed edge to edge.
inline constexpr MainPanes kDesignPanes { { 0, 2175, 4815 }, { 4920, 60, 5055 },
    { 2280, 5895, 4815 } };

// The narrowest pane a window resize keeps, and the narrowest each side of a splitter drag keeps.
inline constexpr int kMinResizedPane = 360;
inline constexpr int kMinDraggedLeftPane = 360;
inline constexpr int kMinDraggedRightPane = 480;
// At this inner height or below, the panes keep their heights.
inline constexpr int kMinFollowedHeight = 600;

// Puts the splitter right of the left pane and the right pane right of the splitter.
MainPanes PlacePanes(MainPanes panes);

// The panes for a new inner window size: the right pane takes width changes while it stays wider
// than 360, then the left pane gives way while it stays wider than 360; heights follow above 600.
MainPanes ResizePanes(MainPanes panes, int innerWidth, int innerHeight);

// Mouse button bits as the splitter sees them; any further button counts as kOtherButton.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4, kOtherButton = 8 };

// A pointer position in whole twips, as the splitter takes it.
int WholeTwips(double twips);

// The panes after the pointer moved to pointerX (relative to the splitter's left edge) with the
// given buttons held. Only the left button alone drags, and only while the left pane stays wider
// than 360 and the right one wider than 480; otherwise the panes are returned unchanged.
MainPanes DragSplitter(MainPanes panes, int grabOffset, int pointerX, int buttons, int innerWidth);

// A colour as red, green and blue from 0 to 255.
struct Rgb
{
    int Red = 0;
    int Green = 0;
    int Blue = 0;

    bool operator==(const Rgb &) const = default;
};

// A straight line, one pixel wide, from (x1, y1) to (x2, y2) inside its pane.
struct BevelLine
{
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    Rgb Colour;

    bool operator==(const BevelLine &) const = default;
};

enum class PaneSide { Left, Right };

// The eight lines of a pane's sunken bevel, in the order outer top, outer left, inner top, inner
// left, outer right, inner right, inner bottom, outer bottom, the same for both panes.
std::array<BevelLine, 8> BevelLines(PaneSide side, int width, int height);

// The record-list pane's controls for its size: the "Records" caption and the list keep their
// design left edge of 120; the list keeps its top edge of 360.
struct ListPaneLayout
{
    int CaptionWidth = 0;
    int ListWidth = 0;
    int ListHeight = 0;
    std::array<BevelLine, 8> Lines;
};

ListPaneLayout PlaceListPane(int width, int height);

// What the field layout needs to know of a field.
struct FieldSpec
{
    bool SingleLine = false;
    // The share of the pane's height that caption and box take together, for a multi-line field.
    double BoxHeightPercent = 0;
};

// The fields of a file type, from its boxheights and singleline lists; at most fieldCount.
std::vector<FieldSpec> FieldSpecsOf(const FileType &type, int fieldCount);

// Where field i's caption and box go. The caption is 255 high; every control is controlWidth wide
// at the left edge 120.
struct FieldPlace
{
    int CaptionTop = 0;
    int BoxTop = 0;
    int BoxHeight = 0;
    bool SingleLine = false;
};

struct FieldPaneLayout
{
    std::vector<FieldPlace> Fields;
    int ControlWidth = 0;
    std::array<BevelLine, 8> Lines;
};

inline constexpr int kFieldCaptionHeight = 255;
inline constexpr int kSingleLineBoxHeight = 285;
inline constexpr int kFieldLeft = 120;

// Stacks the fields from the top edge 120: a multi-line field's caption and box take its percentage
// of (height - 240), a single-line field's box is 285 high.
FieldPaneLayout PlaceFields(const std::vector<FieldSpec> &fields, int width, int height);

} // namespace quorvane
