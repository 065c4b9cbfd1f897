// The overlap resolver.  The scan only records what it decides; the board is changed
// once at the end, in one pass, so a long scan costs time linear in the stored lines.
//
// Two outcomes here are this program's own choice:
//  - Same-style lines merged into a new line that is then dropped (a covers question
//    answered "N", or a question cancelled) stay on the board: merges take effect
//    only when the new line is added.  Removals and shortenings the user answered
//    for other old lines stand either way.
//  - A new line of another style that lies within an old line and reaches beyond
//    neither of its ends: "N" leaves nothing of the new line, so it is dropped
//    (status 0).  "O" keeps the parts of the old line beyond the new one: when they
//    share an end the old line is shortened, and when the new line lies strictly
//    inside, the old line is split in two around it.  A split needs one more line;
//    when the board has no room for it the new line is refused (status 0, noRoom)
//    and nothing of the old line is lost.
#include "editing/overlap.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zib {

LineEquation lineEquation(PixelPos p1, PixelPos p2) {
    LineEquation e;
    if (p1.x == p2.x) {
        e.slope = VERTICAL_SLOPE;
        e.intercept = static_cast<float>(p1.x);
        return e;
    }
    e.slope = static_cast<float>(static_cast<double>(p2.y - p1.y) / static_cast<double>(p2.x - p1.x));
    e.intercept = static_cast<float>(static_cast<double>(p1.y) - static_cast<double>(p1.x) * e.slope);
    return e;
}

namespace {

struct Removal {
    int index;
    bool merge;  // a same-style line merged into the new one
};

OverlapAnswer answerCovers(int mode, const OverlapAsker& ask) {
    if (mode == RESOLVE_KEEP_OLD) return {RESOLVE_ADD, 'N'};
    if (mode == RESOLVE_NEW_WINS) return {RESOLVE_ADD, 'Y'};
    if (!ask) return {RESOLVE_CANCELLED, 0};
    OverlapAnswer a = ask(OverlapQuestion::Covers);
    a.answer = static_cast<char>(std::toupper(static_cast<unsigned char>(a.answer)));
    return a;
}

OverlapAnswer answerShorten(int mode, const OverlapAsker& ask) {
    if (mode == RESOLVE_KEEP_OLD) return {RESOLVE_ADD, 'N'};
    if (mode == RESOLVE_NEW_WINS) return {RESOLVE_ADD, 'O'};
    if (!ask) return {RESOLVE_CANCELLED, 0};
    for (;;) {
        OverlapAnswer a = ask(OverlapQuestion::Shorten);
        if (a.status != RESOLVE_ADD) return a;
        a.answer = static_cast<char>(std::toupper(static_cast<unsigned char>(a.answer)));
        if (a.answer == 'N' || a.answer == 'O') return a;
    }
}

bool beyond(int lo, int hi, int a, int b) { return a > hi || b < lo; }

}  // namespace

