// The band buffer and its two dot mappings.
#include "printing/band.h"

#include <algorithm>

namespace zib {

// Keeps one zero-filled block of rows_ x rowBytes_ bytes and maps chart dots onto it in one of two
// layouts, fixed at construction. setDot and dot compute the same byte and mask, so they must
// change together; orByte skips that mapping and takes a byte position directly. Writers only OR
// bits in, so a band used again needs clear first. Negative sizes become 0, and data_ is sized
// from the clamped members, which must therefore stay declared before it.
Band::Band(BandLayout layout, int rows, int rowBytes)
    : layout_(layout), rows_(std::max(0, rows)), rowBytes_(std::max(0, rowBytes)),
      data_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(rowBytes_), 0) {}

Band Band::laser(int rowBytes) { return Band(BandLayout::RasterRows, 200, rowBytes); }

Band Band::dotMatrix(int byteRows, int rowLength) { return Band(BandLayout::ByteRows, byteRows, rowLength); }

void Band::clear() { std::fill(data_.begin(), data_.end(), std::uint8_t{0}); }

void Band::setDot(int x, int y) {
    if (x < 0 || y < 0) return;
    if (layout_ == BandLayout::RasterRows) {
        // Dot 10 gives index 2 and mask 0x20.
        const int index = x / 8 + 1;
        if (y >= rows_ || index >= rowBytes_) return;
        data_[static_cast<std::size_t>(y) * static_cast<std::size_t>(rowBytes_) + static_cast<std::size_t>(index)] |=
            static_cast<std::uint8_t>(0x80u >> (x % 8));
    } else {
        // Dot row 13 gives byte row 1 and mask 0x04.
        const int byteRow = y / 8;
        if (byteRow >= rows_ || x >= rowBytes_) return;
        data_[static_cast<std::size_t>(byteRow) * static_cast<std::size_t>(rowBytes_) + static_cast<std::size_t>(x)] |=
            static_cast<std::uint8_t>(0x80u >> (y % 8));
    }
}

bool Band::dot(int x, int y) const {
    if (x < 0 || y < 0) return false;
    if (layout_ == BandLayout::RasterRows) {
        const int index = x / 8 + 1;
        if (y >= rows_ || index >= rowBytes_) return false;
        return (row(y)[index] & (0x80u >> (x % 8))) != 0;
    }
    const int byteRow = y / 8;
    if (byteRow >= rows_ || x >= rowBytes_) return false;
    return (row(byteRow)[x] & (0x80u >> (y % 8))) != 0;
}

void Band::orByte(int r, int index, std::uint8_t bits) {
    if (r < 0 || r >= rows_ || index < 0 || index >= rowBytes_) return;
    data_[static_cast<std::size_t>(r) * static_cast<std::size_t>(rowBytes_) + static_cast<std::size_t>(index)] |= bits;
}

bool Band::rowIsBlank(int r) const { return rowIsBlank(r, rowBytes_); }

// A row outside the band counts as blank. bytes is capped at the row length and must not be
// negative, or the range would end before it starts.
bool Band::rowIsBlank(int r, int bytes) const {
    if (r < 0 || r >= rows_) return true;
    const std::uint8_t* p = row(r);
    return std::all_of(p, p + std::min(bytes, rowBytes_), [](std::uint8_t b) { return b == 0; });
}

}  // namespace zib
