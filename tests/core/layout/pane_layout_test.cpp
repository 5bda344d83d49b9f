// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/pane_layout.h"

#include "catalogue/file_type.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

using namespace quorvane;

namespace {

// The design panes placed edge to edge, as the window first opens.
const MainPanes kPlaced = PlacePanes(kDesignPanes);

// Builds three panes that touch, with a bar 60 wide and one height for all. That suits expected
// results after a resize or drag, but not the opening layout, where the bar is taller than the
// panes.
MainPanes Panes(int leftWidth, int rightWidth, int height)
{
    MainPanes panes;
    panes.LeftFrame = { 0, leftWidth, height };
    panes.Sizer = { leftWidth, 60, height };
    panes.RightFrame = { leftWidth + 60, rightWidth, height };
    return panes;
}

// Each pane starts where the one before it ends: 0 + 2175 = 2175 for the bar and 2175 + 60 = 2235
// for the right pane. Widths and heights are kept, including the bar's greater height of 5055.
TEST(PlacePanes, PutsTheThreeEdgeToEdgeWhateverTheirDesignPositions)
{
    EXPECT_EQ(kPlaced.LeftFrame, (PaneBox { 0, 2175, 4815 }));
    EXPECT_EQ(kPlaced.Sizer, (PaneBox { 2175, 60, 5055 }));
    EXPECT_EQ(kPlaced.RightFrame, (PaneBox { 2235, 5895, 4815 }));
}

// The inner width and height are the window's new size, and the panes before and after surround
// them. Cases are filled in by position, so the order of these fields matters.
struct ResizeCase
{
    const char *What;
    MainPanes Before;
    int InnerWidth;
    int InnerHeight;
    MainPanes After;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const ResizeCase &c, std::ostream *out) { *out << c.What; }

class ResizePanesTest : public testing::TestWithParam<ResizeCase>
{
};

TEST_P(ResizePanesTest, FollowsTheWindow)
{
    const ResizeCase &c = GetParam();
    EXPECT_EQ(ResizePanes(c.Before, c.InnerWidth, c.InnerHeight), c.After) << c.What;
}

// The right pane is tried first: 2600 - 2175 - 60 leaves 365, which is above 360 and is accepted.
// At 2595 it would get exactly 360, so it keeps its 1000 and the left pane shrinks to 2595 - 60 -
// 1000 = 1535. At 1420 the left pane would also come to 360, and the widths stay as they are.
// Heights follow on their own condition, from 601 upwards.
INSTANTIATE_TEST_SUITE_P(Cases, ResizePanesTest,
    testing::Values(ResizeCase { "wider: the right pane takes it all", Panes(2175, 5895, 4815),
                        9000, 4815, Panes(2175, 6765, 4815) },
        ResizeCase { "narrower, right pane still wider than 360: only it shrinks",
            Panes(2175, 5895, 4815), 2600, 4815, Panes(2175, 365, 4815) },
        ResizeCase { "right pane would be exactly 360: the left pane gives way",
            Panes(2175, 1000, 4815), 2595, 4815,
            { { 0, 1535, 4815 }, { 1535, 60, 4815 }, { 1595, 1000, 4815 } } },
        ResizeCase { "left pane would be exactly 360: nothing moves", Panes(2175, 1000, 4815), 1420,
            4815, Panes(2175, 1000, 4815) },
        ResizeCase { "left pane one twip above its limit still gives way", Panes(2175, 1000, 4815),
            1421, 4815, { { 0, 361, 4815 }, { 361, 60, 4815 }, { 421, 1000, 4815 } } },
        ResizeCase { "600 high: the heights stay", Panes(2175, 5895, 4815), 8130, 600,
            Panes(2175, 5895, 4815) },
        ResizeCase { "601 high: the heights follow", Panes(2175, 5895, 4815), 8130, 601,
            Panes(2175, 5895, 601) },
        ResizeCase { "minimised to nothing: no pane changes", Panes(2175, 5895, 4815), 0, 0,
            Panes(2175, 5895, 4815) }));

// A size of 0 by 0 must leave the panes untouched, since the next resize starts from whatever the
// last one returned. Going through the minimised state therefore gives the same result as resizing
// directly.
TEST(ResizePanes, RestoringAfterMinimisingAppliesTheRuleToTheRestoredSize)
{
    const MainPanes minimised = ResizePanes(kPlaced, 0, 0);
    EXPECT_EQ(ResizePanes(minimised, 7860, 4695), ResizePanes(kPlaced, 7860, 4695));
}

// Rounds to the nearest whole number and does not cut the fraction off, which would turn -7.6 into
// -7. A half such as 22.5 goes up to 23.
TEST(WholeTwips, RoundsThePointerPosition)
{
    EXPECT_EQ(WholeTwips(22.4), 22);
    EXPECT_EQ(WholeTwips(22.5), 23);
    EXPECT_EQ(WholeTwips(-7.6), -8);
}

// The pointer position is measured from the bar's own left edge, so the bar moves by the pointer
// position minus the grab offset. The last field is the bar's expected left edge, which is also
// the left pane's width, and is ignored when the drag is refused.
struct DragCase
{
    const char *What;
    int GrabOffset;
    int PointerX;
    int Buttons;
    bool Moves;
    int Splitter;
};

void PrintTo(const DragCase &c, std::ostream *out) { *out << c.What; }

class DragSplitterTest : public testing::TestWithParam<DragCase>
{
};

// The window is 8130 wide inside, so a drag keeps the splitter between 360 and 8130 - 60 - 480.
TEST_P(DragSplitterTest, MovesOnlyWithTheLeftButtonAndWithinTheLimits)
{
    const DragCase &c = GetParam();
    const MainPanes before = Panes(2175, 5895, 4815);
    const MainPanes after = DragSplitter(before, c.GrabOffset, c.PointerX, c.Buttons, 8130);
    // A refused drag returns the panes exactly as they were; the bar is not moved part of the way
    // to the limit.
    if (!c.Moves) {
        EXPECT_EQ(after, before) << c.What;
        return;
    }
    EXPECT_EQ(after,
        (MainPanes { { 0, c.Splitter, 4815 }, { c.Splitter, 60, 4815 },
            { c.Splitter + 60, 8130 - 60 - c.Splitter, 4815 } }))
        << c.What;
}

// From 2175, a pointer at 530 grabbed at 30 gives 2175 + 500 = 2675. Both limits are exclusive: a
// travel of -1815 would leave 360 and is refused, while -1814 leaves 361. On the other side, 5415
// puts the bar at 7590 and leaves 8130 - 60 - 7590 = 480, which is refused. The left button has to
// be the only one held.
INSTANTIATE_TEST_SUITE_P(Cases, DragSplitterTest,
    testing::Values(
        DragCase { "to the right by the pointer's travel", 30, 530, kLeftButton, true, 2675 },
        DragCase { "to the left", 30, -970, kLeftButton, true, 1175 },
        DragCase { "grabbed elsewhere in the bar", 0, 500, kLeftButton, true, 2675 },
        DragCase { "left pane would be exactly 360", 30, 30 - 1815, kLeftButton, false, 0 },
        DragCase { "left pane 361", 30, 30 - 1814, kLeftButton, true, 361 },
        DragCase { "right pane would be exactly 480", 30, 30 + 5415, kLeftButton, false, 0 },
        DragCase { "right pane 481", 30, 30 + 5414, kLeftButton, true, 7589 },
        DragCase {
            "left and right buttons together", 30, 530, kLeftButton | kRightButton, false, 0 },
        DragCase { "right button alone", 30, 530, kRightButton, false, 0 },
        DragCase { "left with a further button", 30, 530, kLeftButton | kOtherButton, false, 0 },
        DragCase { "no button", 30, 530, 0, false, 0 }));

// Whatever the user does with the window and the bar, no pane collapses and the three stay edge to
// edge.
TEST(PaneLayout, NoSequenceOfResizesAndDragsCollapsesAPane)
{
    // The fixed seed makes a build repeat the same sequence on each run, so a reported step can be
    // reached again.
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> size(0, 20000);
    std::uniform_int_distribution<int> pointer(-20000, 20000);
    std::uniform_int_distribution<int> buttons(0, 7);
    MainPanes panes = ResizePanes(kPlaced, 7860, 4695);
    int innerWidth = 7860;
    for (int step = 0; step < 20000; ++step) {
        // Every third step, beginning with the first, resizes the window and the other two drag
        // the bar. The new width is remembered even when the window was too small for the panes to
        // follow, because the drags after it must be measured against the real window.
        if (step % 3 == 0) {
            innerWidth = size(random);
            panes = ResizePanes(panes, innerWidth, size(random));
        } else {
            panes = DragSplitter(panes, WholeTwips(pointer(random) / 100.0), pointer(random),
                buttons(random), innerWidth);
        }
        // Resizing lets the right pane go down to 361, although a drag stops above 480, so 360 is
        // the bound that holds for both. Each step builds on the one before, hence the assertions
        // that stop at the first broken step.
        ASSERT_GT(panes.LeftFrame.Width, 360) << "step " << step;
        ASSERT_GT(panes.RightFrame.Width, 360) << "step " << step;
        ASSERT_GT(panes.LeftFrame.Height, 600) << "step " << step;
        ASSERT_EQ(panes.Sizer.Left, panes.LeftFrame.Width) << "step " << step;
        ASSERT_EQ(panes.RightFrame.Left, panes.Sizer.Left + panes.Sizer.Width) << "step " << step;
    }
}

// Lines are given as start point, end point and colour, and compared in this order. For a pane
// 2175 by 4815 the outer right and bottom lines lie 15 inside the edge, at 2160 and 4800, and the
// inner ones 30 inside, at 2145 and 4785.
TEST(BevelLines, FrameEachPaneWithTheDesignColours)
{
    const Rgb dark { 127, 127, 127 };
    const Rgb black { 0, 0, 0 };
    const Rgb white { 255, 255, 255 };
    const Rgb light { 223, 223, 223 };
    const std::array<BevelLine, 8> left { {
        { 0, 0, 2160, 0, dark },
        { 0, 0, 0, 4800, dark },
        { 15, 15, 2160, 15, black },
        { 15, 15, 15, 4785, black },
        { 2160, 0, 2160, 4815, white },
        { 2145, 15, 2145, 4800, light },
        { 15, 4785, 2160, 4785, light },
        { 0, 4800, 2175, 4800, white },
    } };
    EXPECT_EQ(BevelLines(PaneSide::Left, 2175, 4815), left);

    // Both sides are asked for the same size, so the left pane's lines can be reused with a single
    // end point changed.
    std::array<BevelLine, 8> right = left;
    right[2].X2 = 2145; // the right pane's inner top line stops 15 twips shorter
    EXPECT_EQ(BevelLines(PaneSide::Right, 2175, 4815), right);
}

TEST(PlaceListPane, KeepsMarginsOf120AroundCaptionAndList)
{
    // The width is 2175 less a margin of 120 on both sides, giving 1935.
    const ListPaneLayout layout = PlaceListPane(2175, 4815);
    EXPECT_EQ(layout.CaptionWidth, 1935);
    EXPECT_EQ(layout.ListWidth, 1935);
    EXPECT_EQ(layout.ListHeight, 4815 - 480);
    EXPECT_EQ(layout.Lines, BevelLines(PaneSide::Left, 2175, 4815));
}

FieldSpec MultiLine(double percent) { return { false, percent }; }

// The percentage plays no part here, as a single-line box has a fixed height.
const FieldSpec kSingleLine { true, 0 };

// The percentages share the height less two margins, 3240 - 240 = 3000. Half of that is 1500, of
// which the caption takes 255 and the box gets 1245, so the next caption starts at 120 + 1500 =
// 1620. As the shares add up to 100, the last box ends exactly on the bottom margin.
TEST(PlaceFields, ThreeMultiLineFieldsShareThePaneByTheirPercentages)
{
    const FieldPaneLayout layout
        = PlaceFields({ MultiLine(50), MultiLine(30), MultiLine(20) }, 5895, 3240);
    ASSERT_EQ(layout.Fields.size(), 3u);
    const int captions[] = { 120, 1620, 2520 };
    const int boxes[] = { 375, 1875, 2775 };
    const int heights[] = { 1245, 645, 345 };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(layout.Fields[i].CaptionTop, captions[i]) << "field " << i + 1;
        EXPECT_EQ(layout.Fields[i].BoxTop, boxes[i]) << "field " << i + 1;
        EXPECT_EQ(layout.Fields[i].BoxHeight, heights[i]) << "field " << i + 1;
    }
    EXPECT_EQ(layout.Fields[2].BoxTop + layout.Fields[2].BoxHeight, 3240 - 120);
    EXPECT_EQ(layout.ControlWidth, 5895 - 240);
    EXPECT_EQ(layout.Lines, BevelLines(PaneSide::Right, 5895, 3240));
}

