// The geometry every picture of a chart shares: the tie mark over a stitch's end,
// the two tie bars of a stitch pair, and the pieces a grid line is drawn in around
// its deleted runs.  The screen, the printer and the exported pictures all take
// them from here, each in its own units (pixels, printer dots, picture units).
#pragma once

#include <array>
#include <vector>

#include "model/records.h"

namespace zib {

// A position in any picture's units, not rounded.
struct PointF {
    double x = 0;
    double y = 0;
    bool operator==(const PointF&) const = default;
};

// How the piece of the tie mark past the end point is measured: the screen
// rounds the distance to the end square's edge to whole pixels first, the printer
// and the exported pictures take it as it is.
enum class TieLength { WholeDistance, ExactDistance };

// The tie mark of a stitch: a straight piece along the stitch over its tip at
// `to`, from a third of a square back from `to` to a third of a square past where
// the stitch leaves the square of `to`, whose top-left corner is `corner`, in
// squares of sqW by sqH units.  A stitch straight up or down runs from a third
// above to a third below its end square's edge.
struct TieMarkF {
    PointF t1, t2;
};
TieMarkF tieMarkAlong(PointF from, PointF to, PointF corner, double sqW, double sqH, TieLength length);

// The tie mark of a stitch (kind 3) as the screen draws it, in board-wide drawing
// positions (grid origin and view origin removed), its ends rounded to pixels.
struct TieMark {
    PixelPos t1, t2;
};
TieMark tieMark(const SpecialRecord& stitch, int sqW, int sqH);
// The two squares (col, row) under the ends of a stitch's tie mark.
std::array<std::array<int, 2>, 2> tieMarkSquares(const SpecialRecord& stitch, int sqW, int sqH);

// The two tie bars of a stitch pair (kind 1), each from one grid point to
// another, across the pair's sides at its middle square and `distance` squares
// out from its points: left and right of a pair whose points share a column,
// above and below any other.
std::array<std::array<GridPoint, 2>, 2> stitchPairTieBars(const SpecialRecord& pair, int distance);

// A stretch of one grid line between two crossings, counted along the line.
struct GridSpan {
    int from = 0;
    int to = 0;
    bool operator==(const GridSpan&) const = default;
};
// The pieces of the grid line from crossing `from` to crossing `to` that remain
// when the deleted runs are left out.  Runs may be given with their ends in either
// order and may overlap or touch (one gap for all of them); a run of one crossing
// takes nothing out.  Pieces come out in order, none of length zero.
std::vector<GridSpan> gridPieces(int from, int to, std::vector<GridSpan> runs);

// The deleted runs (kind 7) among specials[0..lastSpecial] that lie on vertical
// grid line `col` (spans of rows) or on horizontal grid line `row` (spans of
// columns), as stored.  A record whose ends share neither a column nor a row lies
// on no grid line and takes nothing out.
std::vector<GridSpan> verticalRuns(const std::vector<SpecialRecord>& specials, int lastSpecial, int col);
std::vector<GridSpan> horizontalRuns(const std::vector<SpecialRecord>& specials, int lastSpecial, int row);

}  // namespace zib
