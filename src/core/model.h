// The chart model: grid points, line and special records, the two blackboards
// with their capacities, extent and view origin, and the few operations that add,
// remove and find elements.  Nothing here draws or asks the user anything.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

// Glyph numbers held in the style byte of French knots and Picot stitches.
constexpr std::uint8_t FRENCH_KNOT_GLYPH = 15;
constexpr std::uint8_t PICOT_GLYPH = 27;

// The nine dash patterns; style s uses pattern s / 3 and thickness (1, 2, 4)[s % 3].
constexpr std::array<std::uint16_t, 9> DASH_PATTERNS = {0xFFFF, 0xFFF0, 0xFF00, 0xF0F0, 0xCCCC,
                                                         0x8888, 0xAAAA, 0xFAFA, 0xFDBF};
constexpr std::uint16_t stylePattern(int style) { return DASH_PATTERNS[static_cast<std::size_t>(style / 3)]; }
constexpr int styleThickness(int style) { return style % 3 == 0 ? 1 : (style % 3 == 1 ? 2 : 4); }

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

SpecialRecord makeSymbol(int col, int row, int symbolType);
// A record in the stitch form (kinds 1, 3, 4, 5).
SpecialRecord makeStitchRecord(int kind, int pairIndex, GridPoint from, GridPoint to, int style);
SpecialRecord makeDeletedGridLine(GridPoint from, GridPoint to);

// The menu and line colours of one blackboard's screen.
struct ScreenColours {
    std::int16_t menuFore = 0;
    std::int16_t menuBack = 15;
    std::int16_t line = 7;
    bool operator==(const ScreenColours&) const = default;
};

struct Blackboard {
    std::vector<LineRecord> lines;        // indices 0..lineLimit
    std::int16_t lastLine = -1;
    std::int16_t lineLimit = DEFAULT_LINE_LIMIT;
    std::vector<SpecialRecord> specials;  // indices 0..specialLimit - 1
    std::int16_t lastSpecial = -1;
    std::int16_t specialLimit = DEFAULT_SPECIAL_LIMIT;
    std::int16_t extentTop = -1, extentLeft = -1, extentBottom = -1, extentRight = -1;
    std::int16_t viewTop = 0, viewLeft = 0;
    std::string graphName;
    ScreenColours screenColours;

    int lineCount() const { return lastLine + 1; }
    int specialCount() const { return lastSpecial + 1; }
    bool canAddLine() const { return lastLine < lineLimit; }
    bool canAddSpecial() const { return lastSpecial < specialLimit - 1; }
};

// Sizes the arrays for the board's limits (once, at start-up) and empties it.
void allocateBoard(Blackboard& board);

void appendLine(Blackboard& board, const LineRecord& line);
void removeLine(Blackboard& board, int index);
void appendSpecial(Blackboard& board, const SpecialRecord& special);
void removeSpecial(Blackboard& board, int index);
int findSymbol(const Blackboard& board, int col, int row);
int findEqualSpecial(const Blackboard& board, const SpecialRecord& special);

// Grows the extent to hold square (col, row); true if any field moved.
bool extendExtent(Blackboard& board, int col, int row);
// Grows the extent by the squares an element covers; true if any field moved.
bool extendByLine(Blackboard& board, const LineRecord& line);
// Kind 3 needs the square size: its tie mark can reach into neighbouring squares.
bool extendBySpecial(Blackboard& board, const SpecialRecord& special, int sqW, int sqH);

// The tie mark of a stitch (kind 3): the straight piece T1-T2 over the loop's tip
// at `to`, in board-wide drawing positions (grid origin and view origin removed).
struct TieMark {
    PixelPos t1, t2;
};
TieMark tieMark(const SpecialRecord& stitch, int sqW, int sqH);
// The two squares (col, row) under the ends of a stitch's tie mark.
std::array<std::array<int, 2>, 2> tieMarkSquares(const SpecialRecord& stitch, int sqW, int sqH);
// Sets the extent from every element of the board (the caller refreshes the
// size shown on the status row).
void recomputeExtent(Blackboard& board, int sqW, int sqH);
// Rows and columns in use, 0 by 0 when the board is empty.
int extentRows(const Blackboard& board);
int extentCols(const Blackboard& board);

// Board-wide pixel position of a grid point for a square size, used by line geometry.
PixelPos geometricPosition(const GridPoint& p, int sqW, int sqH);

// True if a's display position comes before b's (smaller y, then smaller x).
bool isUpperPoint(const GridPoint& a, const GridPoint& b, int sqW, int sqH);

// Clears a board's graph (lines, specials, extent, name); the view is reset by the caller.
void clearGraph(Blackboard& board);

}  // namespace zib
