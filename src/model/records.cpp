// The builders of special records in each of their forms.
#include "model/records.h"

#include <algorithm>

namespace zib {

namespace {

// Saturates instead of wrapping: 40000 gives 32767, where a bare cast would give -25536.
std::int16_t clamp16(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

}  // namespace

GridPoint shiftedPoint(GridPoint p, int dCol, int dRow) {
    // The sum is formed in int, so 32767 + 1 reaches the clamp intact.
    p.col = clamp16(p.col + dCol);
    p.row = clamp16(p.row + dRow);
    return p;
}

SpecialRecord makeSymbol(int col, int row, int symbolType) {
    SpecialRecord r;
    r.kind = KIND_SYMBOL;
    r.pairIndex = 1;
    r.from = GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), 5};
    // The defaulted comparison also covers fields a symbol leaves unused, so they get fixed
    // values.
    r.to = r.from;
    r.style = static_cast<std::uint8_t>(symbolType);
    return r;
}

SpecialRecord makeStitchRecord(int kind, int pairIndex, GridPoint from, GridPoint to, int style) {
    SpecialRecord r;
    r.kind = static_cast<std::int16_t>(kind);
    // Keeps the low 8 bits only: 256 would become 0.
    r.pairIndex = static_cast<std::uint8_t>(pairIndex);
    r.from = from;
    r.to = to;
    r.style = static_cast<std::uint8_t>(style);
    return r;
}

SpecialRecord makeDeletedGridLine(GridPoint from, GridPoint to) {
    SpecialRecord r;
    r.kind = KIND_DELETED_GRID;
    r.pairIndex = 1;
    // Changes only the by-value copies; equality still depends on which end is `from`.
    from.position = 9;
    to.position = 9;
    r.from = from;
    r.to = to;
    r.style = 0;
    return r;
}

}  // namespace zib
