// Fuzz target: any bytes as a printer glyph file, read both as the laser's
// ZIBFONT.DAT and as the dot-matrix ZIBDFONT.DAT.  A file that loads is printed
// with: a small chart holding a symbol of every glyph set, French knots and Picot
// stitches at each of their positions, on the edges of the strip and its bands, run
// through the real print job into the printer encoders for the laser and for a
// dot-matrix printer of each of the file's regions, the bytes going nowhere.  Every
// glyph set is also read back on its own, with the set numbers around the valid
// ones, and placed at origins beyond each edge of a band.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/model.h"
#include "printing/glyphs.h"
#include "printing/print_job.h"
#include "printing/printer_output.h"

namespace {

using namespace zib;

// Printer output that goes nowhere.
class NowhereChannel : public dos::OutputChannel {
public:
    dos::Error write(const std::uint8_t*, std::size_t) override { return dos::Error::None; }
    using OutputChannel::write;
    dos::Error close() override { return dos::Error::None; }
};

GridPoint gp(int col, int row, int position) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row),
                     static_cast<std::uint8_t>(position)};
}

// Symbols of sets 0..27 on rows 4 to 6 (across a band's lower edge), up to the
// chart's right edge; knots and Picots at each position, on its top row among
// others; and a line that spans the chart.
Blackboard glyphChart() {
    Blackboard b;
    b.lineLimit = 4;
    b.specialLimit = 200;
    allocateBoard(b);
    setGraphName(b, "GLYPHS");
    for (int set = 0; set < GLYPH_SETS; ++set) appendSpecial(b, makeSymbol(set % 24, 4 + set % 3, set));
    for (int position = 1; position <= 9; ++position) {
        SpecialRecord knot = makeStitchRecord(KIND_FRENCH_KNOT, 1, gp(position, 9, position), gp(position, 9, position), 15);
        appendSpecial(b, knot);
        SpecialRecord picot = makeStitchRecord(KIND_PICOT, 1, gp(position + 10, 0, position), gp(position + 10, 0, position), 27);
        appendSpecial(b, picot);
    }
    appendLine(b, LineRecord{gp(0, 0, 5), gp(23, 9, 5), 0});
    recomputeExtent(b, 18, 18);
    return b;
}

void printWith(const Blackboard& board, const PrinterSetup& printer, const GlyphFile& glyphs) {
    NowhereChannel out;
    NeverStop never;
    if (printer.kind == PrinterKind::Laser) {
        LaserEncoder encoder(out);
        runPrintJob(board, printer, 4, PrintSelection{}, glyphs, encoder, never);
    } else {
        DotMatrixEncoder encoder(out);
        runPrintJob(board, printer, 4, PrintSelection{}, glyphs, encoder, never);
    }
}

void placeEverywhere(const GlyphFile& glyphs, const PrinterSetup& printer) {
    const RasterParams p = rasterParams(printer, 20);
    Band band = printer.kind == PrinterKind::Laser ? Band::laser(laserRowBytes(20))
                                                   : Band::dotMatrix(dotMatrixByteRows(dotMatrixDensity(printer.kind, printer.plotter)),
                                                                     dotMatrixRowLength(false));
    const DotPos origins[] = {{0, 0}, {-49, -49}, {-7, 3}, {p.xLimit - 3, p.yLimit - 3}, {p.xLimit, p.yLimit}, {-200, 20}};
    for (int set = -1; set <= GLYPH_SETS; ++set) {
        if (printer.kind == PrinterKind::Laser) {
            LaserGlyph g;
            if (!glyphs.laserGlyph(set, g)) continue;
            for (const DotPos& o : origins) placeLaserGlyph(band, p, g, o);
        } else {
            for (int kind = 0; kind <= 4; ++kind) {
                DotGlyph g;
                if (!glyphs.dotGlyph(kind, set, g)) continue;
                for (const DotPos& o : origins) placeDotGlyph(band, p, g, o);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Blackboard chart = glyphChart();
    const std::vector<std::uint8_t> bytes(data, data + size);
    GlyphFile laser;
    if (laser.loadBytes(bytes, LASER_GLYPH_FILE_BYTES) == dos::Error::None) {
        placeEverywhere(laser, {PrinterKind::Laser, false, false});
        printWith(chart, {PrinterKind::Laser, false, false}, laser);
    }
    GlyphFile dot;
    if (dot.loadBytes(bytes, DOT_GLYPH_FILE_BYTES) == dos::Error::None) {
        // One printer for each of the file's three regions.
        const PrinterSetup printers[] = {{PrinterKind::NinePin, false, false},
                                         {PrinterKind::TwentyFourPin, false, false},
                                         {PrinterKind::TwentyFourPin, true, false}};
        for (const PrinterSetup& printer : printers) {
            placeEverywhere(dot, printer);
            printWith(chart, printer, dot);
        }
    }
    return 0;
}
