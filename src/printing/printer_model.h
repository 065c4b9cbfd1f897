// The three chart printers and their fixed numbers: square sizes in dots, band
// heights, strip widths, line widths of the dot-matrix carriages and the sizes of
// their band buffers.  Pure arithmetic on the settings' printer values.
#pragma once

#include <cstddef>

namespace zib {

enum class PrinterKind { Laser, NinePin, TwentyFourPin };

// The printer type's number in the settings file and in the printer-type list:
// 1 nine-pin, 2 twenty-four-pin, 3 LaserJet II.  Any other number prints as a
// nine-pin printer, as the dot-matrix driver serves every type but 3.
PrinterKind printerKindFromDriver(int printerDriver);
int printerDriverNumber(PrinterKind kind);

// The dot-matrix carriage, kept in the settings file as the paper width in
// inches: 8 normal, 13 wide (any other width prints as the normal carriage).
enum class Carriage { Normal, Wide };
Carriage carriageFromInches(int printWidth);
int carriageInches(Carriage carriage);

// Everything a print job fixes about its printer before the first band.
struct PrinterSetup {
    PrinterKind kind = PrinterKind::Laser;
    bool plotter = false;      // dot matrix: plotter density
    bool wideCarriage = false; // dot matrix: 13-inch carriage (printWidth 13)
};

constexpr int LASER_SQUARE = 40;
constexpr int LASER_BAND_ROWS = 200;     // raster rows of one band (5 squares)
constexpr int LASER_PAGE_ROWS = 70;      // squares down one page
constexpr int LASER_RASTER_LEFT = 32;    // dots from the printable page's left edge
constexpr int LASER_BAND_TOP = 80;       // dots from the top to band 0
constexpr int BAND_SQUARES = 5;          // rows of squares in one band

// Laser strip width: 60 squares when the printed width is 51 to 59 (so the chart
// still fits one strip), else 50.
int laserStripWidth(int printedWidth);
// Bytes of one laser raster row: 300 for 50-square strips, 401 for 60.
int laserRowBytes(int stripWidth);

// One row of the dot-matrix density table.
struct DotMatrixDensity {
    int pins = 9;              // 9 or 24
    bool plotter = false;
    int sw = 22, sh = 12;      // dots per square across and down
    int lineWidthNormal = 960; // dots the carriage prints across
    int lineWidthWide = 1632;
    int glyphKind = 1;         // region of the dot-matrix glyph file
    char mode[3] = {'L', 0, 0};// graphics command after ESC: "L" or "*" + number
    int modeLength = 1;
};
const DotMatrixDensity& dotMatrixDensity(PrinterKind kind, bool plotter);

// Squares per strip: (line width - 1) div sw, lowered to a multiple of 10.
int dotMatrixStripWidth(const DotMatrixDensity& d, bool wideCarriage);
// Byte rows of the band buffer: 8 for nine pins, 15 (a multiple of 3) for 24.
int dotMatrixByteRows(const DotMatrixDensity& d);
// Length of each byte row: 1440 bytes for the normal carriage, 2448 for the wide one.
int dotMatrixRowLength(bool wideCarriage);

// The square size, strip width and band-buffer size of a printer set-up.
struct PrinterGeometry {
    int sw = LASER_SQUARE, sh = LASER_SQUARE;
    int stripWidth = 50;
    std::size_t bufferBytes = 0;
};
PrinterGeometry printerGeometry(const PrinterSetup& setup, int printedWidth);

}  // namespace zib
