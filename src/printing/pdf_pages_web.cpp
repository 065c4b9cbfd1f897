// The PDF document in the web page: the job's pages go to the page's print
// view at true size, and the browser's own print makes the PDF from it (or
// prints it).  The print-to-disk file keeps a short note saying so, so that the
// job's file is there, as on the desktop, and names where the pages went.
#include "platform/dos/dos.h"
#include "platform/host/web/browser.h"
#include "printing/pdf_pages.h"

namespace zib {

struct PdfPages::Document {
    ByteWriter write;
    std::string title;
    bool begun = false;
    bool closed = false;
    dos::Error error = dos::Error::None;
};

PdfPages::PdfPages(ByteWriter write, const std::string& title) : document_(std::make_unique<Document>()) {
    document_->write = std::move(write);
    document_->title = title;
}

PdfPages::~PdfPages() {
    // A job that failed leaves what it showed; the view says it is incomplete.
    if (document_->begun && !document_->closed) web::endPrintView();
}

dos::Error PdfPages::page(const PageImage& image, const PageLabel&) {
    Document& d = *document_;
    if (d.closed) return dos::Error::BadFileNumber;
    if (!d.begun) {
        web::beginPrintView(d.title);
        d.begun = true;
    }
    const Resolution r = image.resolution();
    web::addPrintPage(image.row(0), image.width(), image.height(), image.stride(), r.x, r.y);
    ++pages_;
    return dos::Error::None;
}

dos::Error PdfPages::finish() {
    Document& d = *document_;
    if (d.closed) return d.error;
    if (!d.begun) {
        web::beginPrintView(d.title);
        d.begun = true;
    }
    web::endPrintView();
    d.closed = true;
    static const std::string note = "The pages are in the page's print view: print them from there.\r\n";
    d.error = d.write(reinterpret_cast<const std::uint8_t*>(note.data()), note.size());
    return d.error;
}

}  // namespace zib
