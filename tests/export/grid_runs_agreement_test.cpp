// The three pictures of a chart leave out the same grid pieces for the same
// deleted runs: the screen's view, the laser printer's band and the exported PNG,
// over runs in the middle of a line, stored backwards, of one crossing,
// overlapping, touching and one inside another.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "export/chart_drawing.h"
#include "export/export_fixture.h"
#include "printing/band.h"
#include "printing/printer_model.h"
#include "printing/rasteriser.h"
#include "screen/screen_fixture.h"
#include "screen/view.h"

namespace {

using exporttest::pt;

// The chart is 10 squares across and 5 down, from square (0, 0).  A grid piece is
// the stretch of a grid line between two neighbouring crossings: (vertical, line,
// index) is the piece of vertical line `line` from row `index` to `index` + 1, or
// of horizontal line `line` from column `index` to `index` + 1.
constexpr int COLS = 10, ROWS = 5;
using Piece = std::tuple<bool, int, int>;
using Pieces = std::set<Piece>;

// The pieces looked at: those of the inner grid lines (the outer frame is never
// deleted here, and the screen tests' clipping leaves its top and left line out).
Pieces innerPieces() {
    Pieces all;
    for (int c = 1; c < COLS; ++c)
        for (int r = 0; r < ROWS; ++r) all.insert({true, c, r});
    for (int r = 1; r < ROWS; ++r)
        for (int c = 0; c < COLS; ++c) all.insert({false, r, c});
    return all;
}

struct DeletedRun {
    int col1, row1, col2, row2;
};
struct AgreementCase {
    const char* name;
    std::vector<DeletedRun> runs;
    Pieces missing;  // the pieces the runs take out
};
void PrintTo(const AgreementCase& c, std::ostream* os) { *os << c.name; }

// The pieces a picture shows, found by asking whether the middle of each is drawn.
template <typename Drawn>
Pieces shownPieces(Drawn drawn) {
    Pieces shown;
    for (const Piece& piece : innerPieces())
        if (drawn(std::get<0>(piece), std::get<1>(piece), std::get<2>(piece))) shown.insert(piece);
    return shown;
}

class ScreenBoard : public zibtest::ProgramFixture<> {
public:
    ScreenBoard() : ProgramFixture("zib_grid_agreement", setup()) {}
    void TestBody() override {}

    static zibtest::ProgramSetup setup() {
        zibtest::ProgramSetup s = screentest::screenSetup(zib::DisplayKind::VGA);
        s.viewOrigin = 0;
        return s;
    }
    Pieces shown(const std::vector<zib::SpecialRecord>& runs) {
        for (const zib::SpecialRecord& r : runs) zib::appendSpecial(board(), r);
        zib::drawGrid(prog());
        const zib::ScreenLayout& l = layout();
        return shownPieces([&](bool vertical, int line, int index) {
            const int x = vertical ? l.gridLeft + line * l.sqW : l.gridLeft + index * l.sqW + l.sqW / 2;
            const int y = vertical ? l.gridTop + index * l.sqH + l.sqH / 2 : l.gridTop + line * l.sqH;
            return at(x, y) == 7;
        });
    }
};

Pieces printedPieces(const std::vector<zib::SpecialRecord>& runs) {
    const zib::PrinterSetup laser{zib::PrinterKind::Laser, false, false};
    const zib::RasterParams p = zib::rasterParams(laser, COLS);
    zib::Band band = zib::Band::laser(zib::laserRowBytes(COLS));
    const zib::GridBand g{0, ROWS, COLS, 0, 0, true};
    zib::drawGrid(band, p, g, runs, static_cast<int>(runs.size()) - 1);
    return shownPieces([&](bool vertical, int line, int index) {
        const int x = vertical ? line * p.sw : index * p.sw + p.sw / 2;
        const int y = vertical ? index * p.sh + p.sh / 2 : line * p.sh;
        return band.dot(x, y);
    });
}

Pieces exportedPieces(const std::vector<zib::SpecialRecord>& runs) {
    exporttest::TestGraph g;
    // Two short lines in the corner squares make the extent the whole chart.
    g.line(pt(0, 0, 1), pt(0, 0, 2)).line(pt(COLS - 1, ROWS - 1, 8), pt(COLS - 1, ROWS - 1, 9));
    for (const zib::SpecialRecord& r : runs) g.special(r);
    constexpr int S = 20;
    const exporttest::Exported e = exporttest::exportGraph(g, zib::ExportFormat::Png, S);
    EXPECT_TRUE(e.result.ok) << e.result.message;
    const zibtest::PngImage img = exporttest::decodePng(e);
    zibtest::removeTestDirectory(e.dir);
    const zibtest::Rgb background = exporttest::screenColour(zib::EXPORT_BACKGROUND_COLOUR);
    auto gridPixel = [](int line) { return S + S * line; };
    return shownPieces([&](bool vertical, int line, int index) {
        const int x = vertical ? gridPixel(line) : gridPixel(index) + S / 2;
        const int y = vertical ? gridPixel(index) + S / 2 : gridPixel(line);
        return !(img.at(x, y) == background);
    });
}

class GridRunsAgree : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(GridRunsAgree, OnTheScreenOnPaperAndInTheExport) {
    const AgreementCase& c = GetParam();
    std::vector<zib::SpecialRecord> runs;
    for (const DeletedRun& r : c.runs)
        runs.push_back(zib::makeDeletedGridLine(pt(r.col1, r.row1, 9), pt(r.col2, r.row2, 9)));
    Pieces expected = innerPieces();
    for (const Piece& m : c.missing) expected.erase(m);

