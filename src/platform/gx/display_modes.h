// The graphics modes the kit can show, and the size, colours and pixel shape of
// each.
#pragma once

namespace gx {

enum class DisplayType {
    None,
    Ega640x350x16,
    Vga640x480x16,
    Cga640x200x2,
    Vga320x200x256,
    // Beyond the PC adapters: a 1024 x 768 picture in 16 colours for today's screens.
    Xga1024x768x16,
};

struct ModeInfo {
    int width = 0;
    int height = 0;
    int colours = 0;
    int aspect = 100;  // pixel height / width * 100
};

ModeInfo modeInfo(DisplayType type);

}  // namespace gx
