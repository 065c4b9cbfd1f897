// Helpers for end-to-end scripts on the VGA screen: clicks on squares of the view
// and the bytes of a small version-102 graph file built from its lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace e2e::vga {

// A click the program sees whatever order it reads the pointer and the buttons
// in: the press has a pointer line after it.
inline std::string click(int x, int y) { return e2e::click(x, y) + "wait 10\n"; }

// 18-pixel squares from (67, 14); 31 columns and 24 rows are visible.
constexpr int GRID_LEFT = 67, GRID_TOP = 14, SQ = 18;

inline std::string clickSquare(int col, int row) {
    return click(GRID_LEFT + col * SQ + SQ / 2, GRID_TOP + row * SQ + SQ / 2);
}
inline std::string line(int c1, int r1, int c2, int r2) { return clickSquare(c1, r1) + clickSquare(c2, r2); }

// Saves the active board as `name` with the File menu's first item: the name
// field starts with the board's graph name, so it is cleared first; the question
// that follows is answered Y and the pull-down closed.
inline std::string saveAs(const std::string& name) {
    std::string clear;
    for (int i = 0; i < 8; ++i) clear += "key Delete\n";
    return e2e::openMenu(1) + e2e::chooseItem(1, 1) + clear + "type " + name +
           "\nkey Enter\nkey Y\nwait 10\nkey Escape\nwait 10\n";
}

inline void put16(std::vector<std::uint8_t>& b, int v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

inline std::vector<std::uint8_t> bytesOf(const e2e::fs::path& p) {
    const std::string s = e2e::readText(p);
    return {s.begin(), s.end()};
}

struct GraphLine {
    int c1, r1, c2, r2;  // relative squares
    int style = 0;
    int p1 = 5, p2 = 5;  // positions inside the squares, the centres unless given
};

// A version-102 graph file with no colours, no areas and no special records:
// the header, the empty colour section (27 pairs of each list, all -1, last
// colour -1), no areas, then the lines.
inline std::vector<std::uint8_t> graphFile(const std::vector<GraphLine>& lines) {
    std::vector<std::uint8_t> b;
    put16(b, 102);
    put16(b, static_cast<int>(lines.size()) - 1);
    put16(b, -1);
    put16(b, 27);
    for (int list = 0; list < 2; ++list)
        for (int i = 0; i < 27; ++i) {
            put16(b, i);
            put16(b, -1);
        }
    put16(b, -1);
    put16(b, 0);
    for (const GraphLine& l : lines) {
        put16(b, l.c1);
        put16(b, l.r1);
        b.push_back(static_cast<std::uint8_t>(l.p1));
        put16(b, l.c2);
        put16(b, l.r2);
        b.push_back(static_cast<std::uint8_t>(l.p2));
        b.push_back(static_cast<std::uint8_t>(l.style));
    }
    return b;
}

}  // namespace e2e::vga
