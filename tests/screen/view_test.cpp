// The blackboard view: lines drawn with exclusive-or, the grid with its deleted
// segments, which records drawBoardContents draws, the status-row fields and
// scrolling.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gx/font.h"
#include "model/grid_coords.h"
#include "screen/view.h"
#include "screen_fixture.h"

namespace zib {
namespace {

using screentest::ScreenFixture;

class ViewTest : public ScreenFixture {
protected:
    // Grid x of board column c and y of board row r, on the grid lines.
    int gridX(int c) { return (c - board().viewLeft) * layout().sqW + layout().gridLeft; }
    int gridY(int r) { return (r - board().viewTop) * layout().sqH + layout().gridTop; }
    void drawView() {
        prog().kit.hideCursor();
        drawGrid(prog());
        drawBoardContents(prog());
        prog().kit.showCursor();
    }
};

TEST_F(ViewTest, DrawingALineTwiceRestoresTheScreen) {
    drawGrid(prog());
    const auto before = pixels();
    const LineRecord lines[] = {
        {{20, 20, 1}, {25, 23, 9}, 0},   {{20, 20, 5}, {30, 20, 5}, 2},   {{19, 19, 1}, {60, 70, 9}, 25},
        {{22, 21, 3}, {22, 40, 7}, 13},  {{10, 10, 5}, {25, 25, 5}, 22},  // starts outside the view
    };
    prog().kit.setColour(layout().stitchColour);
    for (const LineRecord& line : lines) {
        drawLineRecord(prog(), line);
        EXPECT_NE(pixels(), before) << "style " << int(line.style);
        drawLineRecord(prog(), line);
        EXPECT_EQ(pixels(), before) << "style " << int(line.style);
    }
    // Clipping is left as it was, and nothing outside the grid interior changed.
    EXPECT_FALSE(prog().kit.graphicsClipping());
}

TEST_F(ViewTest, LinesStayInsideTheGridInterior) {
    drawGrid(prog());
    const auto before = pixels();
    prog().kit.setColour(layout().stitchColour);
    drawLineRecord(prog(), LineRecord{{10, 10, 5}, {80, 80, 5}, 2});
    const auto after = pixels();
    const ScreenLayout& l = layout();
    for (int y = 0; y < l.screenHeight; ++y)
        for (int x = 0; x < l.screenWidth; ++x)
            if (x <= l.gridLeft || y <= l.gridTop || x > l.gridRight || y > l.gridBottom) {
                const std::size_t i = static_cast<std::size_t>(y * l.screenWidth + x);
                ASSERT_EQ(after[i], before[i]) << x << "," << y;
            }
}

TEST_F(ViewTest, GridErasesDeletedSegmentsOnly) {
    const int c = 22, r = 25;
    drawGrid(prog());
    // A plain grid: lines in colour 7, squares in 0.
    EXPECT_EQ(at(gridX(c), gridY(21) + 5), 7);
    EXPECT_EQ(at(gridX(c) + 3, gridY(21) + 5), 0);
    const auto plain = pixels();

    GridPoint a{static_cast<std::int16_t>(c), 21, 9}, b{static_cast<std::int16_t>(c), 24, 9};
    appendSpecial(board(), makeDeletedGridLine(a, b));                              // vertical, inside
    appendSpecial(board(), makeDeletedGridLine({20, r, 9}, {23, r, 9}));             // horizontal, inside
    appendSpecial(board(), makeDeletedGridLine({100, 30, 9}, {100, 34, 9}));         // outside the view
    appendSpecial(board(), makeDeletedGridLine({30, 2, 9}, {30, 22, 9}));            // from above into the view
    EXPECT_EQ(countDeletedSegments(prog()), 4);
    drawGrid(prog());

    // Vertical run: erased between its crossings, kept beyond them.
    EXPECT_EQ(at(gridX(c), gridY(21) + 5), 0);
    EXPECT_EQ(at(gridX(c), gridY(23) + 5), 0);
    EXPECT_EQ(at(gridX(c), gridY(24) + 5), 7);
    EXPECT_EQ(at(gridX(c), gridY(20) + 5), 7);
    // Horizontal run.
    EXPECT_EQ(at(gridX(20) + 5, gridY(r)), 0);
    EXPECT_EQ(at(gridX(22) + 5, gridY(r)), 0);
    EXPECT_EQ(at(gridX(23) + 5, gridY(r)), 7);
    // The run that starts above the view is erased from the top of the grid down to row 22.
    EXPECT_EQ(at(gridX(30), layout().gridTop + 2), 0);
    EXPECT_EQ(at(gridX(30), gridY(21) + 5), 0);
    EXPECT_EQ(at(gridX(30), gridY(22) + 5), 7);

    // Without the records in view the grid is as before.
    board().lastSpecial = -1;
    appendSpecial(board(), makeDeletedGridLine({100, 30, 9}, {100, 34, 9}));
    appendSpecial(board(), makeDeletedGridLine({22, 100, 9}, {22, 120, 9}));
    drawGrid(prog());
    EXPECT_EQ(pixels(), plain);
}

TEST_F(ViewTest, DeletedRunsLeaveTheGridLinesTheyMeetWhole) {
    // A deleted rectangle as the grid-line deletion makes it: crossings 20..24 by
    // 25..29, the inner vertical lines 21..23 and the inner horizontal lines 26..28.
    for (std::int16_t c = 21; c <= 23; ++c) appendSpecial(board(), makeDeletedGridLine({c, 25, 9}, {c, 29, 9}));
    for (std::int16_t r = 26; r <= 28; ++r) appendSpecial(board(), makeDeletedGridLine({20, r, 9}, {24, r, 9}));
    // A horizontal run across vertical lines that stay.
    appendSpecial(board(), makeDeletedGridLine({30, 35, 9}, {34, 35, 9}));
    drawGrid(prog());
    struct Case {
        int col, row, colour;
        const char* what;
    };
    const Case cases[] = {
        {20, 27, 7, "left border of the rectangle"},
        {24, 26, 7, "right border of the rectangle"},
        {22, 25, 7, "top border of the rectangle"},
        {22, 29, 7, "bottom border of the rectangle"},
        {22, 27, 0, "inside the rectangle"},
        {31, 35, 7, "a vertical line the horizontal run passes"},
        {33, 35, 7, "another one"},
        {30, 35, 7, "the run's end"},
    };
    for (const Case& c : cases) EXPECT_EQ(at(gridX(c.col), gridY(c.row)), c.colour) << c.what;
    // Between the crossings the deleted stretches are gone and the others stay.
    EXPECT_EQ(at(gridX(22), gridY(27) + 5), 0);
    EXPECT_EQ(at(gridX(22) + 5, gridY(27)), 0);
    EXPECT_EQ(at(gridX(31), gridY(35) + 5), 7);
    EXPECT_EQ(at(gridX(31) + 5, gridY(35)), 0);
}

TEST_F(ViewTest, BoardContentsSkipWhatCannotTouchTheView) {
    drawGrid(prog());
    const auto empty = pixels();
    const int c0 = board().viewLeft, r0 = board().viewTop;
    const int cols = layout().visibleCols, rows = layout().visibleRows;
    auto gp = [](int c, int r, int s = 5) { return GridPoint{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r), static_cast<std::uint8_t>(s)}; };
    struct LineCase {
        LineRecord line;
        bool drawn;
    };
    const LineCase lineCases[] = {
        {{gp(c0 - 2, r0 + 2), gp(c0 - 2, r0 + 8), 0}, false},       // two columns left of the view
        {{gp(c0 - 2, r0 + 2), gp(c0 + 3, r0 + 8), 0}, true},        // one end inside: drawn and clipped
        {{gp(c0 + 2, r0 - 5), gp(c0 + 8, r0 - 2), 0}, false},       // above
        {{gp(c0 + cols + 2, r0), gp(c0 + cols + 9, r0 + 4), 0}, false},  // right
        {{gp(c0 + 1, r0 + rows + 2), gp(c0 + 6, r0 + rows + 3), 0}, false},  // below
        {{gp(c0 - 5, r0 - 5), gp(c0 + cols + 5, r0 + rows + 5), 0}, true},   // across the whole view
    };
    for (const LineCase& lc : lineCases) {
        board().lastLine = -1;
        board().lastSpecial = -1;
        appendLine(board(), lc.line);
        drawGrid(prog());
        drawBoardContents(prog());
        EXPECT_EQ(pixels() != empty, lc.drawn) << lc.line.from.col << "," << lc.line.from.row;
    }

