// The area list and the moves of an area's contents.
#include "areas/area_rules.h"

#include <algorithm>

#include "editing/grid_runs.h"
#include "editing/overlap.h"

namespace zib {

namespace {

// Keeps a board's area list and moves the lines and specials that lie inside an area. Each
// operation walks the board's records by index, asks lineInside or specialInside with the AreaUse
// of the calling command, and writes the chosen records back or onto the other board. Recall runs
// in a fixed order: countArea, checkRecallArea, checkRecallPlace, then recallArea, which reports
// what still found no room. The operations that change lines or specials finish with
// recomputeExtent, once the last record is in place.
LineRecord movedLine(LineRecord line, int dCol, int dRow) {
    line.from = shiftedPoint(line.from, dCol, dRow);
    line.to = shiftedPoint(line.to, dCol, dRow);
    return line;
}

SpecialRecord movedSpecial(SpecialRecord s, int dCol, int dRow) {
    // A symbol uses only its first point; the second moves along with it so that
    // the record stays as a symbol is built (both points on the crossing).
    s.from = shiftedPoint(s.from, dCol, dRow);
    s.to = shiftedPoint(s.to, dCol, dRow);
    return s;
}

}  // namespace

// --- The area list -------------------------------------------------------------

bool areaNameUsed(const AreaList& list, const std::string& name) {
    // The comparison is exact, so case and trailing blanks count: "ROSE" and "ROSE " are two
    // different names.
    return std::any_of(list.areas.begin(), list.areas.end(), [&](const Area& a) { return a.name == name; });
}

std::vector<std::string> areaNames(const AreaList& list) {
    // Names stay in definition order and empty ones are kept, so position i here is index i in the
    // list. pickArea relies on this to turn a choice back into an area.
    std::vector<std::string> names;
    names.reserve(list.areas.size());
    for (const Area& a : list.areas) names.push_back(a.name);
    return names;
}

int getArea(const Blackboard& board, int index, Area& out) {
    // Indexes count from 0 while pickArea answers from 1, so callers subtract one. A cancelled
    // choice, 0, becomes -1 and is refused here with `out` left untouched.
    if (index < 0 || index >= board.areas.count()) return -1;
    out = board.areas.areas[static_cast<std::size_t>(index)];
    return 0;
}

int setArea(Blackboard& board, int index, const Area& area) {
    if (index < 0 || index >= board.areas.count()) return -1;
    replaceArea(board, index, area);
    return 0;
}

// The whole list of `to` is replaced, not merged, so areas it had before are gone.
void copyAreasToOtherBoard(const Blackboard& from, Blackboard& to) { replaceAreas(to, from.areas); }

void clearAreas(Blackboard& board) { replaceAreas(board, AreaList{}); }

// --- Recall ----------------------------------------------------------------------

AreaContents countArea(const Blackboard& board, const Area& area, const ScreenLayout& layout) {
    AreaContents c;
    const Corners corners = cornersOf(area);
    // lastLine is the index of the last record, not a count, so the bound is inclusive and an
    // empty board must hold -1 for the loop to be skipped.
    for (int i = 0; i <= board.lastLine; ++i)
        if (lineInside(board.lines[static_cast<std::size_t>(i)], corners, AreaUse::RecallCount, layout)) ++c.lines;
    for (int i = 0; i <= board.lastSpecial; ++i) {
        const SpecialRecord& s = board.specials[static_cast<std::size_t>(i)];
        if (!specialInside(s, corners, AreaUse::RecallCount, layout)) continue;
        // Deleted grid segments are counted apart because checkRecallArea needs them for the room
        // test but ignores them when deciding whether there is anything to recall.
        if (s.kind == KIND_SYMBOL) ++c.symbols;
        else if (s.kind == KIND_DELETED_GRID) ++c.segments;
        else ++c.stitches;
    }
    return c;
}

RecallCheck checkRecallArea(const Blackboard& target, const AreaContents& c) {
    // lastLine + 1 lines are already stored. With lastLine 9 and a limit of 12, two more make 12
    // and fit; three make 13 and are refused.
    if (target.lastLine + c.lines + 1 > target.lineLimit) return RecallCheck::TooManyLines;
    // Specials stop one short of their limit: with lastSpecial 9 and a limit of 12, one more makes
    // 11 and fits, while two make 12 and are refused.
    if (target.lastSpecial + c.segments + c.stitches + c.symbols + 1 > target.specialLimit - 1)
        return RecallCheck::TooManySpecials;
    // An area holding nothing but deleted grid segments also answers Nothing.
    if (c.lines == 0 && c.stitches == 0 && c.symbols == 0) return RecallCheck::Nothing;
    return RecallCheck::Fits;
}

RecallPlace checkRecallPlace(const Area& area, int col, int row, const ScreenLayout& layout) {
    // Corners read from a file may come in either order: the rectangle they span
    // is what is recalled.
    const Corners c = orderedCorners(cornersOf(area), layout);
    // The square is where the top left corner lands. An area from column 5 to 9 spans 4, so placed
    // at column 10 it ends at 14, which must be below BOARD_COLS.
    if (col + (c.second.col - c.first.col) >= BOARD_COLS) return RecallPlace::TooWide;
    if (row + (c.second.row - c.first.row) >= BOARD_ROWS) return RecallPlace::TooTall;
    return RecallPlace::Fits;
}

NotStored recallArea(Blackboard& target, const Blackboard& source, const Area& area, int col, int row,
                     const ScreenLayout& layout) {
    NotStored left;
    const Corners corners = cornersOf(area);
    const GridPoint origin = orderedCorners(corners, layout).first;
    // One step serves all records: an area whose top left is column 5, recalled at column 12,
    // moves everything by 7. Taking the ordered corner keeps this in line with checkRecallPlace.
    const int dCol = col - origin.col, dRow = row - origin.row;

    for (int i = 0; i <= source.lastLine; ++i) {
        const LineRecord& l = source.lines[static_cast<std::size_t>(i)];
        if (!lineInside(l, corners, AreaUse::RecallCopy, layout)) continue;
        LineRecord line = movedLine(l, dCol, dRow);
        // Overlaps are settled against the target as it stands now, including lines this loop has
        // already added. Any status other than Add leaves the line out and counts it as not
        // stored.
        const OverlapOutcome o = resolveOverlaps(target, ResolveMode::NewWins, line, -1, layout.sqW, layout.sqH);
        // The count before the recall settles that the lines fit; the test here
        // guards against a resolution that split an old line in two.
        if (o.status == ResolveStatus::Add && target.canAddLine())
            appendLine(target, line);
        else
            ++left.lines;
    }

    for (int i = 0; i <= source.lastSpecial; ++i) {
        const SpecialRecord& r = source.specials[static_cast<std::size_t>(i)];
        if (!specialInside(r, corners, AreaUse::RecallCopy, layout)) continue;
        const SpecialRecord s = movedSpecial(r, dCol, dRow);
        if (s.kind == KIND_DELETED_GRID) {
            // Runs of deleted grid go through deleteRun instead of being appended, and only a Full
            // outcome counts as left out.
            if (deleteRun(target, s).outcome == RunOutcome::Full) ++left.specials;
            continue;
        }
        // A symbol is looked up by its crossing alone, so the recalled one takes the place of
        // whatever symbol stands there. Replacing needs no free slot and therefore works on a full
        // board too.
        const int found = s.kind == KIND_SYMBOL ? findSymbol(target, s.at().col, s.at().row) : findEqualSpecial(target, s);
        if (found >= 0)
            replaceSpecial(target, found, s);
        else if (target.canAddSpecial())
            appendSpecial(target, s);
        else
            ++left.specials;
    }

    recomputeExtent(target, layout.sqW, layout.sqH);
    return left;
}

// --- Shift -----------------------------------------------------------------------

bool shiftStaysOnBoard(const Area& area, int dCol, int dRow) {
    // Both corners are tested, so their order does not matter. Row and column 0 are excluded: a
    // corner in column 3 may move left by 2, to column 1, but not by 3.
    for (const GridPoint& p : {area.first, area.second}) {
        const int c = p.col + dCol, r = p.row + dRow;
        if (c < 1 || c > BOARD_COLS - 1 || r < 1 || r > BOARD_ROWS - 1) return false;
    }
    return true;
}

void shiftArea(Blackboard& board, int index, int dCol, int dRow, const ScreenLayout& layout) {
    if (index < 0 || index >= board.areas.count()) return;
    // Taken before anything moves, since the area's own corners change further down and every test
    // must use the old rectangle.
    const Corners corners = cornersOf(board.areas.areas[static_cast<std::size_t>(index)]);

    for (int i = 0; i <= board.lastLine; ++i) {
        const LineRecord& l = board.lines[static_cast<std::size_t>(i)];
        // Each record is rewritten in its own slot and visited once, so nothing is moved twice
        // even when it lands inside the old rectangle.
        if (lineInside(l, corners, AreaUse::Shift, layout)) replaceLine(board, i, movedLine(l, dCol, dRow));
    }
    for (int i = 0; i <= board.lastSpecial; ++i) {
        const SpecialRecord& s = board.specials[static_cast<std::size_t>(i)];
        if (specialInside(s, corners, AreaUse::Shift, layout)) replaceSpecial(board, i, movedSpecial(s, dCol, dRow));
    }

    // Areas inside the shifted one travel with their contents; the test is made
    // on the corners as they were before any area moved.
    std::vector<int> inside;
    for (int k = 0; k < board.areas.count(); ++k)
        if (cornersInside(cornersOf(board.areas.areas[static_cast<std::size_t>(k)]), corners, layout))
            inside.push_back(k);
    // The shifted area has no move of its own; it is carried along by passing the same test as the
    // areas within it.
    for (int k : inside) {
        Area a = board.areas.areas[static_cast<std::size_t>(k)];
        a.first = shiftedPoint(a.first, dCol, dRow);
        a.second = shiftedPoint(a.second, dCol, dRow);
        replaceArea(board, k, a);
    }

    recomputeExtent(board, layout.sqW, layout.sqH);
}

// --- Transfer --------------------------------------------------------------------

TransferOutcome transferArea(const Blackboard& from, Blackboard& to, const Area& area, const ScreenLayout& layout) {
    TransferOutcome outcome;
    const Corners corners = cornersOf(area);
    // `to` must be a different board from `from`, because it is emptied before the source is read.
    clearGraph(to);
    setViewOrigin(to, area.first.row, area.first.col, layout.visibleRows, layout.visibleCols);

    for (int i = 0; i <= from.lastLine; ++i) {
        const LineRecord& l = from.lines[static_cast<std::size_t>(i)];
        if (!lineInside(l, corners, AreaUse::Transfer, layout)) continue;
        // Records keep their coordinates, and the loop goes on after a refusal, so the flag says
        // that something was left out but not how much.
        if (to.canAddLine())
            appendLine(to, l);
        else
            outcome.linesLeftOut = true;
    }
    for (int i = 0; i <= from.lastSpecial; ++i) {
        const SpecialRecord& s = from.specials[static_cast<std::size_t>(i)];
        if (!specialInside(s, corners, AreaUse::Transfer, layout)) continue;
        if (to.canAddSpecial())
            appendSpecial(to, s);
        else
            outcome.specialsLeftOut = true;
    }

    replaceColours(to, from.colours);
    recomputeExtent(to, layout.sqW, layout.sqH);
    return outcome;
}

// --- Centre ----------------------------------------------------------------------

std::optional<PixelPos> centreOffset(const Corners& outer, const Corners& inner, const ScreenLayout& layout) {
    const PixelPos o1 = snappedPosition(outer.first, layout), o2 = snappedPosition(outer.second, layout);
    const PixelPos i1 = snappedPosition(inner.first, layout), i2 = snappedPosition(inner.second, layout);
    // No ordering is done here: `first` must be the top left corner and `second` the bottom right.
    // With outer x from 0 to 100 and inner from 10 to 40, the gaps are 10 and 60, giving (60 - 10)
    // / 2 = 25, and the inner rectangle ends at 35 to 65 with 35 on each side.
    if (i1.x < o1.x || i1.y < o1.y || i2.x > o2.x || i2.y > o2.y) return std::nullopt;
    // Integer division truncates toward zero.
    return PixelPos{((o2.x - i2.x) - (i1.x - o1.x)) / 2, ((o2.y - i2.y) - (i1.y - o1.y)) / 2};
}

void centreContent(Blackboard& board, const Corners& inner, PixelPos by, const ScreenLayout& layout) {
    // The offset is in pixels but records hold grid points, so each point is turned into a pixel
    // position, moved, and turned back. Stitches start from the snapped position, crossings from
    // the plain one.
    auto stitchPoint = [&](const GridPoint& p) {
        const PixelPos s = snappedPosition(p, layout);
        return offsetToPoint(s.x + by.x, s.y + by.y, layout.sqW, layout.sqH).point;
    };
    auto crossingPoint = [&](const GridPoint& p) {
        const PixelPos s = pointOffset(p, layout.sqW, layout.sqH);
        return offsetToCrossing(s.x + by.x, s.y + by.y, layout).point;
    };

    for (int i = 0; i <= board.lastLine; ++i) {
        LineRecord l = board.lines[static_cast<std::size_t>(i)];
        if (!lineInside(l, inner, AreaUse::Centre, layout)) continue;
        l.from = stitchPoint(l.from);
        l.to = stitchPoint(l.to);
        replaceLine(board, i, l);
    }
    for (int i = 0; i <= board.lastSpecial; ++i) {
        SpecialRecord s = board.specials[static_cast<std::size_t>(i)];
        if (!specialInside(s, inner, AreaUse::Centre, layout)) continue;
        if (s.kind == KIND_SYMBOL) {
            const PixelPos a = crossingAnchor(s.at(), layout);
            const GridPoint at = offsetToCrossingAnchor(a.x + by.x, a.y + by.y, layout).point;
            // The new crossing is turned into a whole grid step and applied to both points, which
            // keeps them together: from column 10 to 12, both move by 2.
            s = movedSpecial(s, at.col - s.at().col, at.row - s.at().row);
        } else if (s.kind == KIND_DELETED_GRID) {
            s.from = crossingPoint(s.from);
            s.to = crossingPoint(s.to);
        } else {
            s.from = stitchPoint(s.from);
            s.to = stitchPoint(s.to);
        }
        replaceSpecial(board, i, s);
    }
    recomputeExtent(board, layout.sqW, layout.sqH);
}

}  // namespace zib
