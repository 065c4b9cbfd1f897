// Mirroring a graph left to right or top to bottom and turning it a quarter turn
// clockwise: pure rules that compute where every record (and, for the turn, every
// area) goes, in the pixel units of the display, and hand the moved records back
// for the command to store.
#pragma once

#include <cstdint>
#include <vector>

#include "model/area.h"
#include "model/model.h"
#include "model/layout.h"

namespace zib {

// The records of a board after a mirror or a turn, index for index (lines
// 0..lastLine, specials 0..lastSpecial), and for a turn the areas in list order.
struct MovedGraph {
    std::vector<LineRecord> lines;
    std::vector<SpecialRecord> specials;
    std::vector<Area> areas;
};

enum class MirrorAxis {
    LeftRight,  // about the graph's vertical centre line
    TopBottom,  // about its horizontal centre line
};

// False when the board has nothing to mirror (no lines, no special records, or
// no extent to take the axis from); `out` is then left alone.  The extent is used
// as it stands.
bool mirrorGraph(const Blackboard& board, MirrorAxis axis, const ScreenLayout& layout, MovedGraph& out);

// The square box the turn is made in, in half squares so that the centre of an
// odd-sized box is exact: columns left2 / 2 to right2 / 2, rows top2 / 2 to
// bottom2 / 2, after the graph has been widened to an even side and the box kept
// on the board.
struct RotationBox {
    int widenedRight = -1, widenedBottom = -1;  // the extent's right column and bottom row after widening
    int side = 0;                               // S, in squares
    int left2 = 0, right2 = 0, top2 = 0, bottom2 = 0;
    PixelPos centre;                            // (cx, cy), board-wide pixels
    bool operator==(const RotationBox&) const = default;
};

// The box for a graph with this extent (the extent must be set).
RotationBox rotationBox(int extentLeft, int extentTop, int extentRight, int extentBottom, const ScreenLayout& layout);

enum class RotateStatus {
    Turned,
    Empty,     // nothing on the board: nothing happens, no message
    TooTall,   // " Graph is too tall to rotate "
    TooWide,   // " Graph is too wide to rotate "
};

constexpr const char* TOO_TALL_TO_ROTATE = " Graph is too tall to rotate ";
constexpr const char* TOO_WIDE_TO_ROTATE = " Graph is too wide to rotate ";

struct RotateOutcome {
    RotateStatus status = RotateStatus::Empty;
    RotationBox box;
    // Whole squares the turned graph was moved by to keep it on the board when the
    // box alone does not (squares that are not square stretch the turned graph).
    int shiftCols = 0, shiftRows = 0;
    MovedGraph moved;
};

// Turns the graph and the areas a quarter turn clockwise.  The board's extent
// must have been recomputed.  Every element that lay on the board lies on it
// after the turn; when the turned graph cannot fit, the outcome says which way
// and nothing is moved.
RotateOutcome rotateGraph(const Blackboard& board, const std::vector<Area>& areas, const ScreenLayout& layout);

// A stitch pair put back into its normal form: its points ordered along the
// pair, positions 8 and 2 (vertical) or 6 and 4 (horizontal).  A pair whose
// points share neither a column nor a row is left as it is.
void normaliseStitchPair(SpecialRecord& pair);

// A deleted grid-line run with its crossings ordered from the smaller end.
void normaliseGridRun(SpecialRecord& run);

}  // namespace zib
