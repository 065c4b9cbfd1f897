// The printer glyph files and glyph placement.  ZIBFONT.DAT holds the laser's 28
// glyph sets of 64 x 50 dots; ZIBDFONT.DAT the dot-matrix sets in three regions,
// one per glyph kind.  Set n draws symbol type n; set 15 is also the French knot
// and set 27 the Picot stitch.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/dos/dos.h"
#include "printing/band.h"
#include "printing/rasteriser.h"

namespace zib {

constexpr const char* LASER_GLYPH_FILE = "ZIBFONT.DAT";
constexpr const char* DOT_GLYPH_FILE = "ZIBDFONT.DAT";
constexpr int GLYPH_SETS = 28;

constexpr int LASER_GLYPH_ROWS = 50;
constexpr int LASER_GLYPH_ROW_BYTES = 8;
constexpr int LASER_GLYPH_SET_BYTES = LASER_GLYPH_ROWS * LASER_GLYPH_ROW_BYTES;
constexpr int LASER_GLYPH_FILE_BYTES = GLYPH_SETS * LASER_GLYPH_SET_BYTES;  // 11200

// Dot-matrix regions: glyph kind 1 (nine pins), 2 (24 pins), 3 (24 pins, plotter).
struct DotGlyphRegion {
    int offset = 0;   // of set 0
    int rows = 0;     // rows per set, 4 bytes each
    int columns = 0;  // dots across, from bit 15
};
DotGlyphRegion dotGlyphRegion(int glyphKind);
constexpr int DOT_GLYPH_FILE_BYTES = 3472;

// One laser glyph: 50 rows of 8 bytes, byte 0 leftmost, bit 7 its leftmost dot.
struct LaserGlyph {
    std::array<std::array<std::uint8_t, LASER_GLYPH_ROW_BYTES>, LASER_GLYPH_ROWS> rows{};
};

// One dot-matrix glyph: `rows` rows of which bits 15 down to 16 - `columns` are
// used, bit 15 leftmost.
struct DotGlyph {
    int rows = 0;
    int columns = 0;
    std::array<std::uint16_t, 13> bits{};
};

// The bytes of one glyph file.  The whole file is read when the print job opens
// it, so a file that is too short is refused before anything is printed.
class GlyphFile {
public:
    GlyphFile() = default;
    // Reads the file; the DOS error of a failure (ReadPastEnd for a file shorter
    // than its sets need).
    dos::Error load(const std::filesystem::path& path, int requiredBytes);
    // Takes the bytes as they are (tests, tools).
    dos::Error loadBytes(std::vector<std::uint8_t> bytes, int requiredBytes);

    // Set n; false when n is not a glyph set (0..27).
    bool laserGlyph(int set, LaserGlyph& out) const;
    bool dotGlyph(int glyphKind, int set, DotGlyph& out) const;

private:
    std::vector<std::uint8_t> bytes_;
};

// The messages of a glyph file that is missing or cannot be read.
std::string glyphFileMissingMessage(const std::string& name);
std::string glyphFileErrorMessage(const std::string& name, dos::Error error);

// Where a glyph's top-left dot goes (in the glyph's own byte mapping on the laser).
DotPos laserGlyphOrigin(const SpecialRecord& record);
DotPos dotGlyphOrigin(const RasterParams& p, const SpecialRecord& record);

// ORs a laser glyph into the band at an origin.  An origin left of the raster
// (x < 0) places every dot where it belongs and drops those left of the row's
// first byte, so nothing is written outside the row.
void placeLaserGlyph(Band& band, const RasterParams& p, const LaserGlyph& glyph, DotPos origin);
// Sets a dot-matrix glyph's dots that fall inside the band's limits.
void placeDotGlyph(Band& band, const RasterParams& p, const DotGlyph& glyph, DotPos origin);

// The glyph set a record draws (its symbol or style byte).
int glyphSetOf(const SpecialRecord& record);

}  // namespace zib
