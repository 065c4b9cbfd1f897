// Mirror and quarter turn of a graph.  Every point is taken to a pixel position
// measured from the board's top-left corner (the snapped position for the points
// of lines and stitches, the crossing anchor for symbols, the square corner for
// deleted grid lines), moved there, and put back on the grid by the matching
// conversion, so a display whose squares are not square stretches a turned graph
// in the ratio of its square sides.
#include "utilities/rotate.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "files/graph_format.h"
#include "model/grid_coords.h"

namespace zib {

namespace {

// The columns and rows a moved point may take.  Only a record that lay off the
// board already (a graph file may bring such records) can be carried beyond the
// board, and each mirror or turn could carry it further; it is held within four
// board widths of any top-left corner of a design on the board, so that repeated
// turns never overflow the 16-bit fields a graph file stores it in.
constexpr long MAX_RELATIVE_COORDINATE = 4L * BOARD_COLS;
constexpr long FAR_LOW = -(MAX_RELATIVE_COORDINATE - (std::max(BOARD_COLS, BOARD_ROWS) - 1));
constexpr long FAR_HIGH = MAX_RELATIVE_COORDINATE;

std::int16_t withinReach(long v) { return static_cast<std::int16_t>(std::clamp<long>(v, FAR_LOW, FAR_HIGH)); }

long floorDiv(long a, long b) {
    long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The grid point under a board-wide pixel position.  This is offsetToPoint with
// floor division, so that a position left of or above the board (an element that
// was off the board already) keeps its place in its square.
GridPoint pointAt(PixelPos q, int sqW, int sqH) {
    const long col = floorDiv(q.x, sqW), row = floorDiv(q.y, sqH);
    const int rx = static_cast<int>(q.x - col * sqW), ry = static_cast<int>(q.y - row * sqH);
    GridPoint p = offsetToPoint(rx, ry, sqW, sqH).point;
    p.col = withinReach(col);
    p.row = withinReach(row);
    return p;
}

// The crossing nearest to a board-wide pixel position (offsetToCrossing and
// offsetToCrossingAnchor), with the given position marker.
GridPoint crossingAt(PixelPos q, int sqW, int sqH, std::uint8_t marker) {
    return GridPoint{withinReach(roundDiv(q.x, sqW)), withinReach(roundDiv(q.y, sqH)), marker};
}

template <class Map>
GridPoint moveSnapped(const GridPoint& p, const ScreenLayout& l, const Map& map) {
    return pointAt(map(snappedPosition(p, l)), l.sqW, l.sqH);
}

template <class Map>
LineRecord moveLine(LineRecord line, const ScreenLayout& l, const Map& map) {
    line.from = moveSnapped(line.from, l, map);
    line.to = moveSnapped(line.to, l, map);
    return line;
}

template <class Map>
SpecialRecord moveSpecial(SpecialRecord r, const ScreenLayout& l, const Map& map) {
    switch (r.kind) {
        case KIND_STITCH_PAIR:
        case KIND_STITCH:
        case KIND_FRENCH_KNOT:
        case KIND_PICOT:
            r.from = moveSnapped(r.from, l, map);
            r.to = moveSnapped(r.to, l, map);
            if (r.kind == KIND_STITCH_PAIR) normaliseStitchPair(r);
            break;
        case KIND_SYMBOL:
            r.at() = crossingAt(map(crossingAnchor(r.at(), l)), l.sqW, l.sqH, 5);
            r.to = r.at();  // as a symbol is made
            break;
        case KIND_DELETED_GRID:
            r.from = crossingAt(map(pointOffset(r.from, l.sqW, l.sqH)), l.sqW, l.sqH, 9);
            r.to = crossingAt(map(pointOffset(r.to, l.sqW, l.sqH)), l.sqW, l.sqH, 9);
            normaliseGridRun(r);
            break;
        default:
            // A record of an unknown kind is kept as it came: which of its bytes
            // are points is not known.
            break;
    }
    return r;
}

template <class Map>
MovedGraph moveRecords(const Blackboard& board, const ScreenLayout& l, const Map& map) {
    MovedGraph out;
    out.lines.reserve(static_cast<std::size_t>(board.lineCount()));
    out.specials.reserve(static_cast<std::size_t>(board.specialCount()));
    for (int i = 0; i <= board.lastLine; ++i) out.lines.push_back(moveLine(board.lines[static_cast<std::size_t>(i)], l, map));
    for (int i = 0; i <= board.lastSpecial; ++i)
        out.specials.push_back(moveSpecial(board.specials[static_cast<std::size_t>(i)], l, map));
    return out;
}

// The columns and rows an element's points take: squares for the points of
// lines and stitches, crossings for symbols and deleted grid lines.  A square lies
// on the board from 0 to BOARD - 1, a crossing from 0 to BOARD.
struct Span {
    long squareLo = std::numeric_limits<long>::max(), squareHi = std::numeric_limits<long>::min();
    long crossingLo = std::numeric_limits<long>::max(), crossingHi = std::numeric_limits<long>::min();

    void square(long v) {
        squareLo = std::min(squareLo, v);
        squareHi = std::max(squareHi, v);
    }
    void crossing(long v) {
        crossingLo = std::min(crossingLo, v);
        crossingHi = std::max(crossingHi, v);
    }
    bool within(long size) const {
        return (squareLo > squareHi || (squareLo >= 0 && squareHi <= size - 1)) &&
               (crossingLo > crossingHi || (crossingLo >= 0 && crossingHi <= size));
    }
    // The whole-square shift that brings the span onto a board of `size`: false
    // when it is wider than the board.
    bool fit(long size, int& shift) const {
        long lo = std::numeric_limits<long>::min(), hi = std::numeric_limits<long>::max();
        if (squareLo <= squareHi) {
            lo = std::max(lo, -squareLo);
            hi = std::min(hi, size - 1 - squareHi);
        }
        if (crossingLo <= crossingHi) {
            lo = std::max(lo, -crossingLo);
            hi = std::min(hi, size - crossingHi);
        }
        if (lo > hi) return false;
        shift = lo > 0 ? static_cast<int>(lo) : (hi < 0 ? static_cast<int>(hi) : 0);
        return true;
    }
};

struct Spans {
    Span cols, rows;
    void addSquare(const GridPoint& p) {
        cols.square(p.col);
        rows.square(p.row);
    }
    void addCrossing(const GridPoint& p) {
        cols.crossing(p.col);
        rows.crossing(p.row);
    }
    bool onBoard() const { return cols.within(BOARD_COLS) && rows.within(BOARD_ROWS); }
};

Spans spansOf(const LineRecord& line) {
    Spans s;
    s.addSquare(line.from);
    s.addSquare(line.to);
    return s;
}

Spans spansOf(const SpecialRecord& r) {
    Spans s;
    switch (r.kind) {
        case KIND_STITCH_PAIR:
        case KIND_STITCH:
        case KIND_FRENCH_KNOT:
        case KIND_PICOT:
            s.addSquare(r.from);
            s.addSquare(r.to);
            break;
        case KIND_SYMBOL: s.addCrossing(r.at()); break;
        case KIND_DELETED_GRID:
            s.addCrossing(r.from);
            s.addCrossing(r.to);
            break;
        default: break;
    }
    return s;
}

void merge(Span& into, const Span& s) {
    if (s.squareLo <= s.squareHi) {
        into.square(s.squareLo);
        into.square(s.squareHi);
    }
    if (s.crossingLo <= s.crossingHi) {
        into.crossing(s.crossingLo);
        into.crossing(s.crossingHi);
    }
}

void shiftPoint(GridPoint& p, int cols, int rows) {
    p.col = withinReach(static_cast<long>(p.col) + cols);
    p.row = withinReach(static_cast<long>(p.row) + rows);
}

}  // namespace

void normaliseStitchPair(SpecialRecord& pair) {
    if (pair.from.col == pair.to.col) {
        if (pair.from.row > pair.to.row) std::swap(pair.from.row, pair.to.row);
        pair.from.position = 8;
        pair.to.position = 2;
    } else if (pair.from.row == pair.to.row) {
        if (pair.from.col > pair.to.col) std::swap(pair.from.col, pair.to.col);
        pair.from.position = 6;
        pair.to.position = 4;
    }
}

void normaliseGridRun(SpecialRecord& run) {
    if (run.from.col == run.to.col && run.from.row > run.to.row) std::swap(run.from.row, run.to.row);
    if (run.from.row == run.to.row && run.from.col > run.to.col) std::swap(run.from.col, run.to.col);
}

bool mirrorGraph(const Blackboard& board, MirrorAxis axis, const ScreenLayout& layout, MovedGraph& out) {
    if (board.hasNoElements() || board.extentTop < 0 || board.extentLeft < 0) return false;
    if (axis == MirrorAxis::LeftRight) {
        const long a = floorDiv((static_cast<long>(board.extentLeft) + board.extentRight + 1) * layout.sqW, 2);
        out = moveRecords(board, layout, [a](PixelPos p) { return PixelPos{static_cast<int>(2 * a - p.x), p.y}; });
    } else {
        const long a = floorDiv((static_cast<long>(board.extentTop) + board.extentBottom + 1) * layout.sqH, 2);
        out = moveRecords(board, layout, [a](PixelPos p) { return PixelPos{p.x, static_cast<int>(2 * a - p.y)}; });
    }
    return true;
}

RotationBox rotationBox(int left, int top, int right, int bottom, const ScreenLayout& layout) {
    RotationBox b;
    int w = right - left + 1, h = bottom - top + 1;
    // A turn about a point maps squares onto squares only when that point is a
    // square's centre or a grid crossing in both directions, that is when both
    // sides are odd or both even.
    if (w % 2 != h % 2) {
        if (w % 2 != 0) {
            ++w;
            ++right;
        } else {
            ++h;
            ++bottom;
        }
    }
    b.widenedRight = right;
    b.widenedBottom = bottom;
    b.side = std::max(w, h);
    const int cc2 = left + right + 1, cr2 = top + bottom + 1;  // twice the centre, in squares
    b.left2 = cc2 - b.side;
    b.right2 = cc2 + b.side;
    b.top2 = cr2 - b.side;
    b.bottom2 = cr2 + b.side;
    // Left and top: the box moves right (down) by -FIX(edge - 0.5) squares.
    // In half squares edge - 0.5 is (edge2 - 1) / 2, and FIX of that negative
    // value is -((1 - edge2) / 2).
    if (b.left2 < 0) {
        const int shift = (1 - b.left2) / 2;
        b.left2 += 2 * shift;
        b.right2 += 2 * shift;
    }
    if (b.top2 < 0) {
        const int shift = (1 - b.top2) / 2;
        b.top2 += 2 * shift;
        b.bottom2 += 2 * shift;
    }
    // Right and bottom: the box moves left (up) by the whole squares it reaches
    // past the board, rounded up, so that its edge comes to the board's edge (or
    // half a square inside it).  A box whose edge is on the board's edge stays.
    if (b.right2 > 2 * BOARD_COLS) {
        const int shift = (b.right2 - 2 * BOARD_COLS + 1) / 2;
        b.left2 -= 2 * shift;
        b.right2 -= 2 * shift;
    }
    if (b.bottom2 > 2 * BOARD_ROWS) {
        const int shift = (b.bottom2 - 2 * BOARD_ROWS + 1) / 2;
        b.top2 -= 2 * shift;
        b.bottom2 -= 2 * shift;
    }
    // cx = round((round(sqW * left) + round(sqW * right)) / 2), halves to even.
    const long sqW = layout.sqW, sqH = layout.sqH;
    b.centre.x = roundDiv(roundDiv(sqW * b.left2, 2) + roundDiv(sqW * b.right2, 2), 2);
    b.centre.y = roundDiv(roundDiv(sqH * b.top2, 2) + roundDiv(sqH * b.bottom2, 2), 2);
    return b;
}

RotateOutcome rotateGraph(const Blackboard& board, const std::vector<Area>& areas, const ScreenLayout& layout) {
    RotateOutcome outcome;
    if (board.hasNoElements() || board.extentTop < 0 || board.extentLeft < 0) return outcome;
    const int w = board.extentRight - board.extentLeft + 1, h = board.extentBottom - board.extentTop + 1;
    if (h > BOARD_ROWS) {
        outcome.status = RotateStatus::TooTall;
        return outcome;
    }
    if (w > BOARD_COLS) {
        outcome.status = RotateStatus::TooWide;
        return outcome;
    }
    outcome.box = rotationBox(board.extentLeft, board.extentTop, board.extentRight, board.extentBottom, layout);
    const long cx = outcome.box.centre.x, cy = outcome.box.centre.y;
    // A quarter turn clockwise about (cx, cy): right becomes down on the screen.
    auto turn = [cx, cy](PixelPos p) {
        return PixelPos{static_cast<int>(cx + cy - p.y), static_cast<int>(p.x - cx + cy)};
    };
    MovedGraph moved = moveRecords(board, layout, turn);

    // Where the turned elements that were on the board lie.  With square squares
    // the box holds them; otherwise the stretch can carry them past an edge, and
    // the turned graph is moved back by whole squares (which keeps every point's
    // place inside its square).
    Spans turned;
    for (int i = 0; i <= board.lastLine; ++i) {
        if (!spansOf(board.lines[static_cast<std::size_t>(i)]).onBoard()) continue;
        const Spans s = spansOf(moved.lines[static_cast<std::size_t>(i)]);
        merge(turned.cols, s.cols);
        merge(turned.rows, s.rows);
    }
    for (int i = 0; i <= board.lastSpecial; ++i) {
        if (!spansOf(board.specials[static_cast<std::size_t>(i)]).onBoard()) continue;
        const Spans s = spansOf(moved.specials[static_cast<std::size_t>(i)]);
        merge(turned.cols, s.cols);
        merge(turned.rows, s.rows);
    }
    // The turned graph's width comes from the graph's height, and its height from
    // the graph's width.
    if (!turned.cols.fit(BOARD_COLS, outcome.shiftCols)) {
        outcome.status = RotateStatus::TooTall;
        return outcome;
    }
    if (!turned.rows.fit(BOARD_ROWS, outcome.shiftRows)) {
        outcome.status = RotateStatus::TooWide;
        return outcome;
    }
    const int dc = outcome.shiftCols, dr = outcome.shiftRows;
    if (dc != 0 || dr != 0) {
        for (LineRecord& l : moved.lines) {
            shiftPoint(l.from, dc, dr);
            shiftPoint(l.to, dc, dr);
        }
        for (SpecialRecord& r : moved.specials) {
            if (isStitchKind(r.kind) || r.kind == KIND_DELETED_GRID) {
                shiftPoint(r.from, dc, dr);
                shiftPoint(r.to, dc, dr);
            } else if (r.kind == KIND_SYMBOL) {
                shiftPoint(r.at(), dc, dr);
                r.to = r.at();
            }
        }
    }

    // Areas: both corners turned, then ordered so that the first is the top-left
    // one (the x values and the y values exchanged separately).  An area away from
    // the graph can be carried past the board's edge; its corners stay where the
    // turn puts them, so that the area keeps its size and further turns bring it
    // back.  Going to such an area brings the view onto the board.
    moved.areas.reserve(areas.size());
    for (Area a : areas) {
        const PixelPos p = turn(snappedPosition(a.first, layout)), q = turn(snappedPosition(a.second, layout));
        const PixelPos first{std::min(p.x, q.x), std::min(p.y, q.y)}, second{std::max(p.x, q.x), std::max(p.y, q.y)};
        a.first = pointAt(first, layout.sqW, layout.sqH);
        a.second = pointAt(second, layout.sqW, layout.sqH);
        shiftPoint(a.first, dc, dr);
        shiftPoint(a.second, dc, dr);
        moved.areas.push_back(std::move(a));
    }
    outcome.moved = std::move(moved);
    outcome.status = RotateStatus::Turned;
    return outcome;
}

}  // namespace zib
