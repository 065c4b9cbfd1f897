// The PCL and ESC/P decoders of the printing tests.
#include "printing/printer_decoder.h"

#include <algorithm>
#include <cctype>

namespace printtest {

// Looks at every dot in the set and keeps those within the given rectangle, whose edges count as
// inside. When no dot qualifies, the four results are left as the caller had them.
bool DotImage::inkBox(int x1, int y1, int x2, int y2, int& bx1, int& by1, int& bx2, int& by2) const {
    bool any = false;
    for (const auto& [x, y] : dots) {
        if (x < x1 || x > x2 || y < y1 || y > y2) continue;
        // The first dot found starts the box, so no made-up starting limits are needed.
        if (!any) {
            bx1 = bx2 = x;
            by1 = by2 = y;
            any = true;
        }
        bx1 = std::min(bx1, x);
        bx2 = std::max(bx2, x);
        by1 = std::min(by1, y);
        by2 = std::max(by2, y);
    }
    return any;
}

namespace {

constexpr std::uint8_t ESC = 27;

// Reads a PCL parameterised sequence's number; false when none.
bool number(const std::vector<std::uint8_t>& b, std::size_t& i, int& v) {
    const std::size_t start = i;
    v = 0;
    while (i < b.size() && std::isdigit(b[i])) v = v * 10 + (b[i++] - '0');
    // Without a digit, i has not moved and v is 0. A sign is not a digit, so negative numbers are
    // refused.
    return i > start;
}

}  // namespace

// Walks the stream once, keeping the cursor and the raster state between commands. The first thing
// it does not accept ends the decoding, and the document returned then holds the pages finished so
// far and the error.
PclDocument decodePcl(const std::vector<std::uint8_t>& b) {
    PclDocument doc;
    PclPage page;
    int cx = -1, cy = -1;
    bool raster = false, resolution = false;
    std::size_t i = 0;
    // The offset is where reading had got to, which can be just past the offending byte.
    auto fail = [&](const std::string& what) {
        doc.error = what + " at byte " + std::to_string(i);
        return doc;
    };
    while (i < b.size()) {
        // The reset must be the last command, so one at the start of a stream makes everything
        // after it an error.
        if (doc.reset) return fail("bytes after the reset");
        const std::uint8_t c = b[i];
        if (c != ESC) {
            // Line ends do not move the recorded cursor; they only split the text, so "AB", CR,
            // "CD" gives two texts at one position.
            if (c == 10 || c == 13) {
                ++i;
                continue;
            }
            if (page.texts.empty() || page.texts.back().x != cx || page.texts.back().y != cy ||
                (i > 0 && (b[i - 1] == 10 || b[i - 1] == 13)))
                page.texts.push_back({cx, cy, ""});
            page.texts.back().text += static_cast<char>(c);
            ++i;
            continue;
        }
        ++i;
        if (i >= b.size()) return fail("ESC at the end");
        if (b[i] == 'E') {
            ++i;
            doc.reset = true;
            // The reset prints a page that was not ejected (the colour chart
            // ends so).
            if (!page.texts.empty() || page.rasterRows != 0) {
                doc.pages.push_back(page);
                page = PclPage{};
            }
            continue;
        }
        if (b[i] == '&' && i + 3 < b.size() && b[i + 1] == 'l' && b[i + 2] == '0' && b[i + 3] == 'H') {
            i += 4;
            // The page is added even when it is blank, so the page count equals the number of
            // ejects. The resolution setting carries over to the next page.
            doc.pages.push_back(page);
            page = PclPage{};
            cx = cy = -1;
            continue;
        }
        if (b[i] != '*') return fail("unknown escape");
        ++i;
        if (i >= b.size()) return fail("cut sequence");
        const std::uint8_t group = b[i++];
        if (group == 'p') {
            int x = 0, y = 0;
            // Each bounds test comes before the byte it guards. ESC "*p300x150Y" puts the cursor
            // at (300, 150).
            if (!number(b, i, x) || i >= b.size() || b[i++] != 'x' || !number(b, i, y) || i >= b.size() || b[i++] != 'Y')
                return fail("bad cursor position");
            cx = x;
            cy = y;
        } else if (group == 't') {
            int r = 0;
            if (!number(b, i, r) || i >= b.size() || b[i++] != 'R' || r != 300) return fail("bad resolution");
            resolution = true;
        } else if (group == 'r') {
            if (i < b.size() && b[i] == 'B') {
                ++i;
                if (!raster) return fail("raster end without start");
                raster = false;
                continue;
            }
            int mode = 0;
            if (!number(b, i, mode) || i >= b.size() || b[i++] != 'A' || mode != 1) return fail("bad raster start");
            if (!resolution) return fail("raster without resolution");
            raster = true;
        } else if (group == 'b') {
            int n = 0;
            if (!number(b, i, n) || i >= b.size() || b[i++] != 'W') return fail("bad raster row");
            if (!raster) return fail("raster row outside raster graphics");
            // Checked before the dots are read, as n comes from the stream and could reach past
            // its end.
            if (i + static_cast<std::size_t>(n) > b.size()) return fail("cut raster row");
            if (page.rowBytes != 0 && page.rowBytes != n) return fail("raster rows of two lengths");
            page.rowBytes = n;
            // The highest bit is the leftmost dot: with the cursor at x = 100, bit 3 of byte 2
            // lands at 100 + 16 + 3 = 119.
            for (int k = 0; k < n; ++k)
                for (int bit = 0; bit < 8; ++bit)
                    if (b[i + static_cast<std::size_t>(k)] & (0x80 >> bit)) page.image.set(cx + 8 * k + bit, cy);
            // The data is stepped over whole, so a data byte of 27 is not taken for an escape.
            i += static_cast<std::size_t>(n);
            ++page.rasterRows;
            ++cy;  // a raster row moves the cursor down one row
        } else {
            return fail("unknown raster group");
        }
    }
    if (raster) return fail("raster graphics not ended");
    // Content after the last eject would be lost on paper. A missing reset is no error here;
    // callers can see it in doc.reset.
    if (!page.texts.empty() || page.rasterRows != 0) return fail("page not ejected");
    return doc;
}

// Follows the paper position y through line feeds and ESC "J", and turns each graphics pass into
// dots at the row that position gives. Any pins value other than 9 is handled as 24.
EscPDocument decodeEscP(const std::vector<std::uint8_t>& b, int pins) {
    EscPDocument doc;
    EscPStrip strip;
    // Paper position in the feed unit (1/216 or 1/180 inch); one dot row is 3 or 1 units.
    const int unitsPerRow = pins == 9 ? 3 : 1;
    int y = 0, spacing = pins == 9 ? 36 : 30;  // the printers' default 1/6 inch
    bool stripStarted = false;
    int firstY = 0;
    std::size_t i = 0;
    auto fail = [&](const std::string& what) {
        doc.error = what + " at byte " + std::to_string(i);
        return doc;
    };
    while (i < b.size()) {
        if (doc.reset) return fail("bytes after the reset");
        const std::uint8_t c = b[i++];
        // Each pass is decoded from x = 0 anyway, so a carriage return changes nothing.
        if (c == 13) continue;
        if (c == 10) {
            y += spacing;
            continue;
        }
        if (c == 12) {
            // The next strip counts its rows afresh, but the line spacing stays as last set.
            doc.strips.push_back(strip);
            strip = EscPStrip{};
            y = 0;
            stripStarted = false;
            continue;
        }
        if (c != ESC) {
            strip.text += static_cast<char>(c);
            continue;
        }
        if (i >= b.size()) return fail("ESC at the end");
        const std::uint8_t cmd = b[i++];
        if (cmd == '@') {
            doc.reset = true;
            continue;
        }
        if (cmd == '3') {
            if (i >= b.size()) return fail("cut line spacing");
            spacing = b[i++];
            continue;
        }
        if (cmd == 'J') {
            if (i >= b.size()) return fail("cut feed");
            // A single feed of that many units; the spacing used by line feeds is untouched.
            y += b[i++];
            continue;
        }
        std::string mode;
        int bytesPerColumn = 1;
        if (cmd == 'L') {
            mode = "L";
        } else if (cmd == '*') {
            if (i >= b.size()) return fail("cut graphics mode");
            const int m = b[i++];
            mode = "*" + std::to_string(m);
            if (m == 33 || m == 39)
                bytesPerColumn = 3;
            else if (m != 7)
                return fail("unknown graphics mode");
        } else {
            return fail("unknown escape");
        }
        // Nine pins take one byte a column and 24 pins three, so a mode of the wrong size means
        // the job was encoded for the other printer.
        if ((pins == 9) != (bytesPerColumn == 1)) return fail("graphics mode of the other printer");
        if (i + 2 > b.size()) return fail("cut pass length");
        // The length counts columns, low byte first: 0xC0, 0x03 is 960 columns, or 2880 bytes on
        // 24 pins.
        const int length = b[i] | (b[i + 1] << 8);
        i += 2;
        const std::size_t size = static_cast<std::size_t>(length) * static_cast<std::size_t>(bytesPerColumn);
        if (i + size > b.size()) return fail("cut pass");
        // On nine pins a feed of 25 units would leave a pass a third of a row off; on 24 pins each
        // unit is a row and this cannot fail.
        if ((y - (stripStarted ? firstY : y)) % unitsPerRow != 0) return fail("pass between dot rows");
        if (!stripStarted) {
            // Dot rows count from the strip's first pass.
            stripStarted = true;
            firstY = y;
        }
        // On nine pins, a first pass at 36 and this one at 60 give row (60 - 36) / 3 = 8.
        const int row = (y - firstY) / unitsPerRow;
        for (int x = 0; x < length; ++x)
            for (int k = 0; k < bytesPerColumn; ++k) {
                // Bytes run down a column before moving right: on 24 pins, byte 7 is column 2, k =
                // 1, and covers rows 8 to 15 of the pass.
                const std::uint8_t v = b[i + static_cast<std::size_t>(x * bytesPerColumn + k)];
                for (int bit = 0; bit < 8; ++bit)
                    if (v & (0x80 >> bit)) strip.image.set(x, row + 8 * k + bit);
            }
        i += size;
        ++strip.passes;
        // Holds the length of the latest pass; differing lengths within a strip are not reported.
        strip.passLength = length;
        strip.passModes.push_back(mode);
    }
    // Text or passes still held here never got their form feed, so they are in no strip of the
    // result.
    if (!strip.text.empty() || strip.passes != 0) return fail("strip without a form feed");
    return doc;
}

}  // namespace printtest
