// Reading the printer glyph files and placing their glyphs in a band.
#include "printing/glyphs.h"

#include <cerrno>
#include <fstream>
#include <iterator>

#include "model/text.h"
#include "platform/dos/dos.h"

namespace zib {

// Keeps the bytes of a printer glyph file, cuts single glyphs out of them, works out where a
// record's glyph goes and merges its dots into a band. Until load or loadBytes has succeeded,
// laserGlyph and dotGlyph return false. The set number comes from glyphSetOf and the top-left dot
// from laserGlyphOrigin or dotGlyphOrigin. Laser glyphs are then shifted and ORed as whole 64-bit
// rows, dot-matrix glyphs set dot by dot; both placers clip and leave dots already in the band
// alone.
DotGlyphRegion dotGlyphRegion(int glyphKind) {
    switch (glyphKind) {
        // The regions follow each other without gaps: 28 sets x 13 rows x 4 bytes = 1456, then 28
        // x 11 x 4 more = 2688.
        case 2: return {0, 13, 12};
        case 3: return {1456, 11, 12};
        default: return {2688, 7, 14};
    }
}

dos::Error GlyphFile::load(const std::filesystem::path& path, int requiredBytes) {
    // Emptied first, so a failed load leaves no glyphs of an earlier file behind.
    bytes_.clear();
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    // The stream itself gives no reason for a failed open; errno, zeroed beforehand, may still
    // hold none.
    if (!in) return errno != 0 ? dos::errorFromErrno(errno) : dos::Error::FileNotFound;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return dos::Error::DeviceIo;
    return loadBytes(std::move(bytes), requiredBytes);
}

dos::Error GlyphFile::loadBytes(std::vector<std::uint8_t> bytes, int requiredBytes) {
    if (static_cast<int>(bytes.size()) < requiredBytes) {
        bytes_.clear();
        return dos::Error::ReadPastEnd;
    }
    bytes_ = std::move(bytes);
    return dos::Error::None;
}

bool GlyphFile::laserGlyph(int set, LaserGlyph& out) const {
    if (set < 0 || set >= GLYPH_SETS) return false;
    const std::size_t base = static_cast<std::size_t>(set) * LASER_GLYPH_SET_BYTES;
    // The whole set must fit, so a short or empty buffer gives false and leaves `out` untouched.
    if (base + LASER_GLYPH_SET_BYTES > bytes_.size()) return false;
    for (int r = 0; r < LASER_GLYPH_ROWS; ++r)
        for (int b = 0; b < LASER_GLYPH_ROW_BYTES; ++b)
            out.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(b)] =
                bytes_[base + static_cast<std::size_t>(r * LASER_GLYPH_ROW_BYTES + b)];
    return true;
}

bool GlyphFile::dotGlyph(int glyphKind, int set, DotGlyph& out) const {
    if (set < 0 || set >= GLYPH_SETS) return false;
    const DotGlyphRegion region = dotGlyphRegion(glyphKind);
    const std::size_t base = static_cast<std::size_t>(region.offset) + static_cast<std::size_t>(set * region.rows * 4);
    if (base + static_cast<std::size_t>(region.rows * 4) > bytes_.size()) return false;
    out = DotGlyph{};
    out.rows = region.rows;
    out.columns = region.columns;
    for (int r = 0; r < region.rows; ++r) {
        const std::size_t at = base + static_cast<std::size_t>(r * 4);
        // The low byte comes first; the row's other two bytes are not used.
        out.bits[static_cast<std::size_t>(r)] = static_cast<std::uint16_t>(bytes_[at] | (bytes_[at + 1] << 8));
    }
    return true;
}

std::string glyphFileMissingMessage(const std::string& name) { return "Unable to find file " + name + "."; }

std::string glyphFileErrorMessage(const std::string& name, dos::Error error) {
    return "Error reading file " + name + " code=" + numberText(dos::errorNumber(error));
}

// Not range-checked here: laserGlyph and dotGlyph refuse a set outside 0..27.
int glyphSetOf(const SpecialRecord& record) { return record.style; }

// Glyph x counts from the raster row's first byte, chart x from its second, so glyph x 8 lies on
// chart dot 0.
DotPos laserGlyphOrigin(const SpecialRecord& r) {
    if (r.kind == KIND_SYMBOL) {
        const GridPoint centre{r.at().col, r.at().row, 5};
        const DotPos c = gridPointDots(centre, LASER_SQUARE, LASER_SQUARE);
        return {c.x + 12 - 40, c.y + 5 - 40};
    }
    DotPos o = gridPointDots(r.from, LASER_SQUARE, LASER_SQUARE);
    o.x -= 8;
    o.y -= 14;
    if (r.kind == KIND_PICOT) {
        switch (r.from.position) {
            case 2: o.y -= 3; break;
            case 4: o.x -= 3; break;
            case 6: o.x += 3; break;
            case 8: o.y += 3; break;
            default: break;
        }
    }
    return o;
}