OverlapOutcome resolveOverlaps(Blackboard& board, int resolveMode, LineRecord& newLine, int skipIndex,
                               int sqW, int sqH, const OverlapAsker& ask) {
    OverlapOutcome out;
    out.skipIndex = skipIndex;

    PixelPos p1 = geometricPosition(newLine.from, sqW, sqH);
    PixelPos p2 = geometricPosition(newLine.to, sqW, sqH);
    const LineEquation eqN = lineEquation(p1, p2);
    if (p2.y < p1.y || (p2.y == p1.y && p2.x < p1.x)) {
        std::swap(newLine.from, newLine.to);
        std::swap(p1, p2);
    }
    // The tests below use the new line as it was when the scan began.
    const bool horizontal = eqN.slope == 0.0f;
    const int u1 = std::min(horizontal ? p1.x : p1.y, horizontal ? p2.x : p2.y);
    const int u2 = std::max(horizontal ? p1.x : p1.y, horizontal ? p2.x : p2.y);
    const int nColLo = std::min(newLine.from.col, newLine.to.col);
    const int nColHi = std::max(newLine.from.col, newLine.to.col);
    const int nRowLo = std::min(newLine.from.row, newLine.to.row);
    const int nRowHi = std::max(newLine.from.row, newLine.to.row);
    auto running = [&](const GridPoint& p) {
        const PixelPos g = geometricPosition(p, sqW, sqH);
        return horizontal ? g.x : g.y;
    };

    std::vector<Removal> removals;                          // in falling index order
    std::vector<std::pair<int, LineRecord>> shortened;      // index, new record
    std::vector<LineRecord> splits;                         // pieces to append
    int firmRemovals = 0;                                   // removals that stand even when dropped

    for (int i = board.lastLine; i >= 0; --i) {
        if (i == skipIndex) continue;
        const LineRecord& old = board.lines[static_cast<std::size_t>(i)];
        if (beyond(nColLo, nColHi, std::min(old.from.col, old.to.col), std::max(old.from.col, old.to.col)))
            continue;
        if (beyond(nRowLo, nRowHi, std::min(old.from.row, old.to.row), std::max(old.from.row, old.to.row)))
            continue;
        const PixelPos q1 = geometricPosition(old.from, sqW, sqH);
        const PixelPos q2 = geometricPosition(old.to, sqW, sqH);
        const LineEquation eqL = lineEquation(q1, q2);
        if (eqL.slope != eqN.slope || eqL.intercept != eqN.intercept) continue;

        // The old line's lower and higher ends along the running coordinate; a line
        // stored the other way round (after a rotation) is read by its geometry.
        const int r1 = horizontal ? q1.x : q1.y;
        const int r2 = horizontal ? q2.x : q2.y;
        const bool fromIsLow = r1 <= r2;
        const GridPoint& lowEnd = fromIsLow ? old.from : old.to;
        const GridPoint& highEnd = fromIsLow ? old.to : old.from;
        const int a = std::min(r1, r2), b = std::max(r1, r2);
        if (a > u2 || b < u1) continue;

        if (old.style == newLine.style) {
            // The merged line spans both: an end moves out only, never back in, so
            // a line merged earlier in the scan is not cut short by a later one
            // (boards read from a file can hold overlapping lines of one style).
            if (a < u1 && a < running(newLine.from)) newLine.from = lowEnd;
            if (b > u2 && b > running(newLine.to)) newLine.to = highEnd;
            removals.push_back({i, true});
            continue;
        }

        if (a >= u1 && b <= u2) {
            const OverlapAnswer ans = answerCovers(resolveMode, ask);
            if (ans.status != RESOLVE_ADD) {
                out.status = ans.status;
                break;
            }
            if (ans.answer == 'Y') {
                removals.push_back({i, false});
                ++firmRemovals;
                continue;
            }
            out.status = RESOLVE_DROPPED;
            break;
        }

        const OverlapAnswer ans = answerShorten(resolveMode, ask);
        if (ans.status != RESOLVE_ADD) {
            out.status = ans.status;
            break;
        }
        const bool inside = a <= u1 && b >= u2;
        if (ans.answer == 'N') {
            if (inside) {
                out.status = RESOLVE_DROPPED;
                break;
            }
            if (a > u1) newLine.to = lowEnd;
            else newLine.from = highEnd;
            continue;
        }
        LineRecord changed = old;
        GridPoint& lowField = fromIsLow ? changed.from : changed.to;
        GridPoint& highField = fromIsLow ? changed.to : changed.from;
        if (a < u1 && b > u2) {
            // A drawn line still needs its own slot; an edited one keeps the
            // slot of the line it replaces.
            const int ownSlot = skipIndex < 0 ? 1 : 0;
            const int room = (board.lineLimit + 1) - (board.lastLine + 1) - ownSlot -
                             static_cast<int>(splits.size()) + firmRemovals;
            if (room < 1) {
                out.status = RESOLVE_DROPPED;
                out.noRoom = true;
                break;
            }
            splits.push_back(LineRecord{newLine.to, highEnd, old.style});
            highField = newLine.from;
        } else if (a < u1) {
            highField = newLine.from;
        } else {
            lowField = newLine.to;
        }
        shortened.emplace_back(i, changed);
    }

    const bool added = out.status == RESOLVE_ADD;
    for (const auto& [index, record] : shortened) {
        out.erased.push_back(board.lines[static_cast<std::size_t>(index)]);
        out.drawn.push_back(record);
        replaceLine(board, index, record);
    }
    // One pass removes every chosen line, keeping the order of the rest.
    std::vector<int> gone;
    gone.reserve(removals.size());
    for (auto it = removals.rbegin(); it != removals.rend(); ++it)
        if (added || !it->merge) gone.push_back(it->index);
    for (const int index : gone) {
        out.erased.push_back(board.lines[static_cast<std::size_t>(index)]);
        if (skipIndex >= 0 && index < skipIndex) --out.skipIndex;
    }
    removeLines(board, gone);
    for (const LineRecord& piece : splits) {
        appendLine(board, piece);
        out.drawn.push_back(piece);
    }
    out.changed = (!shortened.empty() || !gone.empty() || !splits.empty()) ? 1 : 0;
    return out;
}

}  // namespace zib
