// The PDF document through cairo: each page picture becomes a stencil mask of
// black ink, scaled from printer dots to points.
#include "printing/pdf_pages.h"

#include <cairo-pdf.h>

#include <array>
#include <bit>
#include <cstring>

#include "platform/dos/dos.h"

namespace zib {

namespace {

// A page is a letter-sized sheet until its first picture gives it a size.
constexpr double DEFAULT_WIDTH_PT = 612, DEFAULT_HEIGHT_PT = 792;

constexpr std::array<std::uint8_t, 256> reversedBits() {
    std::array<std::uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) {
        int r = 0;
        for (int b = 0; b < 8; ++b)
            if ((i & (1 << b)) != 0) r |= 0x80 >> b;
        t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(r);
    }
    return t;
}
constexpr std::array<std::uint8_t, 256> REVERSED = reversedBits();

// Only printable ASCII goes into the document's title.
std::string plainText(const std::string& s) {
    std::string out;
    for (char c : s) out += c >= ' ' && c < 127 ? c : '?';
    return out;
}

// The picture as a cairo A1 surface: dots packed into 32-bit words in the
// machine's byte order, the first dot in the low bit on a little-endian machine
// (in the high bit, as in the picture's bytes, on a big-endian one).
cairo_surface_t* maskOf(const PageImage& image) {
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A1, image.width(), image.height());
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) return mask;
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    const bool little = std::endian::native == std::endian::little;
    for (int y = 0; y < image.height(); ++y) {
        unsigned char* out = data + static_cast<std::ptrdiff_t>(y) * stride;
        std::memset(out, 0, static_cast<std::size_t>(stride));
        const std::uint8_t* in = image.row(y);
        for (int b = 0; b < image.stride(); ++b) out[b] = little ? REVERSED[in[b]] : in[b];
    }
    cairo_surface_mark_dirty(mask);
    return mask;
}

}  // namespace

struct PdfPages::Document {
    ByteWriter write;
    cairo_surface_t* surface = nullptr;
    dos::Error error = dos::Error::None;  // the first failed write's
    bool closed = false;  // finished, or abandoned: nothing more is written

    dos::Error status() const {
        if (error != dos::Error::None) return error;
        return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS ? dos::Error::None : dos::Error::DeviceIo;
    }
};

namespace {

cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* document = static_cast<PdfPages::Document*>(closure);
    if (document->closed || document->error != dos::Error::None) return CAIRO_STATUS_WRITE_ERROR;
    if (const dos::Error e = document->write(data, length); e != dos::Error::None) {
        document->error = e;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

PdfPages::PdfPages(ByteWriter write, const std::string& title) : document_(std::make_unique<Document>()) {
    document_->write = std::move(write);
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(writeBytes, document_.get(), DEFAULT_WIDTH_PT, DEFAULT_HEIGHT_PT);
    document_->surface = surface;
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "zib");
    if (!title.empty()) cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, plainText(title).c_str());
}

PdfPages::~PdfPages() {
    // A document that was not finished was abandoned by a failed job: its
    // remaining bytes are not written.
    document_->closed = true;
    cairo_surface_destroy(document_->surface);
}

dos::Error PdfPages::page(const PageImage& image, const PageLabel&) {
    Document& d = *document_;
    if (d.closed) return dos::Error::BadFileNumber;
    if (const dos::Error e = d.status(); e != dos::Error::None) return e;
    const Resolution r = image.resolution();
    cairo_pdf_surface_set_size(d.surface, pointsFor(image.width(), r.x), pointsFor(image.height(), r.y));
    cairo_t* cr = cairo_create(d.surface);
    if (image.width() > 0 && image.height() > 0) {
        cairo_surface_t* mask = maskOf(image);
        cairo_scale(cr, 72.0 / r.x, 72.0 / r.y);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(mask);
        // Dots stay dots: no smoothing when the page is shown or printed.
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        cairo_mask(cr, pattern);
        cairo_pattern_destroy(pattern);
        cairo_surface_destroy(mask);
    }
    cairo_show_page(cr);
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    ++pages_;
    if (const dos::Error e = d.status(); e != dos::Error::None) return e;
    return drawn == CAIRO_STATUS_SUCCESS ? dos::Error::None : dos::Error::DeviceIo;
}

dos::Error PdfPages::finish() {
    Document& d = *document_;
    if (d.closed) return d.status();
    cairo_surface_finish(d.surface);
    d.closed = true;
    return d.status();
}

}  // namespace zib
