// What the colour chart lists and how each printed entry is drawn.
#include "colours/colour_chart_form.h"

namespace zib {

namespace {

// Numbers outside 0 to 26 are dropped here, since they come straight from board records and would
// otherwise index past the array.
void mark(std::array<bool, COLOUR_CHART_ENTRIES>& flags, int n) {
    if (n >= 0 && n < COLOUR_CHART_ENTRIES) flags[static_cast<std::size_t>(n)] = true;
}

// Takes the 0-based number and counts from one: 8 gives " 9", 26 gives "27".
std::string twoDigits(int n) {
    const std::string digits = std::to_string(n + 1);
    return digits.size() < 2 ? " " + digits : digits;
}

}  // namespace

// Both loops stop at the last used index, which is inclusive, or at the end of the vector,
// whichever comes first; a last index of -1 visits nothing.
UsedEntries usedEntries(const Blackboard& board) {
    UsedEntries used;
    for (int i = 0; i <= board.lastLine && i < static_cast<int>(board.lines.size()); ++i)
        mark(used.styles, board.lines[static_cast<std::size_t>(i)].style);
    for (int i = 0; i <= board.lastSpecial && i < static_cast<int>(board.specials.size()); ++i) {
        const SpecialRecord& r = board.specials[static_cast<std::size_t>(i)];
        switch (r.kind) {
            case KIND_STITCH_PAIR:
            case KIND_STITCH: mark(used.styles, r.style); break;
            case KIND_FRENCH_KNOT: mark(used.symbols, r.style); break;
            case KIND_SYMBOL: mark(used.symbols, r.symbol()); break;
            default: break;
        }
    }
    return used;
}

std::string colourChartText(const ColourTable& table, int assignment) {
    // The negative test must come before the cast to an unsigned index. The table size is tested
    // apart from lastColour, so a lastColour too large for the array cannot lead to a read beyond
    // it.
    if (assignment < 0 || assignment > table.lastColour || assignment >= COLOUR_TABLE_SIZE) return "no color assigned";
    return table.colourName[static_cast<std::size_t>(assignment)];
}

std::string screenEntryNumber(int n) { return " " + twoDigits(n) + " "; }
std::string laserEntryNumber(int n) { return twoDigits(n); }
std::string dotMatrixEntryNumber(int n) { return twoDigits(n) + " "; }

std::vector<ColourChartEntry> colourChartEntries(const Blackboard& board) {
    const UsedEntries used = usedEntries(board);
    const ColourTable& t = board.colours;
    std::vector<ColourChartEntry> entries;
    // One counter runs through both loops, so symbols follow the styles without a gap: styles 0
    // and 4 and symbol 3 take slots 2, 3 and 4. On the laser form slot 2 begins 100 dots down,
    // which leaves the title its room.
    int slot = 2;
    for (int n = 0; n < COLOUR_CHART_ENTRIES; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (used.styles[i]) entries.push_back({false, n, slot++, colourChartText(t, t.styleColour[i])});
    }
    for (int n = 0; n < COLOUR_CHART_ENTRIES; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (used.symbols[i]) entries.push_back({true, n, slot++, colourChartText(t, t.symbolColour[i])});
    }
    return entries;
}

DotChartForm dotChartForm(const PrinterSetup& printer) {
    DotChartForm f;
    const DotMatrixDensity& d = dotMatrixDensity(printer.kind, printer.plotter);
    f.pins = d.pins;
    // Nine pins draw the samples with 24-dot squares at both densities.
    f.sw = d.pins == 9 ? 24 : d.sw;
    f.sh = d.sh;
    f.glyphKind = d.glyphKind;
    // 27 is ESC; the encoder sends these bytes first and then the column count, low byte before
    // high.
    f.command.push_back(27);
    for (int i = 0; i < d.modeLength; ++i) f.command.push_back(static_cast<std::uint8_t>(d.mode[i]));
    return f;
}

Band colourChartCanvas(const PrinterSetup& printer) {
    if (printer.kind == PrinterKind::Laser)
        return Band(BandLayout::RasterRows, LASER_CHART_ROWS, LASER_CHART_ROW_BYTES);
    return Band::dotMatrix(DOT_CHART_BYTE_ROWS, DOT_CHART_ROW_LENGTH);
}

// Clearing first lets one canvas serve entry after entry, and it is also why a failed glyph read
// leaves a blank canvas.
bool drawColourChartEntry(Band& canvas, const PrinterSetup& printer, const ColourChartEntry& entry,
                          const GlyphFile& glyphs) {
    canvas.clear();
    RasterParams p;
    p.printer = printer.kind;
    p.plotter = printer.plotter;
    if (printer.kind == PrinterKind::Laser) {
        // The sample runs from dot (0, 5) to dot (300, 5), the far end not set;
        // the glyph's top-left corner is the canvas's, byte for byte.
        p.sw = p.sh = LASER_SQUARE;
        // 8 x 299 - 1 = 2391, so the limit lies one whole byte short of the 2400-dot row.
        p.xLimit = 8 * (LASER_CHART_ROW_BYTES - 1) - 1;
        p.yLimit = LASER_CHART_ROWS - 1;
        if (!entry.symbol) {
            drawDotLine(canvas, p, DotLine{{0, 5}, {300, 5}, entry.number}, false);
            return true;
        }
        LaserGlyph glyph;
        if (!glyphs.laserGlyph(entry.number, glyph)) return false;
        placeLaserGlyph(canvas, p, glyph, {0, 0});
        return true;
    }
    // Dot matrix: the sample from position 2 of square (0, 0) to position 2 of
    // square (16, 0), the glyph with its origin one square in; the x limit of a
    // 50-square strip.
    const DotChartForm f = dotChartForm(printer);
    p.sw = f.sw;
    p.sh = f.sh;
    p.xLimit = 50 * f.sw;
    p.yLimit = BAND_SQUARES * f.sh + 1;
    if (!entry.symbol) {
        // With nine pins the sample spans 16 x 24 = 384 dots, more than the 180 columns sent, so
        // it runs on past the right edge of the printed strip.
        const GridPoint from{0, 0, 2}, to{16, 0, 2};
        drawLine(canvas, p, LineRecord{from, to, static_cast<std::uint8_t>(entry.number)});
        return true;
    }
    DotGlyph glyph;
    if (!glyphs.dotGlyph(f.glyphKind, entry.number, glyph)) return false;
    placeDotGlyph(canvas, p, glyph, {f.sw, 0});
    return true;
}

// The consumer gets begin, the entries, then end, even when the graph uses nothing. The result of
// drawing is not tested: an entry whose glyph cannot be read is still handed over, with its number
// and colour text beside a blank canvas.
dos::Error printColourChart(const Blackboard& board, const PrinterSetup& printer, const GlyphFile& glyphs,
                     ColourChartConsumer& out) {
    if (const dos::Error e = out.begin(board.graphName); e != dos::Error::None) return e;
    // The canvas is reused, so a consumer must take what it needs from it before its entry call
    // returns.
    Band canvas = colourChartCanvas(printer);
    for (const ColourChartEntry& entry : colourChartEntries(board)) {
        drawColourChartEntry(canvas, printer, entry, glyphs);
        if (const dos::Error e = out.entry(entry, canvas); e != dos::Error::None) return e;
    }
    return out.end();
}

}  // namespace zib
