// The chart model's operations: the changes of a board, which keep its changed
// flag and revision, finding, the extent and the geometry of grid points that the
// line rules work in.
#include "model/model.h"

#include <algorithm>
#include <cmath>

#include "model/grid_coords.h"

namespace zib {

namespace {

// Every change of a board's graph ends here.
void noteChange(Blackboard& board) {
    board.changed = true;
    // The number comes from highestRevision and not from the board's own revision: put back by an
    // undo to revision 5 with 9 as the highest, the board takes 10 at its next change.
    board.revision = ++board.highestRevision;
}

}  // namespace

void allocateBoard(Blackboard& board) {
    // Lines get one slot more than their limit, because index lineLimit is itself usable: a limit
    // of 3 gives slots 0 to 3. Special records get exactly specialLimit slots. A negative limit is
    // raised to 0 before the cast, which would otherwise turn it into a huge size.
    board.lines.assign(static_cast<std::size_t>(std::max<int>(board.lineLimit, 0)) + 1, LineRecord{});
    board.specials.assign(static_cast<std::size_t>(std::max<int>(board.specialLimit, 0)), SpecialRecord{});
    board.lastLine = -1;
    board.lastSpecial = -1;
}

namespace {

// The record arrays of a board with their last index in use: the lines and the
// special records are kept by the same rules.
template <typename Record>
bool appendRecord(std::vector<Record>& records, std::int16_t& last, const Record& record) {
    // The array is never enlarged here: its size, fixed by allocateBoard, is the capacity. On a
    // full array, or one not yet allocated, the append is refused and `last` stays.
    if (last + 1 >= static_cast<int>(records.size())) return false;
    ++last;
    records[static_cast<std::size_t>(last)] = record;
    return true;
}

template <typename Record>
bool removeRecord(std::vector<Record>& records, std::int16_t& last, int index) {
    if (index < 0 || index > last) return false;
    // Moves the later records down by one: with last = 4 and index = 1, records 2, 3 and 4 land in
    // slots 1, 2 and 3. A forward copy is right for this overlap because the target starts before
    // the source. Slot 4 keeps its old content, which no longer counts once `last` is 3.
    std::copy(records.begin() + index + 1, records.begin() + last + 1, records.begin() + index);
    --last;
    return true;
}

// Removes the records at `indices` (rising) in one pass, keeping the order of the
// rest.  A list that does not start at a record in use removes nothing, and
// indices past the last record are passed over, so the last index never moves
// beyond the records.
template <typename Record>
bool removeRecords(std::vector<Record>& records, std::int16_t& last, const std::vector<int>& indices) {
    if (indices.empty() || indices.front() < 0 || indices.front() > last) return false;
    std::size_t next = 0;
    // `write` trails `read` and marks the next free slot. With last = 5 and indices {1, 3}, record
    // 2 goes to slot 1, 4 to slot 2 and 5 to slot 3, so `last` becomes 3.
    int write = indices.front();
    for (int read = indices.front(); read <= last; ++read) {
        // `next` moves on only at a match, so the list must rise strictly: after a repeated or
        // smaller index, the indices behind it would never be reached.
        if (next < indices.size() && indices[next] == read) {
            ++next;
            continue;
        }
        records[static_cast<std::size_t>(write++)] = records[static_cast<std::size_t>(read)];
    }
    // When the whole array in use is removed, `write` is still 0 and this gives -1, the mark of an
    // empty array.
    last = static_cast<std::int16_t>(write - 1);
    return true;
}

// A record replaced by an equal one has not changed.
template <typename Record>
bool replaceRecord(std::vector<Record>& records, std::int16_t last, int index, const Record& record) {
    if (index < 0 || index > last) return false;
    Record& old = records[static_cast<std::size_t>(index)];
    if (old == record) return false;
    old = record;
    return true;
}

}  // namespace

// Only the record is stored. The extent is not touched, so a caller that wants it to cover the new
// line also calls extendByLine.
void appendLine(Blackboard& board, const LineRecord& line) {
    if (appendRecord(board.lines, board.lastLine, line)) noteChange(board);
}

// The lines behind `index` move down by one, so indices held from before the call name other
// records. The extent does not shrink until recomputeExtent runs.
void removeLine(Blackboard& board, int index) {
    if (removeRecord(board.lines, board.lastLine, index)) noteChange(board);
}

void replaceLine(Blackboard& board, int index, const LineRecord& line) {
    if (replaceRecord(board.lines, board.lastLine, index, line)) noteChange(board);
}

// The whole list counts as one change: the revision moves on once, however many lines go.
void removeLines(Blackboard& board, const std::vector<int>& indices) {
    if (removeRecords(board.lines, board.lastLine, indices)) noteChange(board);
}

void appendSpecial(Blackboard& board, const SpecialRecord& special) {
    if (appendRecord(board.specials, board.lastSpecial, special)) noteChange(board);
}

void removeSpecial(Blackboard& board, int index) {
    if (removeRecord(board.specials, board.lastSpecial, index)) noteChange(board);
}

void replaceSpecial(Blackboard& board, int index, const SpecialRecord& special) {
    if (replaceRecord(board.specials, board.lastSpecial, index, special)) noteChange(board);
}

void removeSpecials(Blackboard& board, const std::vector<int>& indices) {
    if (removeRecords(board.specials, board.lastSpecial, indices)) noteChange(board);
}

void replaceColours(Blackboard& board, const ColourTable& colours) {
    if (board.colours == colours) return;
    board.colours = colours;
    noteChange(board);
}

void replaceAreas(Blackboard& board, const AreaList& areas) {
    if (board.areas == areas) return;
    board.areas = areas;
    noteChange(board);
}

bool addArea(Blackboard& board, const Area& area) {
    if (board.areas.count() >= MAX_AREAS) return false;
    // A new area goes to the end, so the indices of the existing areas stay valid.
    board.areas.areas.push_back(area);
    noteChange(board);
    return true;
}

void removeArea(Blackboard& board, int index) {
    if (index < 0 || index >= board.areas.count()) return;
    // The areas behind the removed one move down by one index.
    board.areas.areas.erase(board.areas.areas.begin() + index);
    noteChange(board);
}

void replaceArea(Blackboard& board, int index, const Area& area) {
    if (index < 0 || index >= board.areas.count()) return;
    Area& old = board.areas.areas[static_cast<std::size_t>(index)];
    if (old == area) return;
    old = area;
    noteChange(board);
}

void setGraphName(Blackboard& board, const std::string& name) {
    if (board.graphName == name) return;
    board.graphName = name;
    noteChange(board);
}

void clearGraph(Blackboard& board) {
    // Resetting the last index is enough to empty the lines. The arrays keep their size, which
    // appendRecord needs as its capacity.
    board.lastLine = -1;
    board.lastSpecial = -1;
    board.extentTop = board.extentLeft = board.extentBottom = board.extentRight = -1;
    board.graphName.clear();
    board.colours = ColourTable{};
    board.areas = AreaList{};
    // The order matters: noteChange moves the revision on, so the empty graph is told apart from
    // the one before it, but it also sets `changed`, which therefore has to be cleared afterwards.
    noteChange(board);
    board.changed = false;
}

void markSaved(Blackboard& board) { board.changed = false; }

void setViewOrigin(Blackboard& board, int top, int left, int visibleRows, int visibleCols) {
    // With 400 board rows and 24 visible ones the highest top is 376, so a wish for 390 ends at
    // 376. lastViewTop never falls below 0, which keeps the bounds of the clamp in order even for
    // a view larger than the board.
    board.viewTop = static_cast<std::int16_t>(std::clamp(top, 0, lastViewTop(visibleRows)));
    board.viewLeft = static_cast<std::int16_t>(std::clamp(left, 0, lastViewLeft(visibleCols)));
}

void setExtent(Blackboard& board, int top, int left, int bottom, int right) {
    // The values are narrowed first, so that the comparison is between numbers as the board stores
    // them. They are not clamped to the board, unlike in growExtent.
    const auto t = static_cast<std::int16_t>(top), l = static_cast<std::int16_t>(left);
    const auto b = static_cast<std::int16_t>(bottom), r = static_cast<std::int16_t>(right);
    if (board.extentTop == t && board.extentLeft == l && board.extentBottom == b && board.extentRight == r) return;
    board.extentTop = t;
    board.extentLeft = l;
    board.extentBottom = b;
    board.extentRight = r;
    noteChange(board);
}

// Gives the index of the first symbol at this crossing, or -1 when there is none.
int findSymbol(const Blackboard& board, int col, int row) {
    for (int i = 0; i <= board.lastSpecial; ++i) {
        const SpecialRecord& r = board.specials[static_cast<std::size_t>(i)];
        if (r.kind == KIND_SYMBOL && r.at().col == col && r.at().row == row) return i;
    }
    return -1;
}

int findEqualSpecial(const Blackboard& board, const SpecialRecord& special) {
    for (int i = 0; i <= board.lastSpecial; ++i) {
        const SpecialRecord& r = board.specials[static_cast<std::size_t>(i)];
        if (r.kind != special.kind) continue;
        // A symbol is one element per crossing: its type is what a paste replaces.
        if (r.kind == KIND_SYMBOL) {
            if (r.at() == special.at()) return i;
            continue;
        }
        // The ends are compared in their stored order, so the same stitch recorded from the other
        // end is not found.
        if (r.pairIndex == special.pairIndex && r.from == special.from && r.to == special.to) return i;
    }
    return -1;
}

namespace {

// The extent growth without the change bookkeeping, so that a recomputation is
// one change (or none) however many elements it passes.
bool growExtent(Blackboard& board, int col, int row) {
    // Some figures reach past the board's edge (a stitch pair's outer ovals, the
    // squares beside a deleted run on the first grid line, a symbol on the corner
    // crossing).  Only squares on the board count: a negative top would read as
    // "no extent" and the next element would throw the whole extent away.
    const auto c = static_cast<std::int16_t>(std::clamp(col, 0, BOARD_COLS - 1));
    const auto r = static_cast<std::int16_t>(std::clamp(row, 0, BOARD_ROWS - 1));
    // A negative top alone stands for "no extent". The first square then sets both corners, giving
    // an extent of one row and one column.
    if (board.extentTop < 0) {
        board.extentTop = board.extentBottom = r;
        board.extentLeft = board.extentRight = c;
        return true;
    }
    bool changed = false;
    // The four tests are independent, as one square can move several edges: an extent of only
    // column 3, row 5 that takes in column 7, row 2 becomes columns 3 to 7, rows 2 to 5.
    if (r < board.extentTop) { board.extentTop = r; changed = true; }
    if (c < board.extentLeft) { board.extentLeft = c; changed = true; }
    if (r > board.extentBottom) { board.extentBottom = r; changed = true; }
    if (c > board.extentRight) { board.extentRight = c; changed = true; }
    return changed;
}

bool growByLine(Blackboard& board, const LineRecord& line) {
    // Both calls are made before the results are joined. Written as one `||` expression, a growth
    // by the first point would skip the second.
    bool a = growExtent(board, line.from.col, line.from.row);
    bool b = growExtent(board, line.to.col, line.to.row);
    return a || b;
}

bool growBySpecial(Blackboard& board, const SpecialRecord& s, int sqW, int sqH);

}  // namespace

namespace {

bool squareOnBoard(const GridPoint& p) { return p.col >= 0 && p.col < BOARD_COLS && p.row >= 0 && p.row < BOARD_ROWS; }
// Crossings run one further than squares, since a row of n squares has n + 1 grid lines.
bool crossingOnBoard(const GridPoint& p) {
    return p.col >= 0 && p.col <= BOARD_COLS && p.row >= 0 && p.row <= BOARD_ROWS;
}

}  // namespace

bool liesOnBoard(const LineRecord& line) { return squareOnBoard(line.from) && squareOnBoard(line.to); }

bool liesOnBoard(const SpecialRecord& s) {
    switch (s.kind) {
        case KIND_STITCH_PAIR:
        case KIND_STITCH:
        case KIND_FRENCH_KNOT:
        case KIND_PICOT: return squareOnBoard(s.from) && squareOnBoard(s.to);
        case KIND_SYMBOL: return squareOnBoard(s.at());
        case KIND_DELETED_GRID: return crossingOnBoard(s.from) && crossingOnBoard(s.to);
        // An unknown kind is refused here although growBySpecial still counts its points.
        default: return false;
    }
}

// Each growing call is a change with its own revision. Work over many elements uses growExtent and
// its helpers and notes the change once, as recomputeExtent does.
bool extendExtent(Blackboard& board, int col, int row) {
    const bool grown = growExtent(board, col, row);
    if (grown) noteChange(board);
    return grown;
}

bool extendByLine(Blackboard& board, const LineRecord& line) {
    const bool grown = growByLine(board, line);
    if (grown) noteChange(board);
    return grown;
}

namespace {

bool growBySpecial(Blackboard& board, const SpecialRecord& s, int sqW, int sqH) {
    bool changed = false;
    // growExtent stands on the left of `||` so that it runs even when an earlier square has
    // already grown the extent.
    auto ext = [&](int c, int r) { changed = growExtent(board, c, r) || changed; };
    switch (s.kind) {
        case KIND_SYMBOL:
            // A symbol sits on a crossing and touches the four squares around it. The lower right
            // and upper left ones span them all: crossing (5, 8) gives columns 4 to 5 and rows 7
            // to 8.
            ext(s.at().col, s.at().row);
            ext(s.at().col - 1, s.at().row - 1);
            break;
        case KIND_DELETED_GRID:
            // A vertical run touches the squares on both sides of its grid line. With `from` as
            // the upper end, column 5 from row 2 to row 6 gives the squares (4, 2) and (5, 5): the
            // run ends at crossing 6, so row 5 is the last one beside it.
            if (s.from.col == s.to.col) {
                ext(s.from.col - 1, s.from.row);
                ext(s.to.col, s.to.row - 1);
            } else {
                // The same for a horizontal run, with `from` as the left end: row 5 from column 2
                // to column 6 gives the squares (2, 4) and (5, 5).
                ext(s.from.col, s.from.row - 1);
                ext(s.to.col - 1, s.to.row);
            }
            break;
        case KIND_FRENCH_KNOT:
        case KIND_PICOT:
            ext(s.from.col, s.from.row);
            break;
        case KIND_STITCH: {
            ext(s.from.col, s.from.row);
            ext(s.to.col, s.to.row);
            for (const auto& sq : tieMarkSquares(s, sqW, sqH)) ext(sq[0], sq[1]);
            break;
        }
        case KIND_STITCH_PAIR: {
            int cLo = std::min(s.from.col, s.to.col), cHi = std::max(s.from.col, s.to.col);
            int rLo = std::min(s.from.row, s.to.row), rHi = std::max(s.from.row, s.to.row);
            // pairIndex widens the box across the stitch: sideways when both ends share a column,
            // up and down otherwise. Ends (10, 4) and (10, 8) with pairIndex 2 cover columns 8 to
            // 12 and rows 4 to 8.
            if (s.from.col == s.to.col) {
                cLo -= s.pairIndex;
                cHi += s.pairIndex;
            } else {
                rLo -= s.pairIndex;
                rHi += s.pairIndex;
            }
            ext(cLo, rLo);
            ext(cHi, rHi);
            break;
        }
        default:
            // A record of an unknown kind still sits on the board: its points count.
            ext(s.from.col, s.from.row);
            ext(s.to.col, s.to.row);
            break;
    }
    return changed;
}

}  // namespace

bool extendBySpecial(Blackboard& board, const SpecialRecord& special, int sqW, int sqH) {
    const bool grown = growBySpecial(board, special, sqW, sqH);
    if (grown) noteChange(board);
    return grown;
}

void recomputeExtent(Blackboard& board, int sqW, int sqH) {
    const std::array<std::int16_t, 4> before{board.extentTop, board.extentLeft, board.extentBottom, board.extentRight};
    // Starting from "no extent" is what lets the extent shrink after removals, since the grow
    // functions only widen it.
    board.extentTop = board.extentLeft = board.extentBottom = board.extentRight = -1;
    for (int i = 0; i <= board.lastLine; ++i) growByLine(board, board.lines[static_cast<std::size_t>(i)]);
    for (int i = 0; i <= board.lastSpecial; ++i)
        growBySpecial(board, board.specials[static_cast<std::size_t>(i)], sqW, sqH);
    const std::array<std::int16_t, 4> after{board.extentTop, board.extentLeft, board.extentBottom, board.extentRight};
    // The old and new fields are compared at the end, so a recomputation with the same result
    // leaves the flag and revision alone.
    if (after != before) noteChange(board);
}

int extentRows(const Blackboard& board) {
    // Removing the last element leaves the extent fields as they were, so they cannot be relied on
    // for an empty board.
    if (board.hasNoElements()) return 0;
    // Elements may be there before an extent is set. Without this test four fields of -1 would
    // count as one row.
    if (board.extentTop < 0) return 0;
    // Both edges belong to the extent: top 2 and bottom 5 make 4 rows.
    return board.extentBottom - board.extentTop + 1;
}

int extentCols(const Blackboard& board) {
    if (board.hasNoElements()) return 0;
    if (board.extentLeft < 0) return 0;
    return board.extentRight - board.extentLeft + 1;
}

PixelPos geometricPosition(const GridPoint& p, int sqW, int sqH) {
    const PixelPos s = snappedOffset(p.position, sqW, sqH);
    // The square's corner plus the point's offset within it: column 3 at a width of 18 starts at x
    // = 54. The view origin plays no part, so scrolling does not alter the result.
    return PixelPos{p.col * sqW + s.x, p.row * sqH + s.y};
}

bool isUpperPoint(const GridPoint& a, const GridPoint& b, int sqW, int sqH) {
    const PixelPos pa = geometricPosition(a, sqW, sqH), pb = geometricPosition(b, sqW, sqH);
    // Two points at the same pixel are not upper to each other in either order, so the comparison
    // is a strict one.
    return pa.y < pb.y || (pa.y == pb.y && pa.x < pb.x);
}


}  // namespace zib
