// The symbol design parser shared by the font tools and the program, and the
// design source the build puts into the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/chart_export.h"
#include "export/symbol_source.h"
#include "support/test_files.h"
#include "symbols/symbol_design.h"

namespace {

// One text goes through the parser with two glyphs that differ on purpose: the first sets its
// options, the second gives none, so the defaults can be read off it. Whole-line comments,
// trailing comments and indented shape lines are mixed in and must leave no trace in the result.
TEST(SymbolDesign, ReadsGlyphsAndTheirShapes) {
    const std::string text =
        "# a comment\n"
        "glyph 65 box span=60 baseline narrow  # trailing comment\n"
        "  fill rect 10 10 90 90\n"
        "  line 0 0 50 50 100 0\n"
        "glyph 66 tri\n"
        "  poly 50 0 100 100 0 100\n"
        "  dot 50 50\n"
        "  fill ellipse 0 0 100 100\n";
    std::vector<zib::SymbolDesign> designs;
    std::string error;
    ASSERT_TRUE(zib::parseSymbolDesign(text, designs, error)) << error;
    // Stops the test here on a wrong count, since designs[0] and designs[1] are indexed below.
    ASSERT_EQ(designs.size(), 2u);
    const zib::SymbolDesign& a = designs[0];
    EXPECT_EQ(a.code, 65);
    EXPECT_EQ(a.name, "box");
    EXPECT_EQ(a.span, 60);
    EXPECT_TRUE(a.onBaseline);
    EXPECT_TRUE(a.narrow);
    ASSERT_EQ(a.shapes.size(), 2u);
    EXPECT_EQ(a.shapes[0].kind, zib::ShapeKind::Rect);
    EXPECT_TRUE(a.shapes[0].filled);
    // A line may have more than two points: these six numbers are the three points (0,0), (50,50)
    // and (100,0), kept flat in x, y order.
    EXPECT_EQ(a.shapes[1].coords, (std::vector<int>{0, 0, 50, 50, 100, 0}));
    const zib::SymbolDesign& b = designs[1];
    EXPECT_EQ(b.span, 100);
    EXPECT_FALSE(b.onBaseline);
    ASSERT_EQ(b.shapes.size(), 3u);
    EXPECT_EQ(b.shapes[1].kind, zib::ShapeKind::Dot);
    EXPECT_EQ(b.shapes[2].kind, zib::ShapeKind::Ellipse);
    // Compares addresses: the lookup returns a pointer into the caller's vector, not a copy, so it
    // holds only while that vector is left alone.
    EXPECT_EQ(zib::findSymbolDesign(designs, 66), &designs[1]);
    EXPECT_EQ(zib::findSymbolDesign(designs, 67), nullptr);
}

struct BadDesign {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* text;
    const char* error;  // the start of the message
};

class SymbolDesignErrors : public ::testing::TestWithParam<BadDesign> {};

TEST_P(SymbolDesignErrors, AreRefusedWithTheLine) {
    // Starts with one design already in place, so that a parser which cleared or extended the list
    // before failing would show up in the size.
    std::vector<zib::SymbolDesign> designs{zib::SymbolDesign{}};
    std::string error;
    EXPECT_FALSE(zib::parseSymbolDesign(GetParam().text, designs, error));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the rest of the message may change freely.
    EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
    EXPECT_EQ(designs.size(), 1u);  // left as it was
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SymbolDesignErrors,
    ::testing::Values(BadDesign{"ShapeFirst", "rect 0 0 1 1\n", "line 1: shape before"},
                      BadDesign{"CodeTwice", "glyph 65 a\n dot 1 1\nglyph 65 b\n dot 1 1\n", "line 3: code 65"},
                      BadDesign{"CodeTooHigh", "glyph 256 a\n dot 1 1\n", "line 1: glyph needs"},
                      BadDesign{"BadSpan", "glyph 65 a span=0\n dot 1 1\n", "line 1: span"},
                      BadDesign{"UnknownOption", "glyph 65 a wide\n dot 1 1\n", "line 1: unknown glyph option"},
                      BadDesign{"UnknownShape", "glyph 65 a\n star 1 1\n", "line 2: unknown shape"},
                      BadDesign{"FilledLine", "glyph 65 a\n fill line 0 0 1 1\n", "line 2: only rect"},
                      BadDesign{"OffTheBox", "glyph 65 a\n rect 0 0 101 5\n", "line 2: coordinates"},
                      BadDesign{"OddCoordinates", "glyph 65 a\n line 0 0 5\n", "line 2: wrong number"},
                      BadDesign{"RectTooMany", "glyph 65 a\n rect 0 0 5 5 6 6\n", "line 2: wrong number"},
                      BadDesign{"NoShape", "glyph 65 a\n", "line 1: glyph 65 has no shape"}),
    [](const ::testing::TestParamInfo<BadDesign>& info) { return std::string(info.param.name); });

// The program carries the design source the fonts are made from, and every glyph
// the chart draws is in it.
TEST(SymbolDesign, TheProgramCarriesTheDesignSource) {
    const std::vector<std::uint8_t> file = zibtest::readBytes(std::string(ZIB_DATA_DIR) + "/symbols.txt");
    // Without this, an empty file and an empty built-in text would compare equal and pass.
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(zib::symbolDesignSource(), std::string(file.begin(), file.end()));
    const std::vector<zib::SymbolDesign>* designs = nullptr;
    std::string error;
    ASSERT_TRUE(zib::builtInSymbolDesigns(designs, error)) << error;
    // The bound is inclusive: codes 65 to 91 are the 27 symbols and 92 is the Picot's glyph.
    for (int code = 65; code <= 65 + 27; ++code)  // 27 symbols, and the Picot's glyph
        EXPECT_NE(zib::findSymbolDesign(*designs, code), nullptr) << code;
}

}  // namespace
