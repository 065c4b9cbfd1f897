// The test chart and the helpers the printing tests share.
#include "printing/print_support.h"

#include <filesystem>

#include "printing/printer_output.h"

namespace printtest {

using namespace zib;

// Places the elements relative to (100, 50), so that together they span columns 100 to 113 and
// rows 50 to 58. The printed bytes are compared with kept files, so moving, adding or restyling an
// element changes what those files must hold. The third number of gp is one of nine places in a
// square, counted across and then down: 1 is top left, 5 the centre, 9 bottom right.
Blackboard testChart() {
    Blackboard b = emptyBoard("PRINTME");
    // Board squares from (100, 50): lines of styles 0 (solid thin), 4 (dashed
    // medium), 8 (dashed thick), 19 (dotted) and 26 (the last pattern).
    const int c = 100, r = 50;
    appendLine(b, LineRecord{gp(c, r, 5), gp(c + 5, r, 5), 0});
    appendLine(b, LineRecord{gp(c, r + 2, 4), gp(c + 4, r + 2, 6), 4});
    appendLine(b, LineRecord{gp(c + 1, r + 3, 1), gp(c + 4, r + 6, 9), 8});
    appendLine(b, LineRecord{gp(c + 6, r + 1, 2), gp(c + 6, r + 7, 8), 19});
    appendLine(b, LineRecord{gp(c + 7, r + 7, 7), gp(c + 13, r + 5, 3), 26});
    // Two stitch pairs across three squares of one row, and a stitch.
    appendSpecial(b, makeStitchRecord(KIND_STITCH_PAIR, 1, gp(c + 8, r + 2, 6), gp(c + 10, r + 2, 4), 0));
    // Same end points as the first pair, but pair index 2 draws a wider oval around it: on the
    // laser 61 dots from the axis instead of 20.
    appendSpecial(b, makeStitchRecord(KIND_STITCH_PAIR, 2, gp(c + 8, r + 2, 6), gp(c + 10, r + 2, 4), 1));
    appendSpecial(b, makeStitchRecord(KIND_STITCH, 1, gp(c + 1, r + 7, 5), gp(c + 3, r + 8, 5), 2));
    // A knot has no length, so both of its end points are the same.
    appendSpecial(b, makeStitchRecord(KIND_FRENCH_KNOT, 1, gp(c + 12, r + 1, 5), gp(c + 12, r + 1, 5),
                                      FRENCH_KNOT_GLYPH));
    appendSpecial(b, makeStitchRecord(KIND_PICOT, 1, gp(c + 11, r + 6, 2), gp(c + 11, r + 6, 2), PICOT_GLYPH));
    appendSpecial(b, makeStitchRecord(KIND_PICOT, 1, gp(c, r + 4, 4), gp(c, r + 4, 4), PICOT_GLYPH));
    appendSpecial(b, makeSymbol(c + 2, r + 1, 0));
    appendSpecial(b, makeSymbol(c + 9, r + 5, 3));
    // This symbol in column 113, row 58 fixes the far corner of the extent.
    appendSpecial(b, makeSymbol(c + 13, r + 8, 15));
    // The grid line below row r + 3 is deleted from column c + 7 to c + 10.
    appendSpecial(b, makeDeletedGridLine(gp(c + 7, r + 4, 9), gp(c + 10, r + 4, 9)));
    recomputeExtent(b, 18, 18);
    return b;
}

Blackboard blankBandChart(bool keepTopLine) {
    Blackboard b = emptyBoard(keepTopLine ? "TOPLINE" : "BLANK");
    // Board square (10, 10) is printed square (0, 0).
    const int c = 10, r = 10, width = 130, height = 15;
    // The two lines lie in printed rows 0 and 14, so they set the extent and leave the middle
    // band, rows 5 to 9, without a line.
    appendLine(b, LineRecord{gp(c, r, 5), gp(c + width - 1, r, 5), 0});
    appendLine(b, LineRecord{gp(c, r + height - 1, 5), gp(c + width - 1, r + height - 1, 5), 0});
    // A record names the grid line along the top of its row, so starting at 6 keeps the line at
    // the top of the middle band.
    for (int row = keepTopLine ? 6 : 5; row <= 9; ++row)
        appendSpecial(b, makeDeletedGridLine(gp(c + BLANK_BAND_LEFT, r + row, 9), gp(c + BLANK_BAND_RIGHT, r + row, 9)));
    // These 81 records and the five above stay below the 200 specials emptyBoard allows.
    for (int col = BLANK_BAND_LEFT; col <= BLANK_BAND_RIGHT; ++col)
        appendSpecial(b, makeDeletedGridLine(gp(c + col, r + 5, 9), gp(c + col, r + 10, 9)));
    recomputeExtent(b, 18, 18);
    return b;
}

GlyphFile runtimeGlyphs(bool laser) {
    GlyphFile f;
    const std::filesystem::path dir(ZIB_RUNTIME_DIR);
    // The file name and its expected size must be picked by the same flag.
    f.load(dir / (laser ? LASER_GLYPH_FILE : DOT_GLYPH_FILE), laser ? LASER_GLYPH_FILE_BYTES : DOT_GLYPH_FILE_BYTES);
    return f;
}

// The printer kind picks both the glyph file and the encoder, which have to agree. The stop check
// never says yes, so the job runs to its end.
std::vector<std::uint8_t> printBytes(const Blackboard& board, const PrinterSetup& setup, int doubledBorder,
                                     const PrintSelection& selection) {
    MemoryChannel channel;
    NeverStop never;
    const GlyphFile glyphs = runtimeGlyphs(setup.kind == PrinterKind::Laser);
    if (setup.kind == PrinterKind::Laser) {
        LaserEncoder e(channel);
        runPrintJob(board, setup, doubledBorder, selection, glyphs, e, never);
    } else {
        DotMatrixEncoder e(channel);
        runPrintJob(board, setup, doubledBorder, selection, glyphs, e, never);
    }
    return channel.bytes;
}

}  // namespace printtest