    struct SpecialCase {
        SpecialRecord record;
        bool drawn;
    };
    SpecialRecord knot{KIND_FRENCH_KNOT, 1, gp(c0 + 4, r0 + 4), gp(c0 + 4, r0 + 4), FRENCH_KNOT_GLYPH};
    SpecialRecord farKnot = knot;
    farKnot.from = farKnot.to = gp(c0 - 3, r0 + 4);
    SpecialRecord stitch{KIND_STITCH, 1, gp(c0 + 5, r0 + 5, 1), gp(c0 + 7, r0 + 5, 9), 0};
    SpecialRecord farStitch{KIND_STITCH, 1, gp(c0 + 5, r0 + rows + 3), gp(c0 + 7, r0 + rows + 4), 0};
    SpecialRecord symbol = makeSymbol(c0 + 6, r0 + 6, 3);
    SpecialRecord farSymbol = makeSymbol(c0 + cols + 2, r0 + 6, 3);
    SpecialRecord unknown{9, 1, gp(c0 + 6, r0 + 6), gp(c0 + 8, r0 + 6), 0};
    const SpecialCase specialCases[] = {
        {knot, true}, {farKnot, false}, {stitch, true}, {farStitch, false}, {symbol, true}, {farSymbol, false},
        {unknown, false},
    };
    for (const SpecialCase& sc : specialCases) {
        board().lastLine = -1;
        board().lastSpecial = -1;
        appendSpecial(board(), sc.record);
        drawGrid(prog());
        drawBoardContents(prog());
        EXPECT_EQ(pixels() != empty, sc.drawn) << "kind " << sc.record.kind << " at " << sc.record.from.col;
    }
}

TEST_F(ViewTest, LoopIsSymmetricAndRemovedByDrawingItTwice) {
    drawGrid(prog());
    const auto before = pixels();
    prog().kit.setWriteOp(gx::WRITE_XOR);
    prog().kit.setColour(layout().stitchColour);
    const SpecialRecord loops[] = {
        {KIND_STITCH, 1, {21, 21, 2}, {21, 23, 8}, 0},  // same x: an ellipse in a box
        {KIND_STITCH, 1, {21, 21, 1}, {24, 23, 9}, 0},  // slanted: plotted
        {KIND_STITCH, 1, {21, 21, 4}, {25, 21, 6}, 0},  // level
    };
    for (const SpecialRecord& s : loops) {
        drawLoop(prog(), s);
        const auto drawn = pixels();
        EXPECT_NE(drawn, before);
        // Both ends of the loop are on it (or next to it).
        const PixelPos a = pointToScreen(s.from, layout(), viewOrigin(prog()));
        int near = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) near += at(a.x + dx, a.y + dy) != before[static_cast<std::size_t>((a.y + dy) * 640 + a.x + dx)];
        EXPECT_GT(near, 0);
        drawLoop(prog(), s);
        EXPECT_EQ(pixels(), before);
    }
}

