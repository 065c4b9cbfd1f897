// Every graph the program writes reads back: boards built by random sequences of
// the real editing operations (the model's changes and the rules of the overlap
// resolver and the grid-line runs), with every kind of element and every style the
// commands can give (the Delete box, 27, included), are saved, loaded into an
// empty board and saved again.  Both saves give the same bytes and the loaded
// board equals the saved one.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editing/grid_runs.h"
#include "editing/overlap.h"
#include "files/graph_format.h"
#include "files/graph_merge.h"

namespace zib {
namespace {

constexpr int SQ = 18;

class Editor {
public:
    explicit Editor(std::uint32_t seed) : rng_(seed) {
        board.lineLimit = 120;
        board.specialLimit = 90;
        allocateBoard(board);
    }

    // One editing step, picked at random.
    void step() {
        switch (pick(11)) {
            case 0:
            case 1:
            case 2: drawLine(); break;
            case 3: placeSymbol(); break;
            case 4: placeStitch(); break;
            case 5: deleteGridLines(); break;
            case 6: undelete(); break;
            case 7: removeSomething(); break;
            case 8: editColours(); break;
            case 9: editAreas(); break;
            default: replaceSymbol(); break;
        }
    }

    Blackboard board;

private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    int between(int lo, int hi) { return lo + pick(hi - lo + 1); }
    GridPoint point(int position) {
        return GridPoint{static_cast<std::int16_t>(between(0, 399)), static_cast<std::int16_t>(between(0, 399)),
                         static_cast<std::uint8_t>(position)};
    }
    // Designs cluster, so that lines meet and the resolver has work to do.
    GridPoint nearPoint(int position) {
        return GridPoint{static_cast<std::int16_t>(between(190, 215)), static_cast<std::int16_t>(between(190, 215)),
                         static_cast<std::uint8_t>(position)};
    }

    // A line as the line tool makes it: two squares apart, the upper end first,
    // reconciled with the board by the resolver with fixed answers.
    void drawLine() {
        if (!board.canAddLine()) return;
        LineRecord line{nearPoint(between(1, 9)), nearPoint(between(1, 9)), static_cast<std::uint8_t>(pick(27))};
        if (pick(3) == 0) line.to.row = line.from.row;  // many level lines, to overlap
        if (line.from.col == line.to.col && line.from.row == line.to.row) return;
        if (isUpperPoint(line.to, line.from, SQ, SQ)) std::swap(line.from, line.to);
        extendByLine(board, line);
        const ResolveMode mode = pick(2) == 0 ? ResolveMode::NewWins : ResolveMode::KeepOld;
        if (resolveOverlaps(board, mode, line, -1, SQ, SQ).status == ResolveStatus::Add && board.canAddLine())
            appendLine(board, line);
    }

    void placeSymbol() {
        const GridPoint at = nearPoint(5);
        if (!board.canAddSpecial() || findSymbol(board, at.col, at.row) >= 0) return;
        const SpecialRecord s = makeSymbol(at.col, at.row, pick(SYMBOL_TYPES));
        extendBySpecial(board, s, SQ, SQ);
        appendSpecial(board, s);
    }

    void replaceSymbol() {
        for (int i = 0; i <= board.lastSpecial; ++i) {
            if (board.specials[static_cast<std::size_t>(i)].kind != KIND_SYMBOL) continue;
            SpecialRecord s = board.specials[static_cast<std::size_t>(i)];
            s.symbol() = static_cast<std::uint8_t>(pick(SYMBOL_TYPES));
            replaceSpecial(board, i, s);
            return;
        }
    }

    // One of the four stitch kinds, with a style chosen in the panel: any of the
    // 27 line styles or the Delete box.
    void placeStitch() {
        const int styleChoices = LINE_STYLES + 1;
        switch (pick(4)) {
            case 0: {  // stitch pairs, one to three, an even number of squares apart
                const int n = between(1, 3);
                if (board.lastSpecial + n > board.specialLimit - 1) return;
                GridPoint a = nearPoint(6), b = a;
                b.col = static_cast<std::int16_t>(std::min(a.col + 2 * between(1, 4), 399));
                if ((b.col - a.col) % 2 != 0 || b.col == a.col) return;
                b.position = 4;
                for (int i = 1; i <= n; ++i) add(makeStitchRecord(KIND_STITCH_PAIR, i, a, b, pick(styleChoices)));
                break;
            }
            case 1: {
                const GridPoint a = nearPoint(between(1, 9)), b = nearPoint(between(1, 9));
                if (a.col == b.col && a.row == b.row) return;
                add(makeStitchRecord(KIND_STITCH, 1, a, b, pick(styleChoices)));
                break;
            }
            case 2: {
                const GridPoint p = point(5);
                add(makeStitchRecord(KIND_FRENCH_KNOT, 1, p, p, FRENCH_KNOT_GLYPH));
                break;
            }
            default: {
                const GridPoint p = point(2 * between(1, 4));
                add(makeStitchRecord(KIND_PICOT, 1, p, p, PICOT_GLYPH));
                break;
            }
        }
    }

    void add(const SpecialRecord& r) {
        if (!board.canAddSpecial()) return;
        appendSpecial(board, r);
        extendBySpecial(board, r, SQ, SQ);
    }

