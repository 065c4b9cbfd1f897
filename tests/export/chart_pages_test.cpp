// How a chart PDF cuts a graph into pages: the squares a page holds on each paper
// at each margin and count, the number of pages that follows, every square shown
// once apart from the repeated rows and columns, and the paper of the locale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "export/chart_pages.h"

namespace {

using zib::Paper;

zib::ChartPdfOptions options(Paper paper, int margin, int count) {
    zib::ChartPdfOptions o;
    o.paper = paper;
    o.marginMm = margin;
    o.count = count;
    return o;
}

struct PageCountCase {
    const char* what;
    Paper paper;
    int margin, count;
    int cols, rows;              // the chart
    int pageCols, pageRows;      // squares a page holds
    int across, down;            // chart pages
};
void PrintTo(const PageCountCase& c, std::ostream* os) { *os << c.what; }

class PageCount : public ::testing::TestWithParam<PageCountCase> {};

// The grid's room is the paper less both margins, a 6 mm band of numbers each
// side and the 8 mm heading line; a page holds the whole squares of 25.4 / count
// mm that fit, and each page after the first in a row or column of pages starts
// two squares before the last one ended.
TEST_P(PageCount, FollowsFromPaperMarginAndCount) {
    const PageCountCase& c = GetParam();
    std::string error;
    const std::optional<zib::ChartPageLayout> l =
        zib::chartPageLayout(c.cols, c.rows, 1, options(c.paper, c.margin, c.count), error);
    ASSERT_TRUE(l.has_value()) << error;
    EXPECT_EQ(l->frame.cols, c.pageCols);
    EXPECT_EQ(l->frame.rows, c.pageRows);
    EXPECT_EQ(l->across, c.across);
    EXPECT_EQ(l->down, c.down);
    EXPECT_EQ(static_cast<int>(l->pages.size()), c.across * c.down);
    EXPECT_EQ(l->totalPages(), 2 + c.across * c.down);
    // The grid lies within the margins.
    const double square = zib::squarePoints(c.count);
    EXPECT_LE(l->frame.gridLeft + c.pageCols * square + l->frame.numberBand,
              l->frame.paper.width - zib::pointsFromMm(c.margin) + 1e-6);
    EXPECT_LE(l->frame.gridTop + c.pageRows * square + l->frame.numberBand,
              l->frame.paper.height - zib::pointsFromMm(c.margin) + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageCount,
    ::testing::Values(PageCountCase{"A4Count14", Paper::A4, 10, 14, 400, 400, 98, 141, 5, 3},
                      PageCountCase{"LetterCount14", Paper::Letter, 10, 14, 400, 400, 101, 131, 5, 4},
                      PageCountCase{"A4Count6", Paper::A4, 10, 6, 400, 400, 42, 60, 10, 7},
                      PageCountCase{"A4Count40", Paper::A4, 10, 40, 400, 400, 280, 404, 2, 1},
                      PageCountCase{"LetterCount40", Paper::Letter, 10, 40, 400, 400, 289, 377, 2, 2},
                      PageCountCase{"A4Margin25", Paper::A4, 25, 14, 400, 400, 81, 125, 6, 4},
                      PageCountCase{"A4NoMargin", Paper::A4, 0, 14, 400, 400, 109, 152, 4, 3},
                      PageCountCase{"A4WidestMarginCount6", Paper::A4, 50, 6, 400, 400, 23, 41, 19, 11},
                      PageCountCase{"ExactlyOnePage", Paper::A4, 10, 14, 98, 141, 98, 141, 1, 1},
                      PageCountCase{"OneSquareOver", Paper::A4, 10, 14, 99, 142, 98, 141, 2, 2},
                      PageCountCase{"OneSquare", Paper::A4, 10, 14, 1, 1, 98, 141, 1, 1},
                      PageCountCase{"OneSquareCount40", Paper::Letter, 10, 40, 1, 1, 289, 377, 1, 1}),
    [](const auto& info) { return std::string(info.param.what); });

struct TileCase {
    int cols, rows;
    zib::ChartPdfOptions options;
};

// Every square of the chart lies on exactly one page outside that page's
// repeated rows and columns, and every repeated square is shown by the page to
// the left (columns) or above (rows) as well.
TEST(ChartPages, TileTheChartOnceApartFromTheRepeatedSquares) {
    for (const TileCase& c : {TileCase{400, 400, options(Paper::A4, 10, 14)}, TileCase{400, 400, options(Paper::Letter, 10, 6)},
                              TileCase{99, 142, options(Paper::A4, 10, 14)}, TileCase{301, 57, options(Paper::A4, 50, 6)},
                              TileCase{1, 1, options(Paper::A4, 10, 40)}}) {
        std::string error;
        const std::optional<zib::ChartPageLayout> l = zib::chartPageLayout(c.cols, c.rows, 1, c.options, error);
        ASSERT_TRUE(l.has_value()) << error;
        std::vector<int> own(static_cast<std::size_t>(c.cols * c.rows), 0);
        auto inPage = [](const zib::ChartPage& p, int col, int row) {
            return col >= p.firstCol && col < p.firstCol + p.cols && row >= p.firstRow && row < p.firstRow + p.rows;
        };
        auto pageAt = [&](int across, int down) -> const zib::ChartPage* {
            for (const zib::ChartPage& p : l->pages)
                if (p.across == across && p.down == down) return &p;
            return nullptr;
        };
        for (const zib::ChartPage& p : l->pages) {
            EXPECT_GT(p.cols, 0);
            EXPECT_GT(p.rows, 0);
            EXPECT_LE(p.cols, l->frame.cols);
            EXPECT_LE(p.rows, l->frame.rows);
            for (int row = p.firstRow; row < p.firstRow + p.rows; ++row) {
                for (int col = p.firstCol; col < p.firstCol + p.cols; ++col) {
                    const bool repeatedCol = col < p.firstCol + p.repeatedCols;
                    const bool repeatedRow = row < p.firstRow + p.repeatedRows;
                    if (!repeatedCol && !repeatedRow) {
                        ++own[static_cast<std::size_t>(row * c.cols + col)];
                        continue;
                    }
                    const zib::ChartPage* before = repeatedCol ? pageAt(p.across - 1, p.down) : pageAt(p.across, p.down - 1);
                    ASSERT_NE(before, nullptr);
                    EXPECT_TRUE(inPage(*before, col, row)) << "page " << p.number << " square " << col << "," << row;
                }
            }
        }
        for (int i = 0; i < c.cols * c.rows; ++i) ASSERT_EQ(own[static_cast<std::size_t>(i)], 1) << c.cols << "x" << c.rows << " square " << i;
    }
}

TEST(ChartPages, AreNumberedAfterTheWholeChartAndTheKeyRowByRow) {
    std::string error;
    const auto l = zib::chartPageLayout(200, 200, 2, options(Paper::A4, 10, 14), error);
    ASSERT_TRUE(l.has_value());
    ASSERT_EQ(l->across, 3);
    ASSERT_EQ(l->down, 2);
    int n = 4;
    for (const zib::ChartPage& p : l->pages) {
        EXPECT_EQ(p.number, n++);
        EXPECT_EQ(p.number, 4 + p.down * l->across + p.across);
    }
    EXPECT_EQ(l->totalPages(), 9);
}

TEST(ChartPages, PaperWithoutRoomForTheGridIsRefused) {
    std::string error;
    EXPECT_FALSE(zib::chartPageLayout(10, 10, 1, options(Paper::A4, 104, 6), error).has_value());
    EXPECT_EQ(error, "a margin of 104 mm leaves no room for the chart on the paper");
}

TEST(ChartPages, SquaresHaveTheCountsSizeOnPaper) {
    EXPECT_DOUBLE_EQ(zib::squarePoints(14), 72.0 / 14);
    EXPECT_NEAR(zib::squarePoints(6) * 25.4 / 72, 25.4 / 6, 1e-12);
    EXPECT_NEAR(zib::paperSize(Paper::A4).width, 595.2756, 1e-3);
    EXPECT_NEAR(zib::paperSize(Paper::A4).height, 841.8898, 1e-3);
    EXPECT_DOUBLE_EQ(zib::paperSize(Paper::Letter).width, 612);
    EXPECT_DOUBLE_EQ(zib::paperSize(Paper::Letter).height, 792);
}

TEST(LocalePaper, LetterInTheCountriesThatUseIt) {
    const std::pair<const char*, Paper> cases[] = {
        {"en_US.UTF-8", Paper::Letter}, {"fr_CA", Paper::Letter},      {"es_MX.UTF-8@euro", Paper::Letter},
        {"en_GB.UTF-8", Paper::A4},     {"de_DE.UTF-8", Paper::A4},    {"C.UTF-8", Paper::A4},
        {"POSIX", Paper::A4},           {"", Paper::A4},               {"en", Paper::A4}};
    for (const auto& [name, paper] : cases) EXPECT_EQ(zib::paperOfLocaleName(name), paper) << name;
}

// Sets an environment variable for the test's length.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Whether or not the machine has the locale installed, its paper is found.
TEST(LocalePaper, ComesFromTheEnvironmentsLocale) {
    {
        ScopedVariable all("LC_ALL", "en_US.UTF-8");
        EXPECT_EQ(zib::localePaper(), Paper::Letter);
    }
    {
        ScopedVariable all("LC_ALL", nullptr), paper("LC_PAPER", "en_CA.UTF-8"), lang("LANG", "de_DE.UTF-8");
        EXPECT_EQ(zib::localePaper(), Paper::Letter);
    }
    {
        ScopedVariable all("LC_ALL", nullptr), paper("LC_PAPER", nullptr), lang("LANG", "de_DE.UTF-8");
        EXPECT_EQ(zib::localePaper(), Paper::A4);
    }
    {
        ScopedVariable all("LC_ALL", "C"), paper("LC_PAPER", "en_US.UTF-8");
        EXPECT_EQ(zib::localePaper(), Paper::A4);
    }
}

}  // namespace
