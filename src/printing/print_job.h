// The print job without its conversation: the geometry of strips, pages and bands
// (border, offsets), the drawing of every band into the one band buffer, the stop
// checks, and the hand-over of each band to a BandConsumer (the printer encoders,
// or an image consumer).  It never shows anything and never reads the keyboard
// itself: the StopCheck does.
#pragma once

#include <string>

#include "model/model.h"
#include "printing/band.h"
#include "printing/band_consumer.h"
#include "printing/glyphs.h"
#include "printing/printer_model.h"
#include "printing/rasteriser.h"

namespace zib {

// The doubled border D for the number typed: twice the number, rounded to the
// nearest integer with halves to the even neighbour.  Empty text counts as 0; text
// that is not a number counts as 0 too.
int doubledBorderFromText(const std::string& typed);

// Job geometry in squares (strips, pages, offsets) for a board whose extent is set.
struct JobGeometry {
    int extentTop = 0, extentLeft = 0;
    int graphWidth = 0;     // W
    int graphHeight = 0;    // H
    int doubledBorder = 0;  // D
    int border = 0;         // b = D div 2
    int printedWidth = 0;   // TW = W + D
    int printedHeight = 0;  // TH = H + D
    int stripWidth = 0;     // C
    bool laser = true;
    int sw = LASER_SQUARE, sh = LASER_SQUARE;

    int stripCount() const;
    int stripColumns(int strip) const;
    // Laser pages of 70 rows per strip; the dot matrix prints a strip as one page.
    int pageCount() const;
    int pageRows(int page) const;
    // Bands of a page: 5 rows each, plus the laser's extra bottom band.
    int drawnBands(int page) const;
    int columnOffset(int strip) const;
    int rowOffset(int page, int band) const;
};
JobGeometry jobGeometry(const Blackboard& board, const PrinterSetup& printer, int doubledBorder);

// What to print: 0 for all strips (pages), else a 1-based strip (page) number.
struct PrintSelection {
    int strip = 0;
    int page = 0;  // laser only, within the chosen strip
};

// The free-memory check: true when the memory left for large buffers exceeds the
// bytes needed plus a 2048-byte allowance.
bool enoughMemoryFor(long freeBytes, long neededBytes);

enum class JobEnd { Completed, Stopped, Failed };
struct JobResult {
    JobEnd end = JobEnd::Completed;
    dos::Error error = dos::Error::None;  // when Failed
};

// The title line printed at the end of the chart's first strip.
std::string printTitle(const std::string& graphName);

// Runs the job over the board (its extent recomputed by the caller): one band
// buffer, every strip, page and band in order, each band drawn and handed to the
// consumer.  `glyphs` is the driver's glyph file, already read.
JobResult runPrintJob(const Blackboard& board, const PrinterSetup& printer, int doubledBorder,
                      const PrintSelection& selection, const GlyphFile& glyphs, BandConsumer& consumer,
                      StopCheck& stop);

// Draws band `k` of page `page` of strip `strip` into `band` (cleared first): grid,
// lines, special records.  False when `stop` asked to stop part-way (the band is
// then not to be sent).  Exposed for the image consumers and the tests.
bool drawBand(Band& band, const Blackboard& board, const JobGeometry& g, const PrinterSetup& printer, int strip,
              int page, int k, const GlyphFile& glyphs, StopCheck& stop);

}  // namespace zib
