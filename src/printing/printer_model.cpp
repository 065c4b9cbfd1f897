// The printers' fixed numbers: densities, strip widths and band-buffer sizes.
#include "printing/printer_model.h"

#include <array>

namespace zib {

namespace {

// The four dot-matrix densities: dots per square, the carriage's line width in
// dots, the region of the glyph file and the graphics command.
const std::array<DotMatrixDensity, 4> DENSITIES = {{
    {9, false, 22, 12, 960, 1632, 1, {'L', 0, 0}, 1},     // ESC "L": 120 x 72 dpi
    {9, true, 24, 12, 1152, 1958, 1, {'*', 7, 0}, 2},     // ESC "*" 7: 144 x 72 dpi
    {24, false, 15, 22, 960, 1632, 2, {'*', 33, 0}, 2},   // ESC "*" 33: 120 x 180 dpi
    {24, true, 22, 22, 1440, 2448, 3, {'*', 39, 0}, 2},   // ESC "*" 39: 180 x 180 dpi
}};

}  // namespace

// Any number other than 2 or 3 falls back to the 9-pin printer.
PrinterKind printerKindFromDriver(int printerDriver) {
    if (printerDriver == 3) return PrinterKind::Laser;
    if (printerDriver == 2) return PrinterKind::TwentyFourPin;
    return PrinterKind::NinePin;
}

int printerDriverNumber(PrinterKind kind) {
    switch (kind) {
        case PrinterKind::NinePin: return 1;
        case PrinterKind::TwentyFourPin: return 2;
        case PrinterKind::Laser: return 3;
    }
    // Reached only by a value outside the enumeration, and agrees with the fallback of
    // printerKindFromDriver.
    return 1;
}

// Only 13 means the wide carriage; any other number is taken as normal.
Carriage carriageFromInches(int printWidth) { return printWidth == 13 ? Carriage::Wide : Carriage::Normal; }

int carriageInches(Carriage carriage) { return carriage == Carriage::Wide ? 13 : 8; }

// A chart a little over 50 squares is kept in one piece: 55 columns go into one strip of 60
// instead of strips of 50 and 5.
int laserStripWidth(int printedWidth) { return printedWidth >= 51 && printedWidth <= 59 ? 60 : 50; }

int laserRowBytes(int stripWidth) { return stripWidth == 60 ? 401 : 300; }

// The index relies on the table's order: 9-pin then 24-pin, each normal then plotter. The laser
// has no row and would get the 9-pin one, so callers test for it first.
const DotMatrixDensity& dotMatrixDensity(PrinterKind kind, bool plotter) {
    const std::size_t base = kind == PrinterKind::TwentyFourPin ? 2 : 0;
    return DENSITIES[base + (plotter ? 1 : 0)];
}

// One dot is set aside before dividing, and the result is cut to a multiple of 10. At 960 dots and
// 22 per square, 959 / 22 = 43 gives 40 columns.
int dotMatrixStripWidth(const DotMatrixDensity& d, bool wideCarriage) {
    const int width = wideCarriage ? d.lineWidthWide : d.lineWidthNormal;
    const int c = (width - 1) / d.sw;
    return c - c % 10;
}

// Five squares plus one dot for the closing line, in bytes of 8 dots. Squares of 12 dots give 61
// dots and 8 rows. A 24-pin column takes three bytes, so 111 dots give 14 rows, raised to 15.
int dotMatrixByteRows(const DotMatrixDensity& d) {
    const int dots = BAND_SQUARES * d.sh + 1;
    int rows = dots / 8 + 1;
    if (d.pins == 9) return dots % 8 == 0 ? rows - 1 : rows;
    while (rows % 3 != 0) ++rows;
    return rows;
}

// The longest line of any density in the table for that carriage, so every density fits.
int dotMatrixRowLength(bool wideCarriage) { return wideCarriage ? 2448 : 1440; }

PrinterGeometry printerGeometry(const PrinterSetup& setup, int printedWidth) {
    PrinterGeometry g;
    if (setup.kind == PrinterKind::Laser) {
        g.sw = g.sh = LASER_SQUARE;
        g.stripWidth = laserStripWidth(printedWidth);
        // Both factors are widened before the product is formed.
        g.bufferBytes = static_cast<std::size_t>(LASER_BAND_ROWS) * static_cast<std::size_t>(laserRowBytes(g.stripWidth));
        return g;
    }
    const DotMatrixDensity& d = dotMatrixDensity(setup.kind, setup.plotter);
    g.sw = d.sw;
    g.sh = d.sh;
    g.stripWidth = dotMatrixStripWidth(d, setup.wideCarriage);
    g.bufferBytes = static_cast<std::size_t>(dotMatrixByteRows(d)) *
                    static_cast<std::size_t>(dotMatrixRowLength(setup.wideCarriage));
    return g;
}

}  // namespace zib