TEST(PlaceFields, ASingleLineBoxIsAlways285HighAndPushesTheNextFieldDown)
{
    for (const int height : { 700, 3240, 20000 }) {
        const FieldPaneLayout layout = PlaceFields({ kSingleLine, MultiLine(50) }, 5895, height);
        EXPECT_TRUE(layout.Fields[0].SingleLine);
        EXPECT_EQ(layout.Fields[0].BoxTop, 375);
        EXPECT_EQ(layout.Fields[0].BoxHeight, 285) << "pane height " << height;
        EXPECT_EQ(layout.Fields[1].CaptionTop, 120 + 255 + 285) << "pane height " << height;
    }
}

TEST(PlaceFields, ABoxThatWouldBeNegativeGetsNoHeight)
{
    // 10% of (1000 - 240) is 76, less than the caption's 255; -30% is less than nothing.
    const FieldPaneLayout layout
        = PlaceFields({ MultiLine(10), MultiLine(-30), kSingleLine }, 5895, 1000);
    // The shortfall of 76 - 255 = -179 is cut to 0 before the next field is placed. Each caption
    // still takes its 255, so the following ones start at 120 + 255 = 375 and 375 + 255 = 630.
    EXPECT_EQ(layout.Fields[0].BoxHeight, 0);
    EXPECT_EQ(layout.Fields[1].CaptionTop, 375);
    EXPECT_EQ(layout.Fields[1].BoxHeight, 0);
    EXPECT_EQ(layout.Fields[2].CaptionTop, 630);
}

