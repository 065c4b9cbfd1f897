// The symbol renderer's pen: one dot draws exactly what the screen fonts were
// always drawn with, and a wider pen widens strokes inside the glyph's box while
// fills keep their shape.
#include <gtest/gtest.h>

#include <filesystem>

#include "glyph_set.h"
#include "symbol_design.h"

namespace {

using namespace fonttools;

std::vector<SymbolDesign> designs() {
    std::string text, error;
    EXPECT_TRUE(readText(std::filesystem::path(ZIB_FIXTURES_DIR) / ".." / ".." / "data" / "symbols.txt", text, error))
        << error;
    std::vector<SymbolDesign> out;
    EXPECT_TRUE(parseSymbolDesign(text, out, error)) << error;
    return out;
}

TEST(SymbolPen, OneDotPenDrawsAsBefore) {
    for (const SymbolDesign& d : designs())
        for (auto [w, h] : {std::pair{11, 11}, std::pair{11, 9}, std::pair{25, 25}}) {
            const DotGrid a = renderSymbol(d, w, h), b = renderSymbol(d, w, h, Pen{1, 1});
            EXPECT_EQ(a.width, b.width);
            EXPECT_EQ(a.dots, b.dots) << d.code;
        }
}

TEST(SymbolPen, WiderPenWidensStrokesWithinTheBox) {
    SymbolDesign bar;
    bar.code = 1;
    bar.shapes.push_back(Shape{ShapeKind::Line, false, {0, 50, 100, 50}});  // across the middle
    bar.shapes.push_back(Shape{ShapeKind::Line, false, {50, 0, 50, 100}});  // down the middle
    const DotGrid g = renderSymbol(bar, 21, 21, Pen{3, 3});
    ASSERT_EQ(g.width, 21);
    // The horizontal stroke covers rows 9..11 from the box's left edge to its right.
    for (int x = 0; x < 21; ++x)
        for (int y = 0; y < 21; ++y) {
            const bool inStroke = (y >= 9 && y <= 11) || (x >= 9 && x <= 11);
            EXPECT_EQ(g.at(x, y), inStroke) << x << "," << y;
        }
    // A filled shape with a wide pen still reaches the box's edges and no further.
    SymbolDesign square;
    square.code = 2;
    square.shapes.push_back(Shape{ShapeKind::Rect, true, {0, 0, 100, 100}});
    const DotGrid s = renderSymbol(square, 9, 7, Pen{2, 2});
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_TRUE(s.at(x, y)) << x << "," << y;
}

}  // namespace