namespace {

// The extra offsets of French knots and Picot stitches from their base point, per
// density: nine pins, nine pins plotter, 24 pins, 24 pins plotter.
struct GlyphShift {
    int dx = 0, dy = 0;
};
constexpr GlyphShift KNOT_SHIFT[4] = {{0, 0}, {0, 0}, {-5, 4}, {0, 7}};
constexpr GlyphShift PICOT_SHIFT[4][4] = {
    // position 2, 4, 6, 8
    {{-1, -4}, {-9, 0}, {7, 0}, {-1, 4}},
    {{0, -4}, {-8, 0}, {8, 0}, {0, 4}},
    {{-6, -1}, {-10, 6}, {-2, 6}, {-6, 13}},
    {{0, 0}, {-7, 7}, {7, 7}, {0, 14}},
};

int densityIndex(const RasterParams& p) {
    return (p.printer == PrinterKind::TwentyFourPin ? 2 : 0) + (p.plotter ? 1 : 0);
}

}  // namespace

// A symbol starts at its square's corner; the others add (12, 6) and a shift for the density. A
// French knot on 24 pins without plotter lands at (12 - 5, 6 + 4) = (7, 10) from the corner.
DotPos dotGlyphOrigin(const RasterParams& p, const SpecialRecord& r) {
    if (r.kind == KIND_SYMBOL) return cornerDots(r.at().col, r.at().row, p.sw, p.sh);
    DotPos o = cornerDots(r.from.col, r.from.row, p.sw, p.sh);
    o.x += 12;
    o.y += 6;
    const int d = densityIndex(p);
    GlyphShift s;
    if (r.kind == KIND_FRENCH_KNOT) {
        s = KNOT_SHIFT[d];
    } else if (r.kind == KIND_PICOT) {
        const int position = r.from.position;
        // Only these positions have a column, 2 giving 0 and 8 giving 3; position 1 would index
        // -1.
        if (position == 2 || position == 4 || position == 6 || position == 8)
            s = PICOT_SHIFT[d][position / 2 - 1];
    }
    return {o.x + s.dx, o.y + s.dy};
}

void placeLaserGlyph(Band& band, const RasterParams& p, const LaserGlyph& glyph, DotPos o) {
    // Besides skipping glyphs out of reach, this keeps the left shift below at 49 or less;
    // shifting 64 bits by 64 or more is undefined.
    if (o.x + 49 < 0 || o.x > p.xLimit || o.y + 49 < 0 || o.y > LASER_BAND_ROWS - 1) return;
    const int base = o.x >= 0 ? o.x / 8 : 0;
    const int baseColumn = o.x >= 0 ? o.x : 0;
    for (int l = 0; l < LASER_GLYPH_ROWS; ++l) {
        const int row = o.y + l;
        // A glyph that crosses the band's top or bottom edge is drawn in part.
        if (row < 0 || row > LASER_BAND_ROWS - 1) continue;
        std::uint64_t bits = 0;
        // Byte 0 ends up highest, so shifting the number carries dots across byte borders. At x =
        // 19 the row starts in byte 2, moved right by 3.
        for (std::uint8_t b : glyph.rows[static_cast<std::size_t>(l)]) bits = (bits << 8) | b;
        if (bits == 0) continue;
        // Right of the raster's edge the row moves right by x mod 8 bits within its
        // bytes; left of it, it moves left and the dots before the row's first
        // byte are dropped.
        bits = o.x >= 0 ? bits >> (o.x % 8) : bits << (-o.x);
        for (int m = 0; m < LASER_GLYPH_ROW_BYTES; ++m) {
            const auto byte = static_cast<std::uint8_t>(bits >> (56 - 8 * m));
            if (byte == 0) continue;
            const int column = baseColumn + 8 * m;
            // The right limit is tested per byte, so an accepted byte may still hold dots past
            // xLimit.
            if (column < -7 || column > p.xLimit + 7) continue;
            band.orByte(row, base + m, byte);
        }
    }
}

void placeDotGlyph(Band& band, const RasterParams& p, const DotGlyph& glyph, DotPos o) {
    for (int r = 0; r < glyph.rows; ++r) {
        const int y = o.y + r;
        if (y < 0 || y > p.yLimit) continue;
        const std::uint16_t bits = glyph.bits[static_cast<std::size_t>(r)];
        for (int c = 0; c < glyph.columns; ++c) {
            const int x = o.x + c;
            if (x < 0 || x > p.xLimit) continue;
            // Column 0 is bit 15; clear bits are skipped, not written as blanks.
            if ((bits & (0x8000u >> c)) != 0) band.setDot(x, y);
        }
    }
}

}  // namespace zib
