// Page pictures as a PDF document through cairo's PDF surface: every page or
// strip is one PDF page holding its 1-bit picture at true size (a page of W x H
// dots at X x Y dots per inch is W / X by H / Y inches), so the chart prints at
// the size the original printer gave it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

#include "printing/page_images.h"

namespace zib {

// Takes the document's bytes as they are made; the DOS error of a failed write,
// or none.
using ByteWriter = std::function<dos::Error(const std::uint8_t* data, std::size_t size)>;

// Whether a print destination is a PDF file: a name ending in ".PDF", in any case.
bool namesPdfFile(const std::string& destination);

// The size of `dots` at `dpi` in PDF points (1/72 inch).
double pointsFor(int dots, int dpi);

class PdfPages : public PageSink {
public:
    // `title` becomes the document's title.
    explicit PdfPages(ByteWriter write, const std::string& title = {});
    ~PdfPages() override;
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    dos::Error page(const PageImage& image, const PageLabel& label) override;
    // Ends the document; nothing is written after it.  A document whose job
    // ended before its first page holds one blank page.
    dos::Error finish() override;
    int pages() const { return pages_; }

private:
    static cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length);
    dos::Error status();

    ByteWriter write_;
    cairo_surface_t* surface_ = nullptr;
    dos::Error error_ = dos::Error::None;  // the first failed write's
    bool closed_ = false;   // finished, or abandoned: nothing more is written
    int pages_ = 0;
};

}  // namespace zib
