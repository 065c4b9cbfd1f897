// Fuzz target: any bytes as a GEM .FON font file.  A font that loads is drawn into
// an in-memory kit, character by character and as strings, at both alignments,
// near and across the screen's edges and with text clipping on, so a header or
// table the loader let through can never make the kit read or write out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "idle_host.h"
#include "platform/gx/font.h"
#include "platform/gx/kit.h"

namespace {

// A host with no mouse input whose every key is Enter, so an input field the
// target opens ends at once.
class SilentHost : public zibbench::IdleHost {
public:
    void pump(gx::InputQueue& input) override {
        if (input.empty()) input.pushKey(13, gx::KeySource::Scripted);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    gx::Font font;
    if (gx::loadFont(bytes, font) != gx::FONT_OK) {
        if (font.loaded()) __builtin_trap();  // a refused font must leave nothing behind
        return 0;
    }

    SilentHost host;
    gx::Kit kit(host);
    kit.selectDisplay(gx::DisplayType::Ega640x350x16);
    kit.setMode(true);
    kit.selectFont(&font);
    kit.setTextColour(15, 1);

    std::string all;
    for (int c = font.firstChar; c <= font.lastChar; ++c) all.push_back(static_cast<char>(c));
    const std::string sample = "Delete 27 \xC9\xCD\xBB\x10\x11";
    const int places[][2] = {{0, 0}, {600, 330}, {-5, -7}, {635, 345}, {-30000, 20}, {300, 30000}};

    for (const auto& [h, v] : {std::pair{gx::ALIGN_LEFT, gx::ALIGN_TOP}, std::pair{gx::ALIGN_CENTRE, gx::ALIGN_BASELINE}}) {
        kit.setTextAlign(h, v);
        for (int op : {gx::WRITE_REPLACE, gx::WRITE_XOR}) {
            kit.setTextWriteOp(op);
            for (const auto& [x, y] : places) {
                kit.outText(x, y, sample);
                kit.outChar(x, y, font.firstChar);
                kit.outChar(x, y, font.lastChar);
            }
        }
        kit.outText(10, 100, all);
    }
    kit.setTextClipRegion(100, 100, 140, 120);
    kit.setTextClipping(true);
    kit.setTextAlign(gx::ALIGN_LEFT, gx::ALIGN_TOP);
    for (int c = font.firstChar; c <= font.lastChar; ++c) kit.outChar(95 + c % 50, 95 + c % 30, c);
    (void)kit.textWidth(all);
    (void)kit.cellWidth();
    (void)kit.cellHeight();

    // The masked input field draws whole cells of the font; Enter ends it at once.
    std::string value = "AB";
    kit.setTextClipping(false);
    kit.inputField(value, "!!!!", 630, 340);
    return 0;
}
