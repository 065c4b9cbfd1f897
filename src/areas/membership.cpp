// The membership rules of the area and clipboard commands, one row per command:
// which position of an element's points is compared, and with which position of
// the corners.
#include "areas/membership.h"

#include <algorithm>
#include <array>

namespace zib {

namespace {

// The kinds of pixel position a rule compares.  All are taken board-wide (the
// view origin at 0): a rule compares points with corners of one board, so the
// view and the grid's place on the screen cancel out.
enum class Pos {
    Drawing,         // pointToScreen
    Snapped,         // snappedPosition
    SymbolAnchor,    // symbolAnchor
    CrossingAnchor,  // crossingAnchor
    SquareTopLeft,   // squareTopLeft
    PointOffset,     // pointOffset
    SquareIndex,     // no pixels: the crossing's squares against the corners' squares
};

struct Rule {
    Pos stitches;  // lines and special kinds 1, 3, 4, 5
    Pos symbols;   // kind 6
    Pos segments;  // kind 7
    Pos corners;
    bool widenPairs;
};

constexpr std::array<Rule, 6> RULES = {{
    /* RecallCount */ {Pos::Drawing, Pos::SymbolAnchor, Pos::Drawing, Pos::Drawing, false},
    /* RecallCopy  */ {Pos::Drawing, Pos::SymbolAnchor, Pos::SquareTopLeft, Pos::Drawing, false},
    /* Shift       */ {Pos::Snapped, Pos::CrossingAnchor, Pos::PointOffset, Pos::Snapped, false},
    /* Transfer    */ {Pos::Snapped, Pos::CrossingAnchor, Pos::PointOffset, Pos::Snapped, false},
    /* Centre      */ {Pos::Snapped, Pos::SquareIndex, Pos::PointOffset, Pos::Snapped, false},
    /* Clipboard   */ {Pos::Snapped, Pos::SquareIndex, Pos::PointOffset, Pos::Snapped, true},
}};

const Rule& ruleFor(AreaUse use) { return RULES[static_cast<std::size_t>(use)]; }

constexpr ViewOrigin BOARD_WIDE{0, 0};

PixelPos positionOf(const GridPoint& p, Pos pos, const ScreenLayout& l) {
    switch (pos) {
        case Pos::Drawing: return pointToScreen(p, l, BOARD_WIDE);
        case Pos::Snapped: return snappedPosition(p, l);
        case Pos::SymbolAnchor: return symbolAnchor(p, l, BOARD_WIDE);
        case Pos::CrossingAnchor: return crossingAnchor(p, l);
        case Pos::SquareTopLeft: return squareTopLeft(p, l, BOARD_WIDE);
        case Pos::PointOffset:
        case Pos::SquareIndex: break;
    }
    return pointOffset(p, l.sqW, l.sqH);
}

// The rectangle spanned by the two corners, in one kind of position.
struct Span {
    int x1, y1, x2, y2;
    bool holds(PixelPos p) const { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; }
};

Span spanOf(const Corners& c, Pos pos, const ScreenLayout& l) {
    const PixelPos a = positionOf(c.first, pos, l), b = positionOf(c.second, pos, l);
    return Span{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool pointInside(const GridPoint& p, Pos pointPos, const Span& span, const ScreenLayout& l) {
    return span.holds(positionOf(p, pointPos, l));
}

// A crossing lies in the rectangle when the four squares around it do: the square
// up and left of it not left of or above the first corner's square, the square
// down and right of it not beyond the second corner's.
bool crossingInSquares(const GridPoint& at, const Corners& c) {
    const int left = std::min(c.first.col, c.second.col), right = std::max(c.first.col, c.second.col);
    const int top = std::min(c.first.row, c.second.row), bottom = std::max(c.first.row, c.second.row);
    return at.col > left && at.col <= right && at.row > top && at.row <= bottom;
}

GridPoint movedBy(GridPoint p, int dCol, int dRow) {
    p.col = static_cast<std::int16_t>(p.col + dCol);
    p.row = static_cast<std::int16_t>(p.row + dRow);
    return p;
}

// A stitch pair's points widened by its pair index across the stitch: columns for
// a pair whose points share a column, rows otherwise.
bool widenedPairInside(const SpecialRecord& s, const Span& span, Pos pos, const ScreenLayout& l) {
    const int n = s.pairIndex;
    const bool vertical = s.from.col == s.to.col;
    const int dCol = vertical ? n : 0, dRow = vertical ? 0 : n;
    for (const GridPoint& p : {s.from, s.to}) {
        if (!pointInside(movedBy(p, -dCol, -dRow), pos, span, l)) return false;
        if (!pointInside(movedBy(p, dCol, dRow), pos, span, l)) return false;
    }
    return true;
}

}  // namespace

bool lineInside(const LineRecord& line, const Corners& corners, AreaUse use, const ScreenLayout& layout) {
    const Rule& rule = ruleFor(use);
    const Span span = spanOf(corners, rule.corners, layout);
    return pointInside(line.from, rule.stitches, span, layout) && pointInside(line.to, rule.stitches, span, layout);
}

bool specialInside(const SpecialRecord& s, const Corners& corners, AreaUse use, const ScreenLayout& layout) {
    const Rule& rule = ruleFor(use);
    const Span span = spanOf(corners, rule.corners, layout);
    switch (s.kind) {
        case KIND_STITCH_PAIR:
            if (rule.widenPairs) return widenedPairInside(s, span, rule.stitches, layout);
            [[fallthrough]];
        case KIND_STITCH:
        case KIND_FRENCH_KNOT:
        case KIND_PICOT:
            return pointInside(s.from, rule.stitches, span, layout) && pointInside(s.to, rule.stitches, span, layout);
        case KIND_SYMBOL:
            if (rule.symbols == Pos::SquareIndex) return crossingInSquares(s.at(), corners);
            return pointInside(s.at(), rule.symbols, span, layout);
        case KIND_DELETED_GRID:
            return pointInside(s.from, rule.segments, span, layout) && pointInside(s.to, rule.segments, span, layout);
        default: return false;
    }
}

bool cornersInside(const Corners& inner, const Corners& outer, const ScreenLayout& layout) {
    const Span span = spanOf(outer, Pos::Snapped, layout);
    return pointInside(inner.first, Pos::Snapped, span, layout) && pointInside(inner.second, Pos::Snapped, span, layout);
}

Corners orderedCorners(const Corners& c, const ScreenLayout& layout) {
    const PixelPos a = snappedPosition(c.first, layout), b = snappedPosition(c.second, layout);
    // A position is 3 x (vertical third) + (horizontal third) + 1: the two thirds
    // are taken apart so that each axis can come from its own corner.
    // A position outside 1..9 (from a damaged file) counts as the nearest one, as
    // the pixel conversions take it.
    auto index = [](const GridPoint& p) { return std::clamp<int>(p.position, 1, 9) - 1; };
    auto hThird = [&](const GridPoint& p) { return index(p) % 3; };
    auto vThird = [&](const GridPoint& p) { return index(p) / 3; };
    const GridPoint& left = a.x <= b.x ? c.first : c.second;
    const GridPoint& right = a.x <= b.x ? c.second : c.first;
    const GridPoint& top = a.y <= b.y ? c.first : c.second;
    const GridPoint& bottom = a.y <= b.y ? c.second : c.first;
    auto combine = [&](const GridPoint& h, const GridPoint& v) {
        GridPoint p;
        p.col = h.col;
        p.row = v.row;
        p.position = static_cast<std::uint8_t>(3 * vThird(v) + hThird(h) + 1);
        return p;
    };
    return Corners{combine(left, top), combine(right, bottom)};
}

}  // namespace zib
