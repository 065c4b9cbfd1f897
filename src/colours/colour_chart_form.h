// The colour chart's content: which line styles and symbols a graph uses, the
// colour text and numbers of its entries, the slots of the printed form, and the
// sample or glyph each printed entry shows, drawn with the chart printing's line
// and glyph operations.  A printed chart is handed, entry by entry, to a
// ColourChartConsumer: the printer encoders, or a picture for a PDF.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"
#include "printing/band.h"
#include "printing/glyphs.h"
#include "printing/printer_model.h"
#include "printing/rasteriser.h"

namespace zib {

constexpr int COLOUR_CHART_ENTRIES = 27;  // line styles, and symbols, 0 to 26

// The line styles and symbols a graph uses.  Lines, stitch pairs and stitches
// use their style; a French knot uses symbol 15, whose glyph it shares (its style
// byte); a symbol its number; Picot stitches and deleted grid lines nothing.
struct UsedEntries {
    std::array<bool, COLOUR_CHART_ENTRIES> styles{};
    std::array<bool, COLOUR_CHART_ENTRIES> symbols{};
};
UsedEntries usedEntries(const Blackboard& board);

// The colour of an assignment (a style's or symbol's colour index): its name,
// or "no color assigned" when there is none.  An index that names no colour of
// the table (a file can bring one) counts as none.
std::string colourChartText(const ColourTable& table, int assignment);

// Entry n (0 to 26) as the user counts it (n + 1), in the three forms' formats:
// screen " 12 " (a blank, two digits right-aligned, a blank), laser "12", dot
// matrix "12 ".
std::string screenEntryNumber(int n);
std::string laserEntryNumber(int n);
std::string dotMatrixEntryNumber(int n);

// One entry of the printed chart.
struct ColourChartEntry {
    bool symbol = false;
    int number = 0;      // the style or symbol, 0 to 26
    int slot = 0;        // laser: 50 dots of height each, from the top
    std::string colour;  // the colour text
};
// The used line styles in increasing order, then the used symbols; the k-th
// style takes slot k + 2, the k-th symbol slot U + k + 2 (U styles used).
std::vector<ColourChartEntry> colourChartEntries(const Blackboard& board);

// The laser form's canvas: 50 rows of 300 bytes, bit 7 the leftmost dot.
constexpr int LASER_CHART_ROWS = 50;
constexpr int LASER_CHART_ROW_BYTES = 300;
// Rows sent of an entry: the sample's 10, or the glyph's 40.
constexpr int LASER_SAMPLE_ROWS = 10;
constexpr int LASER_GLYPH_SENT_ROWS = 40;

// The dot-matrix form of a printer: pins, the square size of the sample and the
// glyph origin, the glyph kind and the graphics command (ESC and its bytes,
// without the column count).
struct DotChartForm {
    int pins = 9;
    int sw = 24, sh = 12;
    int glyphKind = 1;
    std::vector<std::uint8_t> command;
};
DotChartForm dotChartForm(const PrinterSetup& printer);
// The canvas: 10 byte rows of 1440 bytes, whatever the carriage; 180 dot columns
// of it are sent per entry.
constexpr int DOT_CHART_BYTE_ROWS = 10;
constexpr int DOT_CHART_ROW_LENGTH = 1440;
constexpr int DOT_CHART_COLUMNS = 180;

// A cleared canvas of the printer's form.
Band colourChartCanvas(const PrinterSetup& printer);
// Draws an entry's sample line or glyph into its cleared canvas.  False when the
// glyph set cannot be read from the glyph file (the canvas is left blank).
bool drawColourChartEntry(Band& canvas, const PrinterSetup& printer, const ColourChartEntry& entry,
                          const GlyphFile& glyphs);

class ColourChartConsumer {
public:
    virtual ~ColourChartConsumer() = default;
    // Each returns the DOS error of a failed write (the chart then ends at once:
    // no further call).
    virtual dos::Error begin(const std::string& graphName) = 0;
    virtual dos::Error entry(const ColourChartEntry& entry, const Band& canvas) = 0;
    virtual dos::Error end() = 0;
};

// The printed chart of the board for a printer: its entries in order, each drawn
// and handed over.  The first DOS error a consumer returned.
dos::Error printColourChart(const Blackboard& board, const PrinterSetup& printer, const GlyphFile& glyphs,
                     ColourChartConsumer& out);

}  // namespace zib
