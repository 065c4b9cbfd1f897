// The full boards the benchmarks measure on: lines and special records of every
// kind at random squares of a stretch of the board, a colour table with every
// colour named and every style and symbol given one, and a full area list.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "model/model.h"

namespace zibbench {

inline zib::GridPoint gp(int c, int r, int s) {
    return zib::GridPoint{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r), static_cast<std::uint8_t>(s)};
}

// Adds lines, then special records (symbols, deleted grid lines both ways, French
// knots, Picots, stitches, stitch pairs) at random squares of columns firstCol .. firstCol
// + cols - 1 and rows firstRow .. firstRow + rows - 1, until the board's limits are
// reached, or until `lines` lines and `specials` special records are added where
// those are given.  An element reaches up to four squares right of its square
// and three down.
inline void fillBoard(zib::Blackboard& b, unsigned seed, int firstCol, int cols, int firstRow, int rows,
                      int lines = -1, int specials = -1) {
    std::mt19937 rng(seed);
    auto col = [&] { return firstCol + static_cast<int>(rng() % static_cast<unsigned>(cols)); };
    auto row = [&] { return firstRow + static_cast<int>(rng() % static_cast<unsigned>(rows)); };
    auto pos = [&] { return 1 + static_cast<int>(rng() % 9); };
    for (int n = 0; b.canAddLine() && n != lines; ++n) {
        const int c = col(), r = row();
        zib::appendLine(b, zib::LineRecord{gp(c, r, pos()),
                                           gp(c + 1 + static_cast<int>(rng() % 3), r + static_cast<int>(rng() % 3), pos()),
                                           static_cast<std::uint8_t>(rng() % 27)});
    }
    for (int n = 0; b.canAddSpecial() && n != specials; ++n) {
        const int c = col(), r = row();
        zib::SpecialRecord s;
        switch (n % 7) {
            case 0: s = zib::makeSymbol(c, r, static_cast<int>(rng() % 27)); break;
            case 1: s = zib::makeDeletedGridLine(gp(c, r, 9), gp(c, r + 3, 9)); break;
            case 2: s = zib::makeDeletedGridLine(gp(c, r, 9), gp(c + 4, r, 9)); break;
            case 3: s = zib::makeStitchRecord(zib::KIND_FRENCH_KNOT, 1, gp(c, r, 5), gp(c, r, 5), zib::FRENCH_KNOT_GLYPH); break;
            case 4: {
                const zib::GridPoint at = gp(c, r, 2 * (1 + static_cast<int>(rng() % 4)));
                s = zib::makeStitchRecord(zib::KIND_PICOT, 1, at, at, zib::PICOT_GLYPH);
                break;
            }
            case 5: s = zib::makeStitchRecord(zib::KIND_STITCH, 1, gp(c, r, 1), gp(c + 2, r + 1, 9), 3); break;
            default: s = zib::makeStitchRecord(zib::KIND_STITCH_PAIR, 1, gp(c, r, 2), gp(c, r + 2, 8), 6); break;
        }
        zib::appendSpecial(b, s);
    }
}

// The board's whole width and height less room for what an element reaches.
constexpr int FILL_SPAN = zib::BOARD_COLS - 6;

// 54 named colours (the most the add command takes), each line style given
// colour 2 x style and each symbol 2 x symbol + 1.
inline zib::ColourTable fullColourTable() {
    zib::ColourTable colours;
    colours.lastColour = 53;
    for (int i = 0; i < 54; ++i) {
        colours.colourName[static_cast<std::size_t>(i)] = "COLOUR NUMBER " + std::to_string(i);
        colours.screenColour[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(16 + 4 * i);
    }
    for (std::size_t i = 0; i < 27; ++i) {
        colours.styleColour[i] = static_cast<std::int16_t>(i * 2);
        colours.symbolColour[i] = static_cast<std::int16_t>(i * 2 + 1);
    }
    return colours;
}

// Areas until the list is full, each a rectangle of 50 by 80 squares.
inline void fillAreas(zib::Blackboard& b) {
    for (int i = 0; b.areas.count() < zib::MAX_AREAS; ++i)
        zib::addArea(b, zib::Area{"AREA" + std::to_string(i), gp(i, i, 1), gp(i + 50, i + 80, 9)});
}

// A board of the default capacities (1,500 lines, 999 special records) filled over
// the whole board, with a full colour table and a full area list, its extent
// worked out for 18-pixel squares.
inline zib::Blackboard fullBoard(unsigned seed) {
    zib::Blackboard b;
    zib::allocateBoard(b);
    fillBoard(b, seed, 0, FILL_SPAN, 0, FILL_SPAN);
    zib::replaceColours(b, fullColourTable());
    fillAreas(b);
    zib::recomputeExtent(b, 18, 18);
    return b;
}

}  // namespace zibbench
