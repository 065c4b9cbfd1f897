// The resolver against a slow, obvious version of the same rules that changes the
// board as it scans (remove line by line, shorten in place), on random boards
// crowded with collinear lines, in the two modes that ask nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "editing/overlap.h"

namespace zib {
namespace {

// Both resolvers must measure with the same square size, since overlaps are judged on pixel
// positions derived from it.
constexpr int SQ = 18;

struct Reference {
    ResolveStatus status = ResolveStatus::Add;
    bool changed = false;
};

// Vertical and diagonal lines are measured by y, because x would be the same at both ends of a
// vertical.
int running(PixelPos p, bool horizontal) { return horizontal ? p.x : p.y; }

// The rules step by step on the board itself.  Only outcomes where the new line is
// added are compared, since the fast version also keeps merged lines on a drop.
Reference slowResolve(Blackboard& board, ResolveMode mode, LineRecord& n) {
    Reference out;
    PixelPos p1 = geometricPosition(n.from, SQ, SQ), p2 = geometricPosition(n.to, SQ, SQ);
    const LineEquation eq = lineEquation(p1, p2);
    // Puts the upper end, or the left one on a level line, in `from`; the merging and trimming
    // below rely on `from` being the low end.
    if (p2.y < p1.y || (p2.y == p1.y && p2.x < p1.x)) {
        std::swap(n.from, n.to);
        std::swap(p1, p2);
    }
    // `n` may grow or shrink during the scan, but every old line is tested against the extent the
    // new line came with.
    const LineRecord n0 = n;
    const bool horizontal = eq.slope == 0.0f;
    const int u1 = std::min(running(p1, horizontal), running(p2, horizontal));
    const int u2 = std::max(running(p1, horizontal), running(p2, horizontal));
    for (int i = board.lastLine; i >= 0; --i) {
        LineRecord& l = board.lines[static_cast<std::size_t>(i)];
        auto outside = [](int lo, int hi, int a, int b) { return lo > std::max(a, b) || hi < std::min(a, b); };
        if (outside(std::min(n0.from.col, n0.to.col), std::max(n0.from.col, n0.to.col), l.from.col, l.to.col)) continue;
        if (outside(std::min(n0.from.row, n0.to.row), std::max(n0.from.row, n0.to.row), l.from.row, l.to.row)) continue;
        const PixelPos q1 = geometricPosition(l.from, SQ, SQ), q2 = geometricPosition(l.to, SQ, SQ);
        const LineEquation el = lineEquation(q1, q2);
        if (el.slope != eq.slope || el.intercept != eq.intercept) continue;
        // `low` and `high` refer into the stored record, so assigning to them shortens the line in
        // place, whichever end was stored first.
        const bool fromLow = running(q1, horizontal) <= running(q2, horizontal);
        GridPoint& low = fromLow ? l.from : l.to;
        GridPoint& high = fromLow ? l.to : l.from;
        const int a = std::min(running(q1, horizontal), running(q2, horizontal));
        const int b = std::max(running(q1, horizontal), running(q2, horizontal));
        // Strict comparisons let lines that merely touch through, so same-style neighbours join
        // end to end.
        if (a > u2 || b < u1) continue;
        if (l.style == n.style) {
            // The merged line is the union: its ends only ever move outwards.
            if (a < u1 && a < running(geometricPosition(n.from, SQ, SQ), horizontal)) n.from = low;
            if (b > u2 && b > running(geometricPosition(n.to, SQ, SQ), horizontal)) n.to = high;
            removeLine(board, i);
            out.changed = true;
            continue;
        }
        // Equal extents count as covered too, so they never reach the shortening below.
        if (a >= u1 && b <= u2) {
            if (mode == ResolveMode::NewWins) {
                removeLine(board, i);
                out.changed = true;
                continue;
            }
            out.status = ResolveStatus::Dropped;
            return out;
        }
        const bool inside = a <= u1 && b >= u2;
        if (mode == ResolveMode::KeepOld) {
            if (inside) {
                out.status = ResolveStatus::Dropped;
                return out;
            }
            // The new line gives way: 20..60 against an old 50..90 becomes 20..50. The board is
            // untouched, so `changed` stays as it was.
            if (a > u1) n.to = low;
            else n.from = high;
            continue;
        }
        out.changed = true;
        // An old 10..90 cut by a new 40..60 keeps 10..40 and gains 60..90. The piece must copy
        // `high` before that end is overwritten.
        if (a < u1 && b > u2) {
            const LineRecord piece{n.to, high, l.style};
            high = n.from;
            appendLine(board, piece);  // beyond the scan: never examined
        } else if (a < u1) {
            high = n.from;
        } else {
            low = n.to;
        }
    }
    return out;
}

// Row 5, column 7 and the diagonal cross one another, so boards mix collinear overlaps with
// crossings that must be left alone.
LineRecord randomLine(std::mt19937& rng) {
    std::uniform_int_distribution<int> kind(0, 2), col(0, 14), pos(0, 2), style(0, 1);
    const int c1 = col(rng), c2 = col(rng);
    const int k = kind(rng);
    const std::uint8_t positions[3] = {4, 5, 6};
    auto pt = [&](int c, int r, std::uint8_t p) {
        return GridPoint{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r), p};
    };
    LineRecord l;
    if (k == 0) {  // on row 5, anywhere along it
        l = LineRecord{pt(c1, 5, positions[pos(rng)]), pt(c2, 5, positions[pos(rng)]), 0};
    } else if (k == 1) {  // on the diagonal through square centres
        l = LineRecord{pt(c1, c1, 5), pt(c2, c2, 5), 0};
    } else {  // in column 7, sometimes stored lower end first
        l = LineRecord{pt(7, c1, 5), pt(7, c2, 5), 0};
    }
    // Replaces the placeholder 0 above; with just two styles, both merges and clashes come up
    // often.
    l.style = static_cast<std::uint8_t>(style(rng));
    return l;
}

// Two positions within one square do not make a line, even if they differ.
bool distinctSquares(const LineRecord& l) { return l.from.col != l.to.col || l.from.row != l.to.row; }

TEST(ResolverReference, MatchesTheSlowVersionOnCrowdedBoards) {
    // The fixed seed makes a reported trial number repeatable with the same standard library.
    std::mt19937 rng(20261223);
    int compared = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        Blackboard fast;
        // Twelve old lines, each split at most once, make 24 at most, so the limit never affects
        // the outcome.
        fast.lineLimit = 40;
        allocateBoard(fast);
        const int count = std::uniform_int_distribution<int>(0, 12)(rng);
        for (int i = 0; i < count; ++i) {
            const LineRecord l = randomLine(rng);
            if (distinctSquares(l)) appendLine(fast, l);
        }
        LineRecord incoming = randomLine(rng);
        if (!distinctSquares(incoming)) continue;
        const ResolveMode mode = trial % 2 == 0 ? ResolveMode::NewWins : ResolveMode::KeepOld;
        // Copied before resolving, as both versions modify their board and line.
        Blackboard slow = fast;
        LineRecord a = incoming, b = incoming;
        const OverlapOutcome got = resolveOverlaps(fast, mode, a, -1, SQ, SQ);
        const Reference want = slowResolve(slow, mode, b);
        ASSERT_EQ(got.status, want.status) << "trial " << trial;
        if (got.status != ResolveStatus::Add) continue;
        ++compared;
        EXPECT_EQ(got.changed, want.changed) << "trial " << trial;
        EXPECT_EQ(a, b) << "trial " << trial;
        // The count must match before entries are compared index by index, which also checks their
        // order.
        ASSERT_EQ(fast.lastLine, slow.lastLine) << "trial " << trial;
        for (int i = 0; i <= fast.lastLine; ++i)
            EXPECT_EQ(fast.lines[static_cast<std::size_t>(i)], slow.lines[static_cast<std::size_t>(i)])
                << "trial " << trial << " line " << i;
    }
    // Skipped and dropped trials are not counted, so this guards against a run that compares
    // hardly any boards.
    EXPECT_GT(compared, 1000);
}

}  // namespace
}  // namespace zib
