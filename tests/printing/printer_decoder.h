// A decoder for the printer streams this program writes, for the tests: PCL
// (the laser) back into pages of dots, ESC/P (9 and 24 pins) back into strips of
// dots on continuous paper.  It knows only the commands a chart uses and reports
// anything else as an error, so a stray or damaged byte fails the test.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace printtest {

// A 1-bit picture that grows as dots are set.
struct DotImage {
    std::set<std::pair<int, int>> dots;  // (x, y)
    bool at(int x, int y) const { return dots.count({x, y}) != 0; }
    void set(int x, int y) { dots.insert({x, y}); }
    // The smallest rectangle holding every dot inside the given one; false when none.
    bool inkBox(int x1, int y1, int x2, int y2, int& bx1, int& by1, int& bx2, int& by2) const;
};

struct PclText {
    int x = -1, y = -1;  // the cursor it was printed at (-1: where the page starts)
    std::string text;
};

struct PclPage {
    DotImage image;              // x, y in dots of the printable page
    std::vector<PclText> texts;  // plain text, in order
    int rasterRows = 0;
    int rowBytes = 0;            // the N of the page's raster rows (0 when none)
};

struct PclDocument {
    std::vector<PclPage> pages;  // one per ESC "&l0H", and one the reset prints
    bool reset = false;          // ESC "E" came last
    std::string error;           // empty when every byte was understood
};
PclDocument decodePcl(const std::vector<std::uint8_t>& bytes);

struct EscPStrip {
    DotImage image;       // x in dots from the pass start, y in dot rows from the strip's first pass
    std::string text;     // printable text, in order
    int passes = 0;
    int passLength = 0;   // L of the passes
    std::vector<std::string> passModes;  // "L", "*7", "*33", "*39" of each pass
};

struct EscPDocument {
    std::vector<EscPStrip> strips;  // one per form feed
    bool reset = false;             // ESC "@" came last
    std::string error;
};
// `pins` 9 or 24: the unit of the line spacing and of ESC "J" (1/216 inch on nine
// pins, 1/180 on 24) and how many byte rows a pass holds.
EscPDocument decodeEscP(const std::vector<std::uint8_t>& bytes, int pins);

}  // namespace printtest
