// The 1-bit page picture.
#include "printing/page_image.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace zib {

// Stores a page as rows of packed bits, each row padded to whole bytes, and gives the dot
// densities and padded sizes such pages are made with. Width and stride change only through reset,
// while growTo adds blank rows below the existing ones. set and orByte add ink without erasing
// any. Both keep the padding bits right of the page at 0, which inkCount relies on because it
// counts whole bytes.
Resolution printerResolution(const PrinterSetup& setup) {
    switch (setup.kind) {
        case PrinterKind::Laser: return {300, 300};
        case PrinterKind::NinePin: return {setup.plotter ? 144 : 120, 72};
        case PrinterKind::TwentyFourPin: return {setup.plotter ? 180 : 120, 180};
    }
    return {};
}

int wholePointDots(int dots, int dpi) {
    if (dpi <= 0 || dots <= 0) return std::max(0, dots);
    // At 300 dpi the gcd with 72 is 12, so the step is 25 dots (6 points) and 101 dots become 125.
    const int step = dpi / std::gcd(dpi, 72);
    return (dots + step - 1) / step * step;
}

PageImage::PageImage(int width, int height, Resolution resolution)
    : width_(std::max(0, width)), height_(std::max(0, height)), stride_((width_ + 7) / 8), resolution_(resolution),
      bits_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_), 0) {}

void PageImage::reset(int width, int height, Resolution resolution) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    stride_ = (width_ + 7) / 8;
    resolution_ = resolution;
    bits_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_), 0);
}

// Uses the current stride, so it must follow the reset that sets the width.
void PageImage::reserveRows(int height) {
    if (height > 0) bits_.reserve(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height));
}

void PageImage::growTo(int height) {
    if (height <= height_) return;
    height_ = height;
    // The stride is unchanged, so existing rows keep their offsets; pointers from row may become
    // invalid.
    bits_.resize(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_), 0);
}

void PageImage::set(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_) + static_cast<std::size_t>(x / 8)] |=
        static_cast<std::uint8_t>(0x80u >> (x % 8));
}

bool PageImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return (row(y)[x / 8] & (0x80u >> (x % 8))) != 0;
}

void PageImage::orByte(int y, int index, std::uint8_t bits) {
    if (y < 0 || y >= height_ || index < 0 || index >= stride_) return;
    // The last byte of a row may reach past the page's right edge: keep only
    // the dots that lie on the page.
    const int past = 8 * (index + 1) - width_;
    // With a width of 20, byte 2 reaches 4 dots past the edge and the mask keeps its top four
    // bits.
    if (past > 0) bits = static_cast<std::uint8_t>(bits & (0xFFu << past));
    bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_) + static_cast<std::size_t>(index)] |= bits;
}

std::size_t PageImage::inkCount() const {
    std::size_t n = 0;
    for (std::uint8_t b : bits_) n += static_cast<std::size_t>(std::popcount(b));
    return n;
}

}  // namespace zib
