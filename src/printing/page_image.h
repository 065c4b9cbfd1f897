// A printed page as a 1-bit picture at its printer's resolution: the laser's
// page of 300 x 300 dots per inch, or a dot-matrix strip of continuous paper at
// the density it was printed with.  Previews and PDF pages are made from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "printing/printer_model.h"

namespace zib {

// Dots per inch across and down.
struct Resolution {
    int x = 300, y = 300;
    bool operator==(const Resolution&) const = default;
};
// The laser prints 300 x 300; nine pins 120 x 72 (plotter density 144 x 72);
// 24 pins 120 x 180 (plotter density 180 x 180).
Resolution printerResolution(const PrinterSetup& setup);

// The smallest number of dots from `dots` up that makes a whole number of
// points (1/72 inch) at `dpi`: pages are padded to it, so their size is exact in
// a PDF and in whatever renders one.
int wholePointDots(int dots, int dpi);

class PageImage {
public:
    PageImage() = default;
    PageImage(int width, int height, Resolution resolution);

    int width() const { return width_; }
    int height() const { return height_; }
    Resolution resolution() const { return resolution_; }
    // Bytes of one row: bit 7 of byte 0 is the leftmost dot, a set bit is ink.
    int stride() const { return stride_; }
    const std::uint8_t* row(int y) const {
        return bits_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_);
    }

    // A blank page of another size, in the memory this one holds where it fits.
    void reset(int width, int height, Resolution resolution);
    // Makes the page at least `height` rows tall (new rows blank).
    void growTo(int height);
    // Room for `height` rows, so that growing up to it allocates nothing.
    void reserveRows(int height);
    void set(int x, int y);
    bool at(int x, int y) const;
    // ORs a byte of eight dots into row y at byte `index` (dots 8 x index to
    // 8 x index + 7); dropped outside the page.
    void orByte(int y, int index, std::uint8_t bits);
    // Dots set in the page.
    std::size_t inkCount() const;

private:
    int width_ = 0, height_ = 0, stride_ = 0;
    Resolution resolution_;
    std::vector<std::uint8_t> bits_;
};

}  // namespace zib