    // Grid-line deletion: a marked run, or every line inside a rectangle, with
    // crossings up to the board's far border lines.
    void deleteGridLines() {
        const int c = between(0, 400), r = between(0, 400);
        if (pick(2) == 0) {
            const int c2 = std::clamp(c + between(-6, 6), 0, 400), r2 = std::clamp(r + between(-6, 6), 0, 400);
            if (c2 == c && r2 == r) return;
            deleteRun(board, runBetween(c, r, pick(2) == 0, c2, r2));
        } else {
            const GridPoint a = nearPoint(between(1, 9));
            GridPoint b = a;
            b.col = static_cast<std::int16_t>(std::min(a.col + between(1, 5), 399));
            b.row = static_cast<std::int16_t>(std::min(a.row + between(1, 5), 399));
            deleteRectangle(board, a, b);
        }
    }

    void undelete() {
        for (int i = 0; i <= board.lastSpecial; ++i) {
            const SpecialRecord& s = board.specials[static_cast<std::size_t>(i)];
            if (s.kind != KIND_DELETED_GRID) continue;
            undeleteAt(board, s.from.col, s.from.row, !isVerticalRun(s));
            return;
        }
    }

    void removeSomething() {
        if (pick(2) == 0 && board.lastLine >= 0) removeLine(board, pick(board.lastLine + 1));
        else if (board.lastSpecial >= 0) removeSpecial(board, pick(board.lastSpecial + 1));
    }

    // A colour table as the colour commands leave it: names without trailing
    // blanks, assignments naming colours of the table or none.
    void editColours() {
        ColourTable t;
        t.lastColour = static_cast<std::int16_t>(between(-1, COLOUR_TABLE_SIZE - 1));
        for (int i = 0; i <= t.lastColour; ++i) {
            t.colourName[static_cast<std::size_t>(i)] = "C" + std::to_string(i) + (pick(2) == 0 ? " DARK" : "");
            t.screenColour[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(pick(256));
        }
        for (int i = 0; i < LINE_STYLES; ++i) {
            t.styleColour[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(between(-1, t.lastColour));
            t.symbolColour[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(between(-1, t.lastColour));
        }
        replaceColours(board, t);
    }

    void editAreas() {
        if (pick(3) == 0 && board.areas.count() > 0) {
            removeArea(board, pick(board.areas.count()));
            return;
        }
        const GridPoint first = point(1);
        GridPoint second = first;
        second.col = static_cast<std::int16_t>(std::min(first.col + between(0, 20), 399));
        second.row = static_cast<std::int16_t>(std::min(first.row + between(0, 20), 399));
        second.position = 9;
        addArea(board, Area{"AREA" + std::to_string(pick(1000)), first, second});
    }

    std::mt19937 rng_;
};

void expectSameBoards(const Blackboard& a, const Blackboard& b, std::uint32_t seed) {
    ASSERT_EQ(a.lastLine, b.lastLine) << seed;
    for (int i = 0; i <= a.lastLine; ++i)
        ASSERT_EQ(a.lines[static_cast<std::size_t>(i)], b.lines[static_cast<std::size_t>(i)]) << seed << " line " << i;
    ASSERT_EQ(a.lastSpecial, b.lastSpecial) << seed;
    for (int i = 0; i <= a.lastSpecial; ++i)
        ASSERT_EQ(a.specials[static_cast<std::size_t>(i)], b.specials[static_cast<std::size_t>(i)])
            << seed << " special " << i;
    EXPECT_EQ(a.colours, b.colours) << seed;
    EXPECT_EQ(a.areas, b.areas) << seed;
    EXPECT_EQ(a.extentTop, b.extentTop) << seed;
    EXPECT_EQ(a.extentLeft, b.extentLeft) << seed;
    EXPECT_EQ(a.extentBottom, b.extentBottom) << seed;
    EXPECT_EQ(a.extentRight, b.extentRight) << seed;
}

TEST(GraphRoundTrip, RandomEditingSessionsSaveLoadAndSaveAgainUnchanged) {
    int stitchesInTheDeleteStyle = 0;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        Editor editor(seed);
        const int steps = 20 + static_cast<int>(seed % 150);
        for (int k = 0; k < steps; ++k) editor.step();
        Blackboard& saved = editor.board;
        if (saved.hasNoElements()) continue;  // a save refuses a board with nothing on it
        for (int i = 0; i <= saved.lastSpecial; ++i) {
            const SpecialRecord& s = saved.specials[static_cast<std::size_t>(i)];
            if ((s.kind == KIND_STITCH || s.kind == KIND_STITCH_PAIR) && s.style == DELETE_ENTRY)
                ++stitchesInTheDeleteStyle;
        }
        recomputeExtent(saved, SQ, SQ);
        const std::vector<std::uint8_t> first = writeGraphFile(saved);

        GraphData data;
        ASSERT_EQ(readGraphFile(first, data), GraphStatus::Ok) << seed;
        Blackboard loaded;
        loaded.lineLimit = saved.lineLimit;
        loaded.specialLimit = saved.specialLimit;
        allocateBoard(loaded);
        ASSERT_EQ(checkRecallCapacity(loaded, data.lastLine, data.lastSpecial), RecallCapacity::Fits) << seed;
        ASSERT_TRUE(recallPlace(data, saved.extentLeft, saved.extentTop).fits()) << seed;
        const MergeOutcome out =
            mergeGraph(loaded, data, saved.extentLeft, saved.extentTop, MergePreference::None, SQ, SQ);
        EXPECT_EQ(out.offBoard, 0) << seed;
        EXPECT_FALSE(out.specialsDropped) << seed;
        expectSameBoards(saved, loaded, seed);
        EXPECT_EQ(writeGraphFile(loaded), first) << seed;
    }
    // The sessions did put stitches in the Delete box's style on the boards.
    EXPECT_GT(stitchesInTheDeleteStyle, 10);
}

}  // namespace
}  // namespace zib
