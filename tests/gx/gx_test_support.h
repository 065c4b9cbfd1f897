// Helpers for the graphics kit tests: a host that records what the kit asks of it,
// a builder for small GEM fonts drawn as text art, and a picture of a screen region.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gx/kit.h"
#include "support/test_host.h"

namespace gxtest {

// A scripted host that also counts presents and remembers the frame buffer and
// cursor visibility each present was given, and logs presents ('P') and reads
// of the host's input ('R') in their order.
class RecordingHost : public zibtest::TestHost {
public:
    void present(const gx::Screen& screen, bool cursorVisible) override {
        ++presents;
        lastCursorVisible = cursorVisible;
        if (keepFrames) frames.push_back(screen.pixels());
        log.push_back('P');
    }
    void pump(gx::InputQueue& input) override {
        log.push_back('R');
        TestHost::pump(input);
    }

    int presents = 0;
    bool lastCursorVisible = false;
    bool keepFrames = false;
    std::vector<std::vector<std::uint8_t>> frames;
    std::string log;
};

inline void putWord(std::vector<std::uint8_t>& b, std::size_t at, unsigned v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

inline void putDword(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    putWord(b, at, v & 0xFFFF);
    putWord(b, at + 2, v >> 16);
}

inline unsigned getWord(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}

// The bytes of a GEM font with characters first..last.  Each glyph is given as rows
// of '#' (dot) and '.' (blank), all `rows` high; characters without art are 0 wide.
// The header is 88 bytes, the offset table follows it, then the strike bitmap.
inline std::vector<std::uint8_t> buildFont(int first, int last, int rows, int ascent, int descent,
                                           const std::map<int, std::vector<std::string>>& art,
                                           int cellWidth = 8) {
    std::vector<unsigned> offsets;
    unsigned bit = 0;
    for (int c = first; c <= last; ++c) {
        offsets.push_back(bit);
        auto it = art.find(c);
        if (it != art.end()) bit += static_cast<unsigned>(it->second.at(0).size());
    }
    offsets.push_back(bit);
    const unsigned rowBytes = std::max(1U, (bit + 15) / 16 * 2);
    const std::size_t tableAt = 88;
    const std::size_t bitmapAt = tableAt + offsets.size() * 2;
    std::vector<std::uint8_t> b(bitmapAt + rowBytes * static_cast<unsigned>(rows), 0);
    const std::string name = "Test";
    for (std::size_t i = 0; i < name.size(); ++i) b[4 + i] = static_cast<std::uint8_t>(name[i]);
    putWord(b, 36, static_cast<unsigned>(first));
    putWord(b, 38, static_cast<unsigned>(last));
    putWord(b, 40, static_cast<unsigned>(ascent));
    putWord(b, 42, static_cast<unsigned>(ascent));
    putWord(b, 46, static_cast<unsigned>(descent));
    putWord(b, 50, static_cast<unsigned>(cellWidth));
    putWord(b, 52, static_cast<unsigned>(cellWidth));
    putDword(b, 72, static_cast<std::uint32_t>(tableAt));
    putDword(b, 76, static_cast<std::uint32_t>(bitmapAt));
    putWord(b, 80, rowBytes);
    putWord(b, 82, static_cast<unsigned>(rows));
    for (std::size_t i = 0; i < offsets.size(); ++i) putWord(b, tableAt + 2 * i, offsets[i]);
    for (const auto& [code, glyph] : art) {
        const unsigned start = offsets[static_cast<std::size_t>(code - first)];
        for (int r = 0; r < rows; ++r) {
            const std::string& line = glyph.at(static_cast<std::size_t>(r));
            for (std::size_t x = 0; x < line.size(); ++x) {
                if (line[x] != '#') continue;
                const unsigned dot = start + static_cast<unsigned>(x);
                b[bitmapAt + static_cast<unsigned>(r) * rowBytes + dot / 8] |= static_cast<std::uint8_t>(0x80U >> (dot % 8));
            }
        }
    }
    return b;
}

// The screen region x1..x2, y1..y2 as text, one line per row: '.' for colour 0,
// otherwise the colour as a hexadecimal digit (colours above 15 show as '*').
inline std::string picture(const gx::Screen& s, int x1, int y1, int x2, int y2) {
    std::string out;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            const int c = s.at(x, y);
            out.push_back(c == 0 ? '.' : c < 16 ? "0123456789ABCDEF"[c] : '*');
        }
        out.push_back('\n');
    }
    return out;
}

inline std::string lines(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* r : rows) {
        out += r;
        out.push_back('\n');
    }
    return out;
}

// Fills the screen with a deterministic mixture of colours, so that XOR tests run
// over something other than black.
inline void scribble(gx::Screen& s) {
    std::uint32_t v = 12345;
    for (auto& p : s.pixels()) {
        v = v * 1103515245U + 12345U;
        p = static_cast<std::uint8_t>((v >> 16) & static_cast<std::uint32_t>(s.colours() - 1));
    }
}

}  // namespace gxtest
