// The one band buffer of a print job: five rows of squares of printer dots, held in
// the memory layout its printer sends.  Laser bands are raster rows of bytes whose
// bit 7 is the leftmost dot; dot-matrix bands are byte rows of eight dots, one byte
// per dot column, bit 7 the top dot.  Nothing outside the buffer is ever written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zib {

enum class BandLayout {
    RasterRows,  // laser: `rows` raster rows of `rowBytes` bytes
    ByteRows,    // dot matrix: `rows` byte rows of `rowBytes` bytes (8 dot rows each)
};

class Band {
public:
    Band() = default;
    Band(BandLayout layout, int rows, int rowBytes);
    // A laser band: 200 raster rows of rowBytes bytes.
    static Band laser(int rowBytes);
    // A dot-matrix band: byteRows rows of rowLength bytes.
    static Band dotMatrix(int byteRows, int rowLength);

    void clear();

    // Sets chart dot (x, y).  On the laser, dot x lives in byte x div 8 + 1 of row y
    // (the row's first byte is left to the glyphs); on the dot matrix in byte x of
    // byte row y div 8.  A dot whose byte lies outside the buffer is dropped.
    void setDot(int x, int y);
    // Whether chart dot (x, y) is set, under the same mapping; false outside.
    bool dot(int x, int y) const;
    // ORs bits into byte `index` of raster row `row` (laser glyphs); dropped outside.
    void orByte(int row, int index, std::uint8_t bits);

    BandLayout layout() const { return layout_; }
    int rows() const { return rows_; }
    int rowBytes() const { return rowBytes_; }
    // Dot rows the buffer holds: raster rows, or 8 per byte row.
    int dotRows() const { return layout_ == BandLayout::RasterRows ? rows_ : rows_ * 8; }
    const std::uint8_t* row(int r) const { return data_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(rowBytes_); }
    bool rowIsBlank(int r) const;
    bool rowIsBlank(int r, int bytes) const;
    std::size_t sizeBytes() const { return data_.size(); }

private:
    BandLayout layout_ = BandLayout::RasterRows;
    int rows_ = 0;
    int rowBytes_ = 0;
    std::vector<std::uint8_t> data_;
};

}  // namespace zib
