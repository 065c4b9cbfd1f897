// Display set-up pieces per display type: where writeTextAt puts text (the status
// row sits 3 pixels lower on VGA and MCGA), the text-cell rectangles of both fonts,
// the panel's sample lines, numbers and Delete label, the panel highlight, and the
// adapter check.
#include <gtest/gtest.h>

#include "screen/display.h"
#include "screen/view.h"
#include "screen_fixture.h"

namespace zib {
namespace {

using screentest::ScreenFixture;

class PerDisplay : public ScreenFixture, public ::testing::WithParamInterface<DisplayKind> {
protected:
    PerDisplay() : ScreenFixture(GetParam()) {}
    bool twoColours() const { return GetParam() == DisplayKind::MCGA; }
    // The first pixel row, at or below `from`, of column x that shows colour c.
    int firstRowWith(int x, int c, int from = 0) const {
        for (int y = from; y < layout().screenHeight; ++y)
            if (at(x, y) == c) return y;
        return -1;
    }
};

std::string kindName(const ::testing::TestParamInfo<DisplayKind>& info) { return displayName(info.param); }

TEST_P(PerDisplay, WriteTextAtLowersOnlyTheStatusRowOnVgaAndMcga) {
    const int fg = twoColours() ? 0 : 9, bg = twoColours() ? 1 : 12;
    const int lower = GetParam() == DisplayKind::EGA ? 0 : 3;
    struct Case {
        int row, shift;
    };
    const int status = layout().statusRow;
    const Case cases[] = {{1, 0}, {10, 0}, {status - 1, 0}, {status, lower}};
    for (const Case& c : cases) {
        prog().kit.clearDisplay(0);
        writeTextAt(prog(), TEXT_FONT, fg, bg, c.row, 5, "A");
        // The cell's top-left dot is blank in the test font, so it shows the background.
        EXPECT_EQ(firstRowWith(4 * 8, bg), (c.row - 1) * layout().ch + c.shift) << "row " << c.row;
    }
}

TEST_P(PerDisplay, TextCellRectangles) {
    const int cw = layout().cw, ch = layout().ch;
    EXPECT_EQ(textCellRect(prog(), 3, 5, 4, 9), (gx::Rect{4 * cw, 2 * ch, 9 * cw - 1, 4 * ch - 1}));
    EXPECT_EQ(textCellRect(prog(), 1, 1, 1, 80), (gx::Rect{0, 0, 80 * cw - 1, ch - 1}));
    // The symbol font's cells are 15 x 12, placed by their own rule.
    EXPECT_EQ(textCellRect(prog(), 2, 3, 2, 3, SYMBOL_FONT), (gx::Rect{30, 25, 44, 39}));
    EXPECT_EQ(textCellRect(prog(), 1, 1, 3, 2, SYMBOL_FONT), (gx::Rect{0, 13, 29, 51}));
}

TEST_P(PerDisplay, PanelSampleLinesNumbersAndDeleteLabel) {
    // The highlight sits on an entry none of the checks below looks at.
    prog().currentEntry = 20;
    drawPanel(prog());
    const ScreenLayout& l = layout();
    const ScreenColours& c = prog().screenColours();
    const int line = c.menuBack, fill = c.menuFore;
    const int T = l.gridTop, eh = l.entryHeight;
    struct Offsets {
        int sample, number, label;
    };
    const Offsets o = GetParam() == DisplayKind::EGA ? Offsets{4, -3, -5}
                      : GetParam() == DisplayKind::MCGA ? Offsets{2, -1, -1}
                                                          : Offsets{7, -4, -10};
    // Entry 0 is style 0, a solid thin line: exactly one pixel row of it.
    const int sampleX = 2 * l.cw + 12;
    EXPECT_EQ(at(sampleX, T + o.sample), line);
    EXPECT_EQ(at(sampleX, T + o.sample - 1), fill);
    EXPECT_EQ(at(sampleX, T + o.sample + 1), fill);

    // The number 10 is centred at x = 2 cw - 4 on its baseline; the test font's glyph
    // has a blank first row and a full second row, ascent rows - 2.
    const int ascent = prog().fonts[TEXT_FONT].ascent;
    const int numberTop = 10 * eh + T + o.number - ascent;
    EXPECT_EQ(at(6, numberTop), fill);
    EXPECT_EQ(at(6, numberTop + 1), line);

    const int lastTop = 27 * eh + T - 1;
    const int labelTop = lastTop + l.lastBoxHeight + o.label - ascent;
    EXPECT_EQ(at(9, labelTop), fill);
    EXPECT_EQ(at(9, labelTop + 1), line);
}

TEST_P(PerDisplay, PanelHighlightCoversTheEntryInsideAndTogglesBack) {
    prog().currentEntry = 27;
    drawPanel(prog());
    const auto before = pixels();
    const ScreenLayout& l = layout();
    for (int e : {3, 27}) {
        togglePanelHighlight(prog(), e);
        const int y1 = e * l.entryHeight + l.gridTop + 1;
        const int h = e == 27 ? l.lastBoxHeight : l.entryHeight;
        const int x = l.panelRight - 2;
        const std::size_t w = static_cast<std::size_t>(l.screenWidth);
        auto changed = [&](int px, int py) {
            return pixels()[static_cast<std::size_t>(py) * w + static_cast<std::size_t>(px)] !=
                   before[static_cast<std::size_t>(py) * w + static_cast<std::size_t>(px)];
        };
        EXPECT_TRUE(changed(x, y1)) << e;
        EXPECT_TRUE(changed(x, y1 + h - 2)) << e;
        EXPECT_FALSE(changed(x, y1 - 1)) << e;
        EXPECT_FALSE(changed(x, y1 + h - 1)) << e;
        EXPECT_FALSE(changed(0, y1)) << e;
        EXPECT_FALSE(changed(l.panelRight, y1)) << e;
        togglePanelHighlight(prog(), e);
        EXPECT_EQ(pixels(), before) << e;
    }
}

TEST_P(PerDisplay, PanelRedrawLeavesTheMenuBarAlone) {
    // A drawing-mode switch redraws the panel without the menu bar, so nothing of the
    // panel may reach above the grid's top line (which the first box outlines).
    const ScreenLayout& l = layout();
    const int mark = twoColours() ? 1 : 5;
    for (DrawMode mode : {DrawMode::Symbols, DrawMode::Lines}) {
        prog().drawMode = mode;
        prog().kit.setWriteOp(gx::WRITE_REPLACE);
        prog().kit.setFillStyle(0, mark);
        prog().kit.rectangle(0, 0, l.maxX, l.gridTop - 2, gx::RECT_FILL);
        drawPanel(prog());
        int touched = 0;
        for (int y = 0; y <= l.gridTop - 2; ++y)
            for (int x = 0; x <= l.maxX; ++x)
                if (at(x, y) != mark) ++touched;
        EXPECT_EQ(touched, 0) << (mode == DrawMode::Symbols ? "symbols" : "lines");
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, PerDisplay,
                         ::testing::Values(DisplayKind::EGA, DisplayKind::VGA, DisplayKind::MCGA, DisplayKind::XGA),
                         kindName);

class DisplayCheck : public ScreenFixture {};

TEST(DisplayTable, EachRowAgreesWithTheKitsModeAndItsOwnName) {
    for (const DisplayTraits& t : displayTable()) {
        SCOPED_TRACE(t.name);
        // The layout is computed from the row's size and pixel shape, which must
        // be those of the mode the chart is drawn in.
        const gx::ModeInfo drawn = gx::modeInfo(t.graphicsMode);
        EXPECT_EQ(drawn.width, t.width);
        EXPECT_EQ(drawn.height, t.height);
        EXPECT_EQ(drawn.aspect, t.aspect);
        EXPECT_GT(gx::modeInfo(t.adapterMode).width, 0);
        DisplayKind parsed{};
        ASSERT_TRUE(parseDisplayName(t.name, parsed));
        EXPECT_EQ(parsed, t.kind);
        EXPECT_EQ(&displayTraits(t.kind), &t);
        EXPECT_NE(std::string(t.symbolFontFile), "");
    }
}

TEST_F(DisplayCheck, EveryTypeOfTheTablePassesTheAdapterCheck) {
    // Names outside the table never reach the check: the settings file reads
    // them as VGA, and parseDisplayName refuses them.
    for (const DisplayTraits& t : displayTable()) EXPECT_TRUE(verifyDisplayType(prog(), t.kind)) << t.name;
}

}  // namespace
}  // namespace zib
