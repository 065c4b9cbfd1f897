// Little-endian byte writing and bounds-checked reading for the binary files.
// The reader never reads past the end: a read that does not fit marks it failed
// and yields zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"

namespace zib {

constexpr std::uint8_t FILL_BYTE = 0x20;  // unused bytes and name padding

inline void putI16(std::vector<std::uint8_t>& out, int value) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void putU8(std::vector<std::uint8_t>& out, int value) { out.push_back(static_cast<std::uint8_t>(value)); }
// A text in a fixed field, cut or padded on the right with spaces.
inline void putPadded(std::vector<std::uint8_t>& out, const std::string& text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : FILL_BYTE);
}
inline void putFill(std::vector<std::uint8_t>& out, std::size_t count) { out.insert(out.end(), count, FILL_BYTE); }
// A grid point, 5 bytes, with an offset taken off its column and row.
inline void putPoint(std::vector<std::uint8_t>& out, const GridPoint& p, int dCol = 0, int dRow = 0) {
    putI16(out, p.col - dCol);
    putI16(out, p.row - dRow);
    putU8(out, p.position);
}

class ByteReader {
public:
    explicit ByteReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return failed_ ? 0 : bytes_.size() - pos_; }
    bool failed() const { return failed_; }
    bool has(std::size_t n) const { return !failed_ && bytes_.size() - pos_ >= n; }

    std::int16_t i16() {
        if (!take(2)) return 0;
        return static_cast<std::int16_t>(bytes_[pos_ - 2] | (bytes_[pos_ - 1] << 8));
    }
    std::uint8_t u8() {
        if (!take(1)) return 0;
        return bytes_[pos_ - 1];
    }
    // A 16-bit word of which only the low byte is used (older file versions).
    std::uint8_t lowByteOfWord() { return static_cast<std::uint8_t>(i16() & 0xFF); }
    std::string text(std::size_t n) {
        if (!take(n)) return {};
        return std::string(reinterpret_cast<const char*>(bytes_.data() + pos_ - n), n);
    }
    void skip(std::size_t n) { take(n); }
    GridPoint point() {
        GridPoint p;
        p.col = i16();
        p.row = i16();
        p.position = u8();
        return p;
    }
    // A grid point as three words (older file versions).
    GridPoint widePoint() {
        GridPoint p;
        p.col = i16();
        p.row = i16();
        p.position = lowByteOfWord();
        return p;
    }

private:
    bool take(std::size_t n) {
        if (!has(n)) {
            failed_ = true;
            return false;
        }
        pos_ += n;
        return true;
    }
    const std::vector<std::uint8_t>& bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace zib