TEST(PlaceFields, NoFieldsOnlySetsTheWidthsAndLines)
{
    const FieldPaneLayout layout = PlaceFields({}, 5895, 4815);
    EXPECT_TRUE(layout.Fields.empty());
    EXPECT_EQ(layout.ControlWidth, 5655);
}

TEST(FieldSpecsOf, ReadsBoxHeightsAsNumbersAndTheSingleLineFlags)
{
    FileType type;
    // Item 0 of both lists is skipped, as fields count from 1 here while the result counts from 0.
    // Text after a number is dropped, so "12.5%" reads as 12.5, and text without a number reads as
    // 0.
    type.boxheights = { "", "0", "75", "12.5%", "abc" };
    type.singleline = { 0, 1, 0, 0, 1 };
    const std::vector<FieldSpec> fields = FieldSpecsOf(type, 4);
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_TRUE(fields[0].SingleLine);
    EXPECT_FALSE(fields[1].SingleLine);
    EXPECT_DOUBLE_EQ(fields[1].BoxHeightPercent, 75);
    EXPECT_DOUBLE_EQ(fields[2].BoxHeightPercent, 12.5);
    EXPECT_DOUBLE_EQ(fields[3].BoxHeightPercent, 0);
    EXPECT_TRUE(FieldSpecsOf(type, 0).empty());
}

} // namespace