TEST(StatusFields, TextsArePaddedOrCut) {
    Blackboard b;
    b.lineLimit = 20;
    b.specialLimit = 20;
    allocateBoard(b);
    const std::string bar(1, static_cast<char>(186));
    EXPECT_EQ(countsFieldText(b), bar + "l:0    " + bar + "s:0    ");
    EXPECT_EQ(viewFieldText(b), bar + "v:1,1    ");
    EXPECT_EQ(sizeFieldText(b), bar + "sz:0X0    ");
    appendLine(b, LineRecord{{3, 4, 5}, {5, 9, 5}, 0});
    extendByLine(b, b.lines[0]);
    appendSpecial(b, makeSymbol(10, 10, 1));
    b.viewTop = 369;
    b.viewLeft = 368;
    EXPECT_EQ(countsFieldText(b), bar + "l:1    " + bar + "s:1    ");
    EXPECT_EQ(viewFieldText(b), bar + "v:370,369");
    EXPECT_EQ(sizeFieldText(b), bar + "sz:6X3    ");

    // Five-digit counts fill the field exactly; view numbers beyond the width are cut.
    b.lastLine = 12344;
    EXPECT_EQ(countsFieldText(b).substr(0, 8), bar + "l:12345");
    EXPECT_EQ(countsFieldText(b).size(), 16u);
    b.viewTop = 1233;
    EXPECT_EQ(viewFieldText(b), bar + "v:1234,36");
    EXPECT_EQ(countsFieldColumn(80), 42);
    EXPECT_EQ(viewFieldColumn(80), 58);
    EXPECT_EQ(sizeFieldColumn(80), 68);
}

