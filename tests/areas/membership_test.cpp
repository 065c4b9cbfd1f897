// Which elements lie in a rectangle, for every command that asks, at the borders
// of the rectangle: each case gives one element and the answer of each command.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "area_records.h"
#include "areas/membership.h"

namespace zib {
namespace {

using namespace areastest;

// Answers in the order of AreaUse: recall count, recall copy, shift, transfer,
// centre, clipboard.
using Answers = std::array<bool, 6>;
constexpr Answers ALL = {true, true, true, true, true, true};
constexpr Answers NONE = {false, false, false, false, false, false};

struct MemberCase {
    const char* name;
    DisplayKind display;
    Corners corners;
    bool isLine;
    LineRecord line;
    SpecialRecord special;
    Answers inside;
};

// On VGA (18-pixel squares) corner (10, 10, 1) lies at pixel 184 both ways and
// corner (20, 20, 9) at 374; the drawing and the snapped positions agree there.
const Corners C{gp(10, 10, 1), gp(20, 20, 9)};

MemberCase lineCase(const char* name, LineRecord l, Answers a) {
    return {name, DisplayKind::VGA, C, true, l, {}, a};
}
MemberCase specialCase(const char* name, SpecialRecord s, Answers a, DisplayKind d = DisplayKind::VGA,
                       Corners c = C) {
    return {name, d, c, false, {}, s, a};
}

std::vector<MemberCase> memberCases() {
    // The French knot's second point equals its first.
    return {
        lineCase("LineOnBothCorners", line(gp(10, 10, 1), gp(20, 20, 9)), ALL),
        lineCase("LineAThirdLeftOfTheBorder", line(gp(9, 10, 3), gp(20, 20, 9)), NONE),
        lineCase("LineAThirdBelowTheBorder", line(gp(10, 10, 1), gp(20, 21, 1)), NONE),
        specialCase("KnotOnTheBottomRightCorner", knot(gp(20, 20, 9)), ALL),
        specialCase("KnotJustRightOfTheBorder", knot(gp(21, 20, 1)), NONE),
        specialCase("StitchInside", stitch(gp(12, 12, 5), gp(14, 16, 2)), ALL),
        // Symbols: the recall compares the glyph anchor (5 pixels left of the
        // crossing), shift and transfer the crossing anchor (3 pixels left), centre
        // and the clipboard the crossing's squares.
        specialCase("SymbolOnTheFirstInnerCrossing", symbol(11, 11), ALL),
        specialCase("SymbolOnTheLeftBorderColumn", symbol(10, 15), NONE),
        specialCase("SymbolOneColumnRightOfTheSecondCorner", symbol(21, 15),
                    {true, true, false, false, false, false}),
        specialCase("SymbolOneRowBelowTheSecondCorner", symbol(20, 21), {true, true, true, true, false, false}),
        // EGA anchors lie one pixel further right and down: a symbol whose glyph
        // anchor is one pixel short of the corner on VGA is on it on EGA.
        specialCase("SymbolOnTheCornerPixelOnEga", symbol(11, 11), {true, true, true, true, true, true},
                    DisplayKind::EGA, Corners{gp(10, 10, 3), gp(20, 20, 9)}),
        specialCase("SymbolOnePixelShortOnVga", symbol(11, 11), {false, false, true, true, true, true},
                    DisplayKind::VGA, Corners{gp(10, 10, 3), gp(20, 20, 9)}),
        // Deleted runs: the recall counts by the drawing position of position 9 but
        // copies by the squares' top-left corners; the others take the crossings.
        specialCase("RunStartingOnTheBorderColumn", segment(10, 12, 20, 12),
                    {true, false, false, false, false, false}),
        specialCase("RunOnInnerCrossings", segment(11, 12, 20, 12), ALL),
        specialCase("RunReachingPastTheRightBorder", segment(11, 12, 21, 12), NONE),
        specialCase("VerticalRunOnInnerCrossings", segment(11, 11, 11, 20), ALL),
        // Stitch pairs: the clipboard widens them by their pair index across the
        // stitch; the other commands take the points as they are.
        specialCase("VerticalPairTwoWideOneColumnInside", pair(gp(11, 12, 8), gp(11, 15, 2), 2),
                    {true, true, true, true, true, false}),
        specialCase("VerticalPairOneWideOneColumnInside", pair(gp(11, 12, 8), gp(11, 15, 2), 1), ALL),
        specialCase("HorizontalPairOneWideOneRowInside", pair(gp(12, 11, 6), gp(15, 11, 4), 1), ALL),
        specialCase("HorizontalPairTwoWideOneRowInside", pair(gp(12, 11, 6), gp(15, 11, 4), 2),
                    {true, true, true, true, true, false}),
        specialCase("RecordOfAnUnknownKind", makeStitchRecord(2, 1, gp(15, 15), gp(16, 16), 0), NONE),
    };
}

void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.name; }

constexpr std::array<AreaUse, 6> USES = {AreaUse::RecallCount, AreaUse::RecallCopy, AreaUse::Shift,
                                         AreaUse::Transfer,    AreaUse::Centre,     AreaUse::Clipboard};
constexpr std::array<const char*, 6> USE_NAMES = {"recall count", "recall copy", "shift",
                                                  "transfer",     "centre",      "clipboard"};

bool inside(const MemberCase& c, const Corners& corners, AreaUse use) {
    const ScreenLayout l = layoutOf(c.display);
    return c.isLine ? lineInside(c.line, corners, use, l) : specialInside(c.special, corners, use, l);
}

class Membership : public ::testing::TestWithParam<MemberCase> {};

TEST_P(Membership, EachCommandComparesItsOwnPositions) {
    const MemberCase& c = GetParam();
    for (std::size_t u = 0; u < USES.size(); ++u)
        EXPECT_EQ(inside(c, c.corners, USES[u]), c.inside[u]) << USE_NAMES[u];
}

TEST_P(Membership, CornersGivenTheOtherWayRoundSpanTheSameRectangle) {
    const MemberCase& c = GetParam();
    const Corners swapped{c.corners.second, c.corners.first};
    for (std::size_t u = 0; u < USES.size(); ++u)
        EXPECT_EQ(inside(c, swapped, USES[u]), c.inside[u]) << USE_NAMES[u];
}

INSTANTIATE_TEST_SUITE_P(Areas, Membership, ::testing::ValuesIn(memberCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrderedCorners, MarkedCornersComeBackAsTheyAre) {
    const ScreenLayout l = vgaLayout();
    const Corners c = orderedCorners(C, l);
    EXPECT_EQ(c.first, C.first);
    EXPECT_EQ(c.second, C.second);
}

TEST(OrderedCorners, EachAxisComesFromTheCornerFurtherOut) {
    // Bottom-left and top-right corners: the top-left corner takes its column and
    // horizontal third from the first, its row and vertical third from the second.
    const ScreenLayout l = vgaLayout();
    const Corners c = orderedCorners(Corners{gp(3, 9, 7), gp(8, 2, 3)}, l);
    EXPECT_EQ(c.first, gp(3, 2, 1));
    EXPECT_EQ(c.second, gp(8, 9, 9));
}

TEST(CornersInside, AreaOnTheBordersIsInsideAndOneReachingOutIsNot) {
    const ScreenLayout l = vgaLayout();
    EXPECT_TRUE(cornersInside(C, C, l));
    EXPECT_TRUE(cornersInside(Corners{gp(12, 12, 1), gp(20, 20, 9)}, C, l));
    EXPECT_FALSE(cornersInside(Corners{gp(12, 12, 1), gp(21, 20, 1)}, C, l));
    EXPECT_FALSE(cornersInside(Corners{gp(9, 12, 9), gp(15, 15, 1)}, C, l));
}

}  // namespace
}  // namespace zib
