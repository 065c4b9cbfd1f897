// Page pictures as a PDF document: every page or strip is one PDF page holding
// its 1-bit picture at true size (a page of W x H dots at X x Y dots per inch is
// W / X by H / Y inches), so the chart prints at the size the original printer
// gave it.  On the desktop the document is made with cairo's PDF surface; in the
// web page the pages go to the page's print view, from which the browser's own
// print makes the PDF.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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

    // The document being made, as its output keeps it.
    struct Document;

private:
    std::unique_ptr<Document> document_;
    int pages_ = 0;
};

}  // namespace zib
