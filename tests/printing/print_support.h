// Shared pieces of the printing tests: an in-memory output channel (that can be
// told to fail), bands of each printer, a scripted stop check, and the test chart
// whose printer bytes are kept as golden files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/dos/dos.h"
#include "printing/band.h"
#include "printing/band_consumer.h"
#include "printing/glyphs.h"
#include "printing/print_job.h"
#include "printing/rasteriser.h"

namespace printtest {

// Collects what is written; from the `failAt`-th write on (counting from 0) every
// write fails with `error`.
class MemoryChannel : public dos::OutputChannel {
public:
    dos::Error write(const std::uint8_t* data, std::size_t size) override {
        if (failAt >= 0 && writes >= failAt) return error;
        ++writes;
        bytes.insert(bytes.end(), data, data + size);
        return dos::Error::None;
    }
    dos::Error close() override { return dos::Error::None; }
    using dos::OutputChannel::write;

    std::vector<std::uint8_t> bytes;
    int writes = 0;
    int failAt = -1;
    dos::Error error = dos::Error::DiskFull;
};

// Says yes at the `at`-th question (counting from 1), and counts the questions.
class StopAt : public zib::StopCheck {
public:
    explicit StopAt(long at) : at_(at) {}
    bool stopRequested() override { return ++asked == at_; }
    long asked = 0;

private:
    long at_;
};

inline zib::PrinterSetup laserSetup() { return {zib::PrinterKind::Laser, false, false}; }
inline zib::PrinterSetup dotSetup(zib::PrinterKind kind, bool plotter, bool wide = false) {
    return {kind, plotter, wide};
}

// A band for a printer with `columns` squares per strip, and its raster parameters.
inline zib::Band bandFor(const zib::PrinterSetup& setup, int stripWidth) {
    using namespace zib;
    if (setup.kind == PrinterKind::Laser) return Band::laser(laserRowBytes(stripWidth));
    const DotMatrixDensity& d = dotMatrixDensity(setup.kind, setup.plotter);
    return Band::dotMatrix(dotMatrixByteRows(d), dotMatrixRowLength(setup.wideCarriage));
}

inline zib::GridPoint gp(int col, int row, int position) {
    return zib::GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row),
                          static_cast<std::uint8_t>(position)};
}

// A board with room for the elements the tests give it.
inline zib::Blackboard emptyBoard(const std::string& name = "TEST") {
    zib::Blackboard b;
    b.lineLimit = 200;
    b.specialLimit = 200;
    zib::allocateBoard(b);
    zib::setGraphName(b, name);
    return b;
}

// The chart whose printer bytes are kept under tests/fixtures/print: a grid of 14 by
// 9 squares with lines in several styles and thicknesses, a group of two stitch
// pairs, a stitch, a French knot, Picot stitches on two sides, symbols and a
// deleted grid run.  Its extent is that of the VGA screen's square size.
zib::Blackboard testChart();

// A chart of 130 x 15 squares (three bands) with a solid line along the middle of
// its first row and one along its last row, in which every grid line of the middle
// band between printed columns 40 and 120 is deleted: the horizontal lines of
// printed rows 5 to 9 (rows 6 to 9 when `keepTopLine`) and the vertical lines from
// row 5 to row 10.  Printed without a border, a dot-matrix strip that lies within
// those columns (9 pins: strips 2 and 3; 24 pins, normal carriage: strip 2) then
// has a middle band that is empty, or holds only its top grid line.
constexpr int BLANK_BAND_LEFT = 40, BLANK_BAND_RIGHT = 120;
zib::Blackboard blankBandChart(bool keepTopLine);

// The printer glyph files as the build made them.
zib::GlyphFile runtimeGlyphs(bool laser);

// The bytes a job writes for a board.
std::vector<std::uint8_t> printBytes(const zib::Blackboard& board, const zib::PrinterSetup& setup, int doubledBorder,
                                     const zib::PrintSelection& selection = {});

}  // namespace printtest
