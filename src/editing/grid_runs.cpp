// Deleted grid-line runs: merging, rectangles, marked runs and undeletion.
#include "editing/grid_runs.h"

#include <algorithm>
#include <utility>

namespace zib {

namespace {

constexpr int SQUARE_ANY = 0;  // run extents do not depend on the square size

// Both ends of e must lie on q's line, so a run that merely crosses it does not match. For q only
// the first end is read, or both rows when it is horizontal, so `vertical` must be q's own
// direction.
bool sameLine(const SpecialRecord& e, const SpecialRecord& q, bool vertical) {
    if (vertical) return e.from.col == q.from.col && e.to.col == q.from.col;
    return e.from.row == q.from.row && e.to.row == q.from.row;
}

// Start and end of a run along its grid line.
int runStart(const SpecialRecord& r, bool vertical) {
    return vertical ? std::min(r.from.row, r.to.row) : std::min(r.from.col, r.to.col);
}
int runEnd(const SpecialRecord& r, bool vertical) {
    return vertical ? std::max(r.from.row, r.to.row) : std::max(r.from.col, r.to.col);
}

// The ranges are compared inclusively, so sharing one crossing is enough: a stored run from 2 to 5
// meets q from 5 to 9, but not q from 6 to 9. The result is the lowest matching index from `start`
// on, or -1.
int findTouching(const Blackboard& board, const SpecialRecord& q, bool vertical, int start) {
    for (int i = std::max(start, 0); i <= board.lastSpecial; ++i) {
        const SpecialRecord& e = board.specials[static_cast<std::size_t>(i)];
        if (e.kind != KIND_DELETED_GRID || !sameLine(e, q, vertical)) continue;
        if (runStart(e, vertical) <= runEnd(q, vertical) && runEnd(e, vertical) >= runStart(q, vertical))
            return i;
    }
    return -1;
}

// Widens stored run `index` to cover q.
void widen(Blackboard& board, int index, const SpecialRecord& q, bool vertical) {
    SpecialRecord e = board.specials[static_cast<std::size_t>(index)];
    const int lo = std::min(runStart(e, vertical), runStart(q, vertical));
    const int hi = std::max(runEnd(e, vertical), runEnd(q, vertical));
    // The ends are put in order before lo and hi are written, so the rest of each end's data stays
    // with the end it belongs to.
    e = orderedRun(e);
    if (vertical) {
        e.from.row = static_cast<std::int16_t>(lo);
        e.to.row = static_cast<std::int16_t>(hi);
    } else {
        e.from.col = static_cast<std::int16_t>(lo);
        e.to.col = static_cast<std::int16_t>(hi);
    }
    replaceSpecial(board, index, e);
}

}  // namespace

bool isVerticalRun(const SpecialRecord& run) { return run.from.col == run.to.col; }

SpecialRecord orderedRun(SpecialRecord run) {
    if (isVerticalRun(run)) {
        if (run.from.row > run.to.row) std::swap(run.from, run.to);
    } else if (run.from.col > run.to.col) {
        std::swap(run.from, run.to);
    }
    return run;
}

// When no stored run touches the new one, the board and its extent are left as they were, and
// deleteRun can still decide whether there is room to append.
AddRunResult addRun(Blackboard& board, const SpecialRecord& run, int scanStart) {
    AddRunResult result;
    const SpecialRecord q = orderedRun(run);
    const bool vertical = isVerticalRun(q);
    int at = findTouching(board, q, vertical, scanStart);
    if (at < 0) return result;
    result.merged = true;
    result.extentChanged = extendBySpecial(board, q, SQUARE_ANY, SQUARE_ANY);
    widen(board, at, q, vertical);
    // The widened run may now reach a later run of the same line: fold it into that
    // one and drop its own record, until the line holds separate stretches only.
    for (;;) {
        const SpecialRecord e = board.specials[static_cast<std::size_t>(at)];
        // With stored runs 2 to 4 and 6 to 9, adding 4 to 6 first makes the earlier record 2 to 6.
        // That now touches the later one, which becomes 2 to 9, and the earlier record is removed.
        const int next = findTouching(board, e, vertical, at + 1);
        if (next < 0) break;
        widen(board, next, e, vertical);
        removeSpecial(board, at);
        // Removing record `at` moves the one at `next` down a place, so the widened run is now
        // found at next - 1.
        at = next - 1;
    }
    return result;
}

// Merging is tried before the room test because it needs no new record: a full board still accepts
// a run that touches a stored one. The extent is left alone when the outcome is Full.
DeleteRunResult deleteRun(Blackboard& board, const SpecialRecord& run) {
    DeleteRunResult result;
    const AddRunResult added = addRun(board, run);
    if (added.merged) {
        result.outcome = RunOutcome::Merged;
        result.extentChanged = added.extentChanged;
        return result;
    }
    if (!board.canAddSpecial()) {
        result.outcome = RunOutcome::Full;
        return result;
    }
    SpecialRecord stored = orderedRun(run);
    // findTouching and undeleteAt recognise deleted runs by this kind alone.
    stored.kind = KIND_DELETED_GRID;
    appendSpecial(board, stored);
    result.outcome = RunOutcome::Appended;
    result.extentChanged = extendBySpecial(board, stored, SQUARE_ANY, SQUARE_ANY);
    return result;
}

// For the square at column 4, row 2, position 9 gives crossing (5, 3), position 3 gives (5, 2),
// position 7 gives (4, 3) and position 1 stays at (4, 2).
GridPoint cornerCrossing(const GridPoint& corner) {
    GridPoint c = corner;
    if (corner.position >= 7) ++c.row;
    if (corner.position % 3 == 0) ++c.col;
    c.position = 9;
    return c;
}

// The corners may come in either order. With crossings (2, 1) and (5, 4), the vertical runs are
// columns 3 and 4 from row 1 to 4, and the horizontal ones rows 2 and 3 from column 2 to 5; the
// border lines stay.
RectangleDeletion deleteRectangle(Blackboard& board, const GridPoint& corner1, const GridPoint& corner2) {
    RectangleDeletion result;
    const GridPoint a = cornerCrossing(corner1), b = cornerCrossing(corner2);
    const int c1 = std::min(a.col, b.col), c2 = std::max(a.col, b.col);
    const int r1 = std::min(a.row, b.row), r2 = std::max(a.row, b.row);
    // Returning false stops both loops at the first run that finds no room. Runs stored before it
    // are kept and counted, and merged runs count too.
    auto store = [&](GridPoint from, GridPoint to) {
        const DeleteRunResult r = deleteRun(board, makeDeletedGridLine(from, to));
        if (r.outcome == RunOutcome::Full) {
            result.full = true;
            return false;
        }
        ++result.stored;
        result.extentChanged = r.extentChanged || result.extentChanged;
        return true;
    };
    auto point = [](int col, int row) {
        return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), 9};
    };
    // A rectangle of no height has no vertical lines inside to delete, and one of
    // no width no horizontal ones.
    if (r1 < r2)
        for (int c = c1 + 1; c <= c2 - 1; ++c)
            if (!store(point(c, r1), point(c, r2))) return result;
    if (c1 < c2)
        for (int r = r1 + 1; r <= r2 - 1; ++r)
            if (!store(point(c1, r), point(c2, r))) return result;
    return result;
}

