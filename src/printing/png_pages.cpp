// PNG encoding of page pictures through libpng.
#include "printing/png_pages.h"

#include <png.h>

#include <csetjmp>

#include "platform/dos/dos.h"

namespace zib {

namespace {

// Turns each page picture into PNG bytes in memory and puts them on disk in two stages. page()
// encodes a picture, writes it under a temporary name and queues both names in pending_; place()
// later renames the queued files in order. The destructor deletes the temporaries still queued, so
// place() has to run before the object goes.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

// An inch is 0.0254 metre, and the added 0.5 rounds to the nearest whole number: 300 dpi gives
// 11811.02, stored as 11811.
png_uint_32 dotsPerMetre(int dpi) { return static_cast<png_uint_32>(dpi / 0.0254 + 0.5); }

// libpng reports its failures by a long jump back into the function that set
// it up, so this one holds nothing that needs destroying besides libpng's own
// structures.
bool encodeInto(const PageImage& page, std::vector<std::uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // setjmp gives 0 at first; an error in a libpng call below lands here again with a nonzero
    // value.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(page.width()), static_cast<png_uint_32>(page.height()), 1,
                 PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, dotsPerMetre(page.resolution().x), dotsPerMetre(page.resolution().y),
                 PNG_RESOLUTION_METER);
    png_write_info(png, info);
    // A set bit is ink; in a greyscale PNG a 0 is black.
    png_set_invert_mono(png);
    for (int y = 0; y < page.height(); ++y) png_write_row(png, const_cast<png_bytep>(page.row(y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const PageImage& page) {
    std::vector<std::uint8_t> out;
    // A failed encoding can leave part of a PNG in out, so it is emptied: page() takes an empty
    // result as failure.
    if (page.width() <= 0 || page.height() <= 0 || !encodeInto(page, out)) out.clear();
    return out;
}

std::string PngPageFiles::fileName(const PageLabel& label) {
    auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    // Labels count from 0 and names from 1: strip 0, page 11 on the laser gives
    // strip01-page12.png.
    std::string name = "strip" + twoDigits(label.strip + 1);
    if (label.laser) name += "-page" + twoDigits(label.page + 1);
    return name + ".png";
}

dos::Error PngPageFiles::page(const PageImage& image, const PageLabel& label) {
    const std::filesystem::path file = directory_ / fileName(label);
    const std::vector<std::uint8_t> bytes = encodePng(image);
    if (bytes.empty()) {
        failed_ = file;
        return dos::Error::DeviceIo;
    }
    std::filesystem::path temporary;
    if (const dos::Error e = dos::writeHostFileAside(file, bytes, temporary); e != dos::Error::None) {
        failed_ = file;
        return e;
    }
    pending_.push_back({temporary, file});
    return dos::Error::None;
}

dos::Error PngPageFiles::place() {
    std::size_t i = 0;
    dos::Error err = dos::Error::None;
    for (; i < pending_.size() && err == dos::Error::None; ++i) {
        err = dos::placeHostFile(pending_[i].temporary, pending_[i].file);
        if (err == dos::Error::None)
            written_.push_back(pending_[i].file);
        else
            failed_ = pending_[i].file;
    }
    // If the second of three pages fails, i ends at 2: two entries leave the queue and the third
    // stays for the destructor.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(i));
    return err;
}

PngPageFiles::~PngPageFiles() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    for (const Pending& p : pending_) std::filesystem::remove(p.temporary, ec);
}

}  // namespace zib
