// Reading the palette file.
#include "files/palette_format.h"

namespace zib {

// Turns little-endian 32-bit colour values into red, green, blue triples; the palette is blackened
// first, so colours never reached stay 0.
bool readPaletteFile(const std::vector<std::uint8_t>& bytes, Palette& palette) {
    palette.fill(0);
    if (bytes.size() < 2) return false;
    const auto header = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
    // The header is signed: bytes FF FF make -1 and end here, all black but successful.
    if (header <= PALETTE_HEADER_MIN) return true;
    for (std::size_t c = 0; c < 256; ++c) {
        const std::size_t at = 2 + 4 * c;
        if (at + 4 > bytes.size()) return false;
        const std::uint32_t value = static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
                                    (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
                                    (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
        // A value of -1 (all bits set) counts as 0.
        const std::uint32_t v = value == 0xFFFFFFFFu ? 0 : value;
        // File bytes 56 34 12 00 give red 12, green 34, blue 56 in hex; the top byte is dropped.
        palette[3 * c] = static_cast<std::uint8_t>((v >> 16) & 0xFF);
        palette[3 * c + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
        palette[3 * c + 2] = static_cast<std::uint8_t>(v & 0xFF);
    }
    return true;
}

}  // namespace zib