// From (3, 4) to (7, 9), a horizontal first click gives (3, 4) to (7, 4) and a vertical one (3, 4)
// to (3, 9). When the crossings already share a column or row, firstHorizontal has no effect.
SpecialRecord runBetween(int col1, int row1, bool firstHorizontal, int col2, int row2) {
    if (col1 != col2 && row1 != row2) {
        if (firstHorizontal) row2 = row1;
        else col2 = col1;
    }
    auto point = [](int col, int row) {
        return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), 9};
    };
    return orderedRun(makeDeletedGridLine(point(col1, row1), point(col2, row2)));
}

int undeleteAt(Blackboard& board, int col, int row, bool horizontal) {
    int removed = 0;
    // Going from the last record down means a removal shifts only records already examined, so
    // none is skipped.
    for (int i = board.lastSpecial; i >= 0; --i) {
        const SpecialRecord& e = board.specials[static_cast<std::size_t>(i)];
        if (e.kind != KIND_DELETED_GRID) continue;
        bool hit;
        if (horizontal) {
            // The ends count as part of the run, so a crossing at either end is enough to hit it.
            // A one-point run counts as vertical and is left out here.
            hit = e.from.row == row && e.to.row == row && !isVerticalRun(e) &&
                  std::min(e.from.col, e.to.col) <= col && col <= std::max(e.from.col, e.to.col);
        } else {
            hit = isVerticalRun(e) && e.from.col == col &&
                  std::min(e.from.row, e.to.row) <= row && row <= std::max(e.from.row, e.to.row);
        }
        if (!hit) continue;
        // The whole record goes, not just the stretch beside the crossing: a run from 2 to 6
        // marked at 4 is undeleted from end to end.
        removeSpecial(board, i);
        ++removed;
    }
    return removed;
}

}  // namespace zib
