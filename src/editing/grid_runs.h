// Deleted grid-line runs (special records of kind 7): adding a run with the merge
// that keeps the runs of one grid line apart, deleting the inner lines of a
// rectangle, the run between two marked crossings, and undeleting at a crossing.
#pragma once

#include "model/model.h"

namespace zib {

constexpr const char* GRID_DELETE_FULL = "No more grid lines may be deleted.";
constexpr const char* NO_DELETED_LINES = "Ther are no deleted lines.";

// True for a run with both ends in one column (this includes a one-point run).
bool isVerticalRun(const SpecialRecord& run);

// Puts a run's ends in order along its grid line (smaller row first for a vertical
// run, smaller column first for a horizontal one).
SpecialRecord orderedRun(SpecialRecord run);

struct AddRunResult {
    bool merged = false;         // the run was merged into a stored run
    bool extentChanged = false;  // the extent grew (only when merged)
};

// Merges `run` into the first stored run of its grid line at or after index
// `scanStart` that overlaps or touches it, and the widened run into any later one
// it now reaches, removing the absorbed records.  Not merged: the caller appends it.
AddRunResult addRun(Blackboard& board, const SpecialRecord& run, int scanStart = 0);

enum class RunOutcome { Merged, Appended, Full };
struct DeleteRunResult {
    RunOutcome outcome = RunOutcome::Full;
    bool extentChanged = false;
};
// Adds a run and appends it when it did not merge and there is room.  The extent
// grows only by a run that is stored.
DeleteRunResult deleteRun(Blackboard& board, const SpecialRecord& run);

// The crossing a rectangle corner names: the corner's square, one row down for a
// bottom position (7, 8, 9) and one column right for a right position (3, 6, 9).
GridPoint cornerCrossing(const GridPoint& corner);

struct RectangleDeletion {
    int stored = 0;              // runs appended or merged
    bool full = false;           // the special records ran out ("No more grid lines ...")
    bool extentChanged = false;
};
// Deletes the grid lines strictly inside the rectangle with the given corners
// (grid points as markRectangle gives them): vertical runs first, then horizontal.
RectangleDeletion deleteRectangle(Blackboard& board, const GridPoint& corner1, const GridPoint& corner2);

// The run from the first marked crossing to the second (absolute crossings).  Two
// crossings that share neither a column nor a row keep the second on the grid line
// chosen at the first click: the horizontal one (same row) or the vertical one.
SpecialRecord runBetween(int col1, int row1, bool firstHorizontal, int col2, int row2);

// Removes every run on the chosen grid line through crossing (col, row) that
// reaches over the crossing; returns how many were removed.
int undeleteAt(Blackboard& board, int col, int row, bool horizontal);

}  // namespace zib
