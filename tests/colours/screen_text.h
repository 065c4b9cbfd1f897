// The text a test screen shows: each text cell of a frame read back by matching
// its dots against the cells of the program's text font, as writeTextAt writes
// them in one pair of colours.  A host that keeps each distinct frame presented.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/gx/keys.h"
#include "screen/display.h"
#include "state/program.h"
#include "support/test_host.h"

namespace zibtest {

// Keeps every frame that differs from the one before it, so that each page a
// command shows while it waits is seen.
class FrameHost : public TestHost {
public:
    void present(const gx::Screen& screen, bool) override {
        std::vector<std::uint8_t> p = screen.pixels();
        if (frames.empty() || frames.back() != p) frames.push_back(std::move(p));
    }
    std::vector<std::vector<std::uint8_t>> frames;
};

class ScreenText {
public:
    // Learns the printable characters in foreground `fg` on `bg` by writing them
    // on the program's screen (which is cleared afterwards).
    ScreenText(zib::Program& program, int fg, int bg) : program_(program), fg_(fg) {
        gx::Kit& kit = program.kit;
        kit.clearDisplay(bg);
        for (int c = 32; c < 127; ++c) {
            const int row = 1 + (c - 32) / 80, col = 1 + (c - 32) % 80;
            zib::writeTextAt(program, zib::TEXT_FONT, fg, bg, row, col, std::string(1, static_cast<char>(c)));
        }
        const std::vector<std::uint8_t> screen = kit.screen().pixels();
        for (int c = 32; c < 127; ++c) {
            const int row = 1 + (c - 32) / 80, col = 1 + (c - 32) % 80;
            glyphs_[cell(screen, row, col)] = static_cast<char>(c);
        }
        kit.clearDisplay(bg);
    }

    // The characters of text row `row`, columns 1 to 80, trailing blanks cut; a
    // cell that matches no character reads '?'.
    std::string row(const std::vector<std::uint8_t>& frame, int row) const {
        std::string text;
        for (int col = 1; col <= 80; ++col) {
            const auto it = glyphs_.find(cell(frame, row, col));
            text += it == glyphs_.end() ? '?' : it->second;
        }
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

private:
    std::string cell(const std::vector<std::uint8_t>& frame, int row, int col) const {
        const gx::Rect r = zib::textCellRect(program_, row, col, row, col);
        const int width = program_.kit.width();
        std::string dots;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x)
                dots += frame[static_cast<std::size_t>(y * width + x)] == fg_ ? '1' : '0';
        return dots;
    }

    zib::Program& program_;
    int fg_;
    std::map<std::string, char> glyphs_;
};

}  // namespace zibtest