TEST(StatusFields, NameJoinsDirectoryAndGraph) {
    struct Case {
        const char* dir;
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"C:\\", "ROSE", "C:\\ROSE"},
        {"C:", "ROSE", "C:ROSE"},
        {"C:\\GRAPHS", "ROSE", "C:\\GRAPHS\\ROSE"},
        {"C:\\GRAPHS", "", "C:\\GRAPHS\\"},
        {"C:\\A123456789\\B123456789\\C123456789", "ROSE", "456789\\B123456789\\C123456789\\ROSE"},
    };
    for (const Case& c : cases) {
        const std::string t = nameFieldText(c.dir, c.name);
        EXPECT_EQ(t.size(), std::string(c.shown).size() + 40);
        EXPECT_EQ(t.substr(0, std::string(c.shown).size()), c.shown);
        EXPECT_EQ(t.find_first_not_of(' ', std::string(c.shown).size()), std::string::npos);
    }
    EXPECT_EQ(nameFieldText("C:\\A123456789\\B123456789\\C123456789", "ROSE").size(), 73u);
}

TEST_F(ViewTest, StatusRowShowsBoardNumberAndFields) {
    board().graphName = "ROSE";
    drawStatusRow(prog());
    const auto row1 = pixels();
    prog().activeBoard = 1;
    prog().board().graphName = "ROSE";
    prog().board().viewTop = board().viewTop;
    drawStatusRow(prog());
    const auto row2 = pixels();
    EXPECT_NE(row1, row2);
    // Only the board number (column 80) differs.
    const int y1 = (layout().statusRow - 1) * layout().ch;
    for (std::size_t i = 0; i < row1.size(); ++i) {
        const int x = static_cast<int>(i % 640), y = static_cast<int>(i / 640);
        if (row1[i] != row2[i]) {
            EXPECT_GE(x, 79 * 8) << x << "," << y;
            EXPECT_GE(y, y1);
        }
    }
}

TEST(ScrolledOrigin, ArrowsByButton) {
    struct Case {
        ViewOrigin from;
        int buttons, code;
        ViewOrigin to;
    };
    const Case cases[] = {
        {{0, 0}, 1, REGION_ARROW_LEFT, {0, 0}},       {{0, 0}, 1, REGION_ARROW_UP, {0, 0}},
        {{0, 0}, 2, REGION_ARROW_LEFT, {0, 0}},       {{0, 0}, 2, REGION_ARROW_UP, {0, 0}},
        {{5, 5}, 1, REGION_ARROW_LEFT, {5, 4}},       {{5, 5}, 1, REGION_ARROW_RIGHT, {5, 6}},
        {{5, 5}, 1, REGION_ARROW_UP, {4, 5}},         {{5, 5}, 1, REGION_ARROW_DOWN, {6, 5}},
        {{0, 360}, 2, REGION_ARROW_RIGHT, {0, 369}},  {{0, 369}, 2, REGION_ARROW_RIGHT, {0, 369}},
        {{0, 369}, 1, REGION_ARROW_RIGHT, {0, 369}},  {{370, 0}, 2, REGION_ARROW_DOWN, {376, 0}},
        {{376, 0}, 1, REGION_ARROW_DOWN, {376, 0}},   {{0, 20}, 2, REGION_ARROW_LEFT, {0, 0}},
        {{40, 40}, 2, REGION_ARROW_LEFT, {40, 9}},    {{40, 40}, 2, REGION_ARROW_UP, {16, 40}},
        {{40, 40}, 3, REGION_ARROW_LEFT, {40, 39}},   // the left button wins
        {{40, 40}, 0, REGION_ARROW_LEFT, {40, 40}},   {{40, 40}, 1, REGION_GRID, {40, 40}},
    };
    for (const Case& c : cases) {
        const ViewOrigin o = scrolledOrigin(c.from, c.buttons, c.code, 24, 31);
        EXPECT_EQ(o.r0, c.to.r0) << c.from.r0 << "," << c.from.c0 << " b" << c.buttons << " " << c.code;
        EXPECT_EQ(o.c0, c.to.c0) << c.from.r0 << "," << c.from.c0 << " b" << c.buttons << " " << c.code;
    }
}

