// Small builders the area and clipboard tests share: grid points, records, boards
// of a chosen capacity and the layouts of the three displays.
#pragma once

#include <vector>

#include "editing/board_records.h"
#include "model/layout.h"
#include "model/model.h"

namespace areastest {

using namespace zib;

// Turns short argument lists into grid points, records, boards and screen layouts, so tests can
// write input and expected results in the same form. Points from gp feed the line, stitch, knot
// and segment builders, and boardWith appends finished records to a board from emptyBoard. Columns
// and rows are cast to 16 bits without a check, so callers must stay in that range.
inline GridPoint gp(int col, int row, int pos = 5) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(pos)};
}

inline LineRecord line(GridPoint a, GridPoint b, int style = 0) {
    return LineRecord{a, b, static_cast<std::uint8_t>(style)};
}

inline SpecialRecord pair(GridPoint a, GridPoint b, int pairIndex, int style = 0) {
    return makeStitchRecord(KIND_STITCH_PAIR, pairIndex, a, b, style);
}
inline SpecialRecord stitch(GridPoint a, GridPoint b, int style = 0) {
    return makeStitchRecord(KIND_STITCH, 1, a, b, style);
}
inline SpecialRecord knot(GridPoint a) { return makeStitchRecord(KIND_FRENCH_KNOT, 1, a, a, FRENCH_KNOT_GLYPH); }
inline SpecialRecord symbol(int col, int row, int type = 0) { return makeSymbol(col, row, type); }
// Both ends get position 9, so a test names a run by columns and rows alone.
inline SpecialRecord segment(int c1, int r1, int c2, int r2) {
    return makeDeletedGridLine(gp(c1, r1, 9), gp(c2, r2, 9));
}

// The limits must be set before allocateBoard, which receives only the board and has to find them
// there.
inline Blackboard emptyBoard(int lineLimit = DEFAULT_LINE_LIMIT, int specialLimit = DEFAULT_SPECIAL_LIMIT) {
    Blackboard b;
    b.lineLimit = static_cast<std::int16_t>(lineLimit);
    b.specialLimit = static_cast<std::int16_t>(specialLimit);
    allocateBoard(b);
    return b;
}

// Records keep the order given, which whole-list comparisons rely on; the limits must leave room
// for all of them.
inline Blackboard boardWith(const std::vector<LineRecord>& lines, const std::vector<SpecialRecord>& specials,
                            int lineLimit = DEFAULT_LINE_LIMIT, int specialLimit = DEFAULT_SPECIAL_LIMIT) {
    Blackboard b = emptyBoard(lineLimit, specialLimit);
    for (const LineRecord& l : lines) appendLine(b, l);
    for (const SpecialRecord& s : specials) appendSpecial(b, s);
    return b;
}

using editingtest::linesOf;
using editingtest::specialsOf;

inline ScreenLayout vgaLayout() { return computeLayout(DisplayKind::VGA, 8, 14, 640, 480, 100, false); }
inline ScreenLayout egaLayout() { return computeLayout(DisplayKind::EGA, 8, 10, 640, 350, 137, false); }
inline ScreenLayout mcgaLayout() { return computeLayout(DisplayKind::MCGA, 8, 8, 640, 200, 240, false); }

// Any kind other than EGA and MCGA gets the VGA layout.
inline ScreenLayout layoutOf(DisplayKind kind) {
    switch (kind) {
        case DisplayKind::EGA: return egaLayout();
        case DisplayKind::MCGA: return mcgaLayout();
        default: return vgaLayout();
    }
}

}  // namespace areastest
