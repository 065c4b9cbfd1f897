// The print job's pages as pictures: a BandConsumer that lays every band it is
// given onto its page (laser) or strip (dot matrix) where the printer would put
// it, with the printer's own text, and hands each finished page to a PageSink
// (PNG files, a PDF document).  It sends exactly what the printer encoders send:
// the same raster rows and passes, the same paper feeds.
#pragma once

#include <string>
#include <vector>

#include "printing/band_consumer.h"
#include "printing/page_image.h"
#include "printing/printer_text.h"

namespace zib {

// Which page of the job a picture shows.
struct PageLabel {
    int strip = 0;       // 0-based
    int page = 0;        // 0-based; a dot-matrix strip is one page
    bool laser = true;   // the laser cuts strips into pages
};

// Where finished pages go.  Results are the DOS error of a failed write, or
// none.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual dos::Error page(const PageImage& image, const PageLabel& label) = 0;
    // After the last page of the job.
    virtual dos::Error finish() = 0;
};

// Hands every page to several sinks in turn; the first failure ends it.
class PageSinks : public PageSink {
public:
    void add(PageSink& sink) { sinks_.push_back(&sink); }
    dos::Error page(const PageImage& image, const PageLabel& label) override;
    dos::Error finish() override;

private:
    std::vector<PageSink*> sinks_;
};

// The laser page picture runs from the page's top (the top margin, where the
// printer's vertical positions count from) to below the title line, and from
// the left edge to the last raster byte that can hold a dot of a strip this wide.
constexpr int LASER_PAGE_HEIGHT = 3000;
int laserPageWidth(int stripWidth);
// Where the first text line of a page stands, and the title's base line below
// its cursor position (one line feed of 1/6 inch).
constexpr int LASER_FIRST_BASELINE = 38;
constexpr int LASER_LINE_FEED = 50;

class PageImageConsumer : public BandConsumer {
public:
    explicit PageImageConsumer(PageSink& sink) : sink_(sink) {}
    dos::Error beginJob(const JobInfo& job) override;
    dos::Error beginStrip(const StripInfo& strip) override;
    dos::Error beginPage(const PageInfo& page) override;
    dos::Error band(const Band& band, const BandInfo& info, StopCheck& stop) override;
    dos::Error endPage(const PageInfo& page, const std::string& title) override;
    dos::Error endStrip(const StripInfo& strip, const std::string& title) override;
    dos::Error endJob() override;
    int pagesMade() const { return pages_; }

private:
    dos::Error laserBand(const Band& band, const BandInfo& info, StopCheck& stop);
    dos::Error dotMatrixBand(const Band& band, const BandInfo& info, StopCheck& stop);
    void dotMatrixText(const std::string& text);

    PageSink& sink_;
    JobInfo job_;
    bool laser_ = true;
    Resolution resolution_;
    PrinterFont font_;
    PageImage page_;
    int pins_ = 9;
    int passLength_ = 0;  // dot matrix: columns sent per pass
    int paperRow_ = 0;    // dot matrix: the print head's dot row on the strip
    int pages_ = 0;
};

}  // namespace zib
