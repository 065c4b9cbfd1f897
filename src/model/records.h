// The records a chart is made of: grid points, line records and special records,
// with the fixed sizes, kinds and line styles they are read by.
#pragma once

#include <array>
#include <cstdint>

namespace zib {

constexpr int BOARD_ROWS = 400;
constexpr int BOARD_COLS = 400;
constexpr int LINE_STYLES = 27;
constexpr int SYMBOL_TYPES = 27;
constexpr int DELETE_ENTRY = 27;
constexpr int RUBBER_BAND_STYLE = 12;
constexpr int DEFAULT_LINE_LIMIT = 1499;
constexpr int DEFAULT_SPECIAL_LIMIT = 999;

constexpr int LINE_RECORD_SIZE = 11;
constexpr int SPECIAL_RECORD_SIZE = 14;

// Kinds of special record.
constexpr std::int16_t KIND_STITCH_PAIR = 1;
constexpr std::int16_t KIND_STITCH = 3;
constexpr std::int16_t KIND_FRENCH_KNOT = 4;
constexpr std::int16_t KIND_PICOT = 5;
constexpr std::int16_t KIND_SYMBOL = 6;
constexpr std::int16_t KIND_DELETED_GRID = 7;

// The kinds kept in the stitch form (pair index, two points, style).
constexpr bool isStitchKind(int kind) {
    return kind == KIND_STITCH_PAIR || kind == KIND_STITCH || kind == KIND_FRENCH_KNOT || kind == KIND_PICOT;
}
// The kinds this program knows; a file may hold records of any other, which are
// kept as they stand but never drawn.
constexpr bool isKnownKind(int kind) { return isStitchKind(kind) || kind == KIND_SYMBOL || kind == KIND_DELETED_GRID; }

// Glyph numbers held in the style byte of French knots and Picot stitches.
constexpr std::uint8_t FRENCH_KNOT_GLYPH = 15;
constexpr std::uint8_t PICOT_GLYPH = 27;

// The nine dash patterns; style s uses pattern s / 3 and thickness (1, 2, 4)[s % 3].
constexpr std::array<std::uint16_t, 9> DASH_PATTERNS = {0xFFFF, 0xFFF0, 0xFF00, 0xF0F0, 0xCCCC,
                                                         0x8888, 0xAAAA, 0xFAFA, 0xFDBF};
// A style a file holds beyond 26 (the Delete box's 27, or any byte) has no pattern
// of its own: these give it the nearest style's, 26, so that no caller reads past
// the table.  The screen leaves the drawing style as it was for such a line instead
// (setLineStyle), which is why a sound value is only chosen here.
constexpr int soundStyle(int style) { return style < 0 ? 0 : (style >= LINE_STYLES ? LINE_STYLES - 1 : style); }
constexpr std::uint16_t stylePattern(int style) {
    return DASH_PATTERNS[static_cast<std::size_t>(soundStyle(style) / 3)];
}
constexpr int styleThickness(int style) {
    return soundStyle(style) % 3 == 0 ? 1 : (soundStyle(style) % 3 == 1 ? 2 : 4);
}

// A pixel position (screen, grid-relative or board-wide as each function says).
struct PixelPos {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPos&) const = default;
};

// A point inside a square: column, row and one of nine positions (1..9, row by row).
struct GridPoint {
    std::int16_t col = 0;
    std::int16_t row = 0;
    std::uint8_t position = 5;
    bool operator==(const GridPoint&) const = default;
};

struct LineRecord {
    GridPoint from;
    GridPoint to;
    std::uint8_t style = 0;
    bool operator==(const LineRecord&) const = default;
};

// Every element that is not a line.  The file layout differs by kind (stitch form,
// symbol form, grid-line form); in memory the fields are shared:
//  - kinds 1, 3, 4, 5: pairIndex, from, to, style as named;
//  - kind 6 (symbol): `from` is the intersection `at` (position 5), `style` is the
//    symbol type; `to` and `pairIndex` are unused;
//  - kind 7 (deleted grid line): `from` and `to` are the two crossings (position 9).
struct SpecialRecord {
    std::int16_t kind = 0;
    std::uint8_t pairIndex = 1;
    GridPoint from;
    GridPoint to;
    std::uint8_t style = 0;

    GridPoint& at() { return from; }
    const GridPoint& at() const { return from; }
    std::uint8_t& symbol() { return style; }
    std::uint8_t symbol() const { return style; }
    bool operator==(const SpecialRecord&) const = default;
};

// The point moved by whole squares, its column and row kept within the 16 bits a
// graph file holds them in, whatever the move.
GridPoint shiftedPoint(GridPoint p, int dCol, int dRow);

SpecialRecord makeSymbol(int col, int row, int symbolType);
// A record in the stitch form (kinds 1, 3, 4, 5).
SpecialRecord makeStitchRecord(int kind, int pairIndex, GridPoint from, GridPoint to, int style);
SpecialRecord makeDeletedGridLine(GridPoint from, GridPoint to);

}  // namespace zib