    ScreenBoard screen;
    EXPECT_EQ(screen.shown(runs), expected) << "screen";
    EXPECT_EQ(printedPieces(runs), expected) << "printer";
    EXPECT_EQ(exportedPieces(runs), expected) << "export";
}

// Vertical pieces (true, column, row), horizontal ones (false, row, column).
INSTANTIATE_TEST_SUITE_P(
    Runs, GridRunsAgree,
    ::testing::Values(
        AgreementCase{"Vertical", {{3, 1, 3, 4}}, {{true, 3, 1}, {true, 3, 2}, {true, 3, 3}}},
        AgreementCase{"VerticalStoredBackwards", {{5, 4, 5, 1}}, {{true, 5, 1}, {true, 5, 2}, {true, 5, 3}}},
        AgreementCase{"HorizontalStoredBackwards", {{7, 2, 2, 2}},
                      {{false, 2, 2}, {false, 2, 3}, {false, 2, 4}, {false, 2, 5}, {false, 2, 6}}},
        AgreementCase{"OneCrossing", {{4, 3, 4, 3}}, {}},
        AgreementCase{"OneCrossingBesideARun", {{4, 3, 4, 3}, {4, 3, 6, 3}}, {{false, 3, 4}, {false, 3, 5}}},
        AgreementCase{"Overlapping", {{6, 0, 6, 3}, {6, 2, 6, 5}},
                      {{true, 6, 0}, {true, 6, 1}, {true, 6, 2}, {true, 6, 3}, {true, 6, 4}}},
        AgreementCase{"OverlappingBackwards", {{8, 3, 8, 1}, {8, 4, 8, 2}}, {{true, 8, 1}, {true, 8, 2}, {true, 8, 3}}},
        AgreementCase{"Touching", {{1, 3, 3, 3}, {3, 3, 5, 3}},
                      {{false, 3, 1}, {false, 3, 2}, {false, 3, 3}, {false, 3, 4}}},
        AgreementCase{"OneInsideAnother", {{2, 1, 9, 1}, {4, 1, 6, 1}},
                      {{false, 1, 2}, {false, 1, 3}, {false, 1, 4}, {false, 1, 5}, {false, 1, 6}, {false, 1, 7},
                       {false, 1, 8}}},
        AgreementCase{"OnNoGridLine", {{2, 1, 5, 3}}, {}}),
    [](const ::testing::TestParamInfo<AgreementCase>& info) { return std::string(info.param.name); });

}  // namespace
