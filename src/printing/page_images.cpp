// Bands laid onto page pictures as the printers lay them onto paper.
#include "printing/page_images.h"

#include <algorithm>
#include <cmath>

#include "model/text.h"
#include "printing/printer_output.h"

namespace zib {

dos::Error PageSinks::page(const PageImage& image, const PageLabel& label) {
    for (PageSink* s : sinks_)
        if (const dos::Error e = s->page(image, label); e != dos::Error::None) return e;
    return dos::Error::None;
}

dos::Error PageSinks::finish() {
    for (PageSink* s : sinks_)
        if (const dos::Error e = s->finish(); e != dos::Error::None) return e;
    return dos::Error::None;
}

int laserPageWidth(int stripWidth) {
    // Chart dots reach raster byte 5 x columns + 1 and a glyph placed at the
    // strip's right edge seven bytes past its first, so no dot lies beyond
    // byte 5 x columns + 7, however long the raster rows are.
    const int bytes = std::min(laserRowBytes(stripWidth), 5 * stripWidth + 8);
    return LASER_RASTER_LEFT + 8 * bytes;
}

dos::Error PageImageConsumer::beginJob(const JobInfo& job) {
    job_ = job;
    laser_ = job.printer.kind == PrinterKind::Laser;
    resolution_ = printerResolution(job.printer);
    font_ = printerFont(job.printer);
    if (!laser_) {
        const DotMatrixDensity& d = dotMatrixDensity(job.printer.kind, job.printer.plotter);
        pins_ = d.pins;
        passLength_ = job.stripWidth * d.sw;
    }
    return CONSUMER_OK;
}

dos::Error PageImageConsumer::beginStrip(const StripInfo& strip) {
    if (laser_) return CONSUMER_OK;
    // Continuous paper: the header at the top of the strip, then two line feeds
    // to the first pass.
    page_.reset(wholePointDots(passLength_, resolution_.x), 2 * font_.lineHeight, resolution_);
    // The strip's rows as the job's geometry gives them: the header, the bands,
    // the last band's buffer below them and the title line.
    const DotMatrixDensity& d = dotMatrixDensity(job_.printer.kind, job_.printer.plotter);
    const int bands = (job_.printedHeight - 1) / BAND_SQUARES + 1;
    page_.reserveRows(wholePointDots(4 * font_.lineHeight + (bands - 1) * BAND_SQUARES * d.sh +
                                         8 * dotMatrixByteRows(d) + static_cast<int>(std::ceil(font_.emY)),
                                     resolution_.y));
    paperRow_ = 0;
    dotMatrixText("Strip:" + numberText(strip.strip + 1));
    paperRow_ += 2 * font_.lineHeight;
    return CONSUMER_OK;
}

dos::Error PageImageConsumer::beginPage(const PageInfo& page) {
    if (!laser_) return CONSUMER_OK;
    page_.reset(wholePointDots(laserPageWidth(job_.stripWidth), resolution_.x),
                wholePointDots(LASER_PAGE_HEIGHT, resolution_.y), resolution_);
    drawPrinterText(page_, font_, 0, LASER_FIRST_BASELINE,
                    "Strip:" + numberText(page.strip + 1) + " Page:" + numberText(page.page + 1));
    return CONSUMER_OK;
}

dos::Error PageImageConsumer::band(const Band& band, const BandInfo& info, StopCheck& stop) {
    return laser_ ? laserBand(band, info, stop) : dotMatrixBand(band, info, stop);
}

dos::Error PageImageConsumer::laserBand(const Band& band, const BandInfo& info, StopCheck& stop) {
    const int firstByte = LASER_RASTER_LEFT / 8;
    const int bytes = std::min(band.rowBytes(), page_.stride() - firstByte);
    const int rows = std::min(info.rasterRowsToSend, band.rows());
    for (int r = 0; r < rows; ++r) {
        if (stop.stopRequested()) return CONSUMER_STOPPED;
        if (band.rowIsBlank(r)) continue;
        const int y = LASER_BAND_ROWS * info.index + LASER_BAND_TOP + r;
        const std::uint8_t* row = band.row(r);
        for (int b = 0; b < bytes; ++b)
            if (row[b] != 0) page_.orByte(y, firstByte + b, row[b]);
    }
    return CONSUMER_OK;
}

dos::Error PageImageConsumer::dotMatrixBand(const Band& band, const BandInfo& info, StopCheck& stop) {
    // The passes and feeds of the dot-matrix encoder: a pass of one byte row (9
    // pins) or three (24 pins) prints at the head's row and moves the paper one
    // line (24/216 or 24/180 inch: 8 or 24 dot rows), the band's last pass moves
    // it what is left of the band's 5 x sh rows.  Where nothing more is set in a
    // band no further pass is printed; the paper still moves what is left of the
    // band, except after the strip's last band.
    const int rows = band.rows();
    const int step = pins_ == 9 ? 1 : 3;
    const int passRows = 8 * step;
    const int length = std::min(passLength_, band.rowBytes());
    auto blankFrom = [&](int first, int last) {
        for (int j = first; j <= last && j < rows; ++j)
            if (!band.rowIsBlank(j, length)) return false;
        return true;
    };
    int fed = 0;
    for (int j = 0; j < rows; j += step) {
        if (stop.stopRequested()) return CONSUMER_STOPPED;
        if (blankFrom(j, rows - 1)) {
            if (!info.last) paperRow_ += BAND_SQUARES * job_.sh - fed;
            break;
        }
        const bool lastPass = j + step > rows - 1;
        if (!blankFrom(j, j + step - 1)) {
            page_.growTo(paperRow_ + passRows);
            for (int i = 0; i < step && j + i < rows; ++i) {
                const std::uint8_t* row = band.row(j + i);
                for (int x = 0; x < length; ++x) {
                    if (row[x] == 0) continue;
                    for (int bit = 0; bit < 8; ++bit)
                        if ((row[x] & (0x80u >> bit)) != 0) page_.set(x, paperRow_ + 8 * i + bit);
                }
            }
        }
        const int feed = lastPass ? BAND_SQUARES * job_.sh - fed : passRows;
        paperRow_ += feed;
        fed += feed;
    }
    return CONSUMER_OK;
}

void PageImageConsumer::dotMatrixText(const std::string& text) {
    page_.growTo(paperRow_ + static_cast<int>(std::ceil(font_.emY)));
    drawPrinterText(page_, font_, 0, paperRow_ + font_.ascent, text);
}

dos::Error PageImageConsumer::endPage(const PageInfo& page, const std::string& title) {
    if (!laser_) return CONSUMER_OK;
    if (!title.empty()) {
        // The cursor is put at (116, y); a line feed and a carriage return then
        // take it one line down to the left margin.
        const int y = (page.rows + 1) * LASER_SQUARE + 85;
        drawPrinterText(page_, font_, 0, y + LASER_LINE_FEED, title);
    }
    ++pages_;
    return sink_.page(page_, PageLabel{page.strip, page.page, true});
}

dos::Error PageImageConsumer::endStrip(const StripInfo& strip, const std::string& title) {
    if (laser_) return CONSUMER_OK;
    if (!title.empty()) {
        // Line feed, carriage return, the title, carriage return and line feed.
        paperRow_ += font_.lineHeight;
        dotMatrixText(title);
        paperRow_ += font_.lineHeight;
    }
    page_.growTo(wholePointDots(std::max(paperRow_, page_.height()), resolution_.y));
    ++pages_;
    return sink_.page(page_, PageLabel{strip.strip, 0, false});
}

dos::Error PageImageConsumer::endJob() { return sink_.finish(); }

}  // namespace zib