TEST_F(ViewTest, ScrollViewMovesAndRedraws) {
    appendLine(board(), LineRecord{{380, 5, 5}, {385, 8, 5}, 0});
    board().viewTop = 0;
    board().viewLeft = 360;
    scrollView(prog(), 2, REGION_ARROW_RIGHT);
    EXPECT_EQ(board().viewLeft, 369);
    EXPECT_EQ(board().viewTop, 0);
    const auto scrolled = pixels();
    drawView();
    EXPECT_EQ(pixels(), scrolled);  // grid and contents are drawn for the new origin

    board().viewLeft = 0;
    // At the origin the left arrow changes nothing but still redraws the view.
    prog().kit.setBackground(3);
    prog().kit.setGraphicsClipping(false);
    prog().kit.clearRect(0, 0, 639, 479);
    scrollView(prog(), 1, REGION_ARROW_LEFT);
    EXPECT_EQ(board().viewLeft, 0);
    EXPECT_EQ(board().viewTop, 0);
    EXPECT_EQ(at(layout().gridLeft + 5, layout().gridTop + 5), 0);  // the grid was redrawn
}

TEST_F(ViewTest, RepeatWaitEndsOnReleaseOrAfterASecond) {
    // A held button: about one second passes.
    host.press(1);
    const std::uint32_t t0 = host.millis();
    repeatWait(prog());
    EXPECT_GE(host.millis() - t0, 1000u);
    // Released: returns at the first read.
    host.release(1);
    const std::uint32_t t1 = host.millis();
    repeatWait(prog());
    EXPECT_LT(host.millis() - t1, 10u);
}


// The status row read back cell by cell with the program's own VGA text font: each
// cell's dots must be those of the character the row should hold there.
class StatusRowText : public ScreenFixture {
protected:
    StatusRowText() {
        font = zibtest::runtimeFont("trm014S.FON");
        prog().fonts[TEXT_FONT] = font;
        prog().kit.selectFont(&prog().fonts[TEXT_FONT]);
    }
    // The first column (1-based) whose cell does not show `expected`'s character, or 0.
    int firstMismatch(const std::string& expected) {
        const ScreenColours& c = prog().screenColours();
        const int top = (layout().statusRow - 1) * layout().ch + 3;  // 3 lower on VGA
        for (int col = 1; col <= 80; ++col) {
            const int code = static_cast<unsigned char>(expected[static_cast<std::size_t>(col - 1)]);
            for (int y = 0; y < font.rows; ++y)
                for (int x = 0; x < 8; ++x) {
                    const int want = font.dot(code, x, y) ? c.menuFore : c.menuBack;
                    if (at((col - 1) * 8 + x, top + y) != want) return col;
                }
        }
        return 0;
    }
    gx::Font font;
};

TEST_F(StatusRowText, FieldsSitAtTheirColumnsBehindDoubleBars) {
    Blackboard& b = board();
    b.graphName = "ROSE";
    b.lastLine = 2;
    b.lastSpecial = 1;
    b.extentTop = 5, b.extentBottom = 14, b.extentLeft = 3, b.extentRight = 10;
    drawStatusRow(prog());
    const std::string bar = "\xBA";
    auto pad = [](std::string t, std::size_t w) {
        t.resize(w, ' ');
        return t;
    };
    // Name up to column 41, counts from cols - 38 = 42, view from cols - 22 = 58, size
    // from cols - 12 = 68, the board number after a bar at cols - 1 = 79.
    const std::string expected = pad("C:\\GRAPHS\\ROSE", 41) + pad(bar + "l:3", 8) + pad(bar + "s:2", 8) +
                                 pad(bar + "v:20,20", 10) + pad(bar + "sz:10X8", 11) + bar + "1";
    ASSERT_EQ(expected.size(), 80u);
    EXPECT_EQ(firstMismatch(expected), 0);

    // A field redrawn on its own replaces its old text completely.
    b.lastLine = 1234;
    b.viewTop = 370;
    b.viewLeft = 5;
    drawCountsField(prog());
    drawViewField(prog());
    const std::string after = pad("C:\\GRAPHS\\ROSE", 41) + pad(bar + "l:1235", 8) + pad(bar + "s:2", 8) +
                              pad(bar + "v:371,6", 10) + pad(bar + "sz:10X8", 11) + bar + "1";
    EXPECT_EQ(firstMismatch(after), 0);
}

}  // namespace
}  // namespace zib
