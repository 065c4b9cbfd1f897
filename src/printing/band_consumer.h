// The seam between the print job and what becomes of its bands.  The job cuts the
// chart into strips, pages and bands, draws each band into the one band buffer and
// hands it to a BandConsumer; the printer encoders (laser PCL, ESC/P dot matrix)
// are consumers that turn bands into printer bytes, and an image consumer (a
// preview, a PDF page) can be added beside them without touching the rasteriser
// or the job.
//
// Order of calls for one job:
//   for each printed strip:      beginStrip
//     for each printed page:     beginPage      (dot matrix: one page per strip)
//       for each band:           band           (laser: possibly a last band
//                                                holding only the bottom line)
//                                endPage
//                                endStrip
//   endJob                                       (not after a failure)
// A stop asked for by the user (Q) still ends the page and strip in progress and
// calls endJob; a failure (a non-zero result) ends the job at once: no further
// call follows.
#pragma once

#include <string>

#include "platform/dos/dos.h"
#include "printing/band.h"
#include "printing/printer_model.h"

namespace zib {

// A consumer's result: CONSUMER_OK when it went well, else the DOS error of the
// failed output, or CONSUMER_STOPPED (the program's own mark, not a DOS error)
// when the user stopped the job while the consumer was sending a band (its
// remaining rows or passes were not sent).
constexpr dos::Error CONSUMER_OK = dos::Error::None;
constexpr dos::Error CONSUMER_STOPPED = static_cast<dos::Error>(-1);
// Whether a consumer's result is a failed output.
constexpr bool isFailure(dos::Error result) { return result != CONSUMER_OK && result != CONSUMER_STOPPED; }

// Asked before every strip, page, band, record, raster row and print pass.
class StopCheck {
public:
    virtual ~StopCheck() = default;
    // True when the user asked to stop (a Q typed); reads the keyboard without waiting.
    virtual bool stopRequested() = 0;
};

// A StopCheck that never stops (previews, tests, benchmarks).
class NeverStop : public StopCheck {
public:
    bool stopRequested() override { return false; }
};

// The fixed numbers of the job, given once before the first strip.
struct JobInfo {
    PrinterSetup printer;
    int sw = 0, sh = 0;        // dots per square
    int stripWidth = 0;        // C, squares per full strip
    int stripCount = 0;
    int printedWidth = 0;      // TW, squares
    int printedHeight = 0;     // TH, squares
    int pagesPerStrip = 1;     // laser: pages of 70 rows; dot matrix: 1
    std::string graphName;
};

struct StripInfo {
    int strip = 0;      // 0-based; shown to the user from 1
    int columns = 0;    // squares in this strip
    bool last = false;  // the last strip this job prints
};

struct PageInfo {
    int strip = 0;
    int page = 0;       // 0-based; dot matrix: always 0
    int rows = 0;       // squares down this page (dot matrix: the whole strip)
    int bands = 0;      // bands drawn for the page, the laser's extra bottom band included
    bool last = false;  // the last page this job prints of the strip
};

struct BandInfo {
    int strip = 0;
    int page = 0;
    int index = 0;        // band k of the page (laser) or strip (dot matrix)
    int rowsBelowTop = 0; // squares of the page or strip from the band's top down
    // Laser only: the extra band after a page whose rows are a multiple of 5; it
    // holds the page's bottom grid line, and only its first 3 raster rows are sent.
    bool bottomLineOnly = false;
    int rasterRowsToSend = 0;  // laser: raster rows of the band to send (200, or 3)
    bool last = false;         // the last band of the page (laser) or strip (dot matrix)
};

class BandConsumer {
public:
    virtual ~BandConsumer() = default;
    virtual dos::Error beginJob(const JobInfo& job) = 0;
    virtual dos::Error beginStrip(const StripInfo& strip) = 0;
    virtual dos::Error beginPage(const PageInfo& page) = 0;
    // The band as drawn.  The consumer asks `stop` before each raster row or pass
    // it sends and returns CONSUMER_STOPPED when it said yes.
    virtual dos::Error band(const Band& band, const BandInfo& info, StopCheck& stop) = 0;
    // `title` is the graph's title line when this page (laser) or strip (dot
    // matrix) ends the chart's first strip, else empty.
    virtual dos::Error endPage(const PageInfo& page, const std::string& title) = 0;
    virtual dos::Error endStrip(const StripInfo& strip, const std::string& title) = 0;
    virtual dos::Error endJob() = 0;
};

}  // namespace zib
