// Fuzz target: any bytes as ZIB.PRM, as a palette file and as ZIB.DAT.  Settings
// read from anything are written and read back to the same values.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/menu_file.h"
#include "files/palette_format.h"
#include "files/settings_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);

    zib::Settings settings;
    std::array<zib::ScreenColours, 2> colours{};
    zib::readSettingsFile(bytes, settings, colours);
    zib::Settings back;
    std::array<zib::ScreenColours, 2> backColours{};
    zib::readSettingsFile(zib::writeSettingsFile(settings, colours), back, backColours);
    if (back.displayType != settings.displayType || back.printerPort != settings.printerPort ||
        back.printWidth != settings.printWidth || back.printerDriver != settings.printerDriver ||
        back.viewStartRow != settings.viewStartRow || back.viewStartCol != settings.viewStartCol ||
        back.lines != settings.lines || back.combine != settings.combine || backColours != colours)
        __builtin_trap();

    zib::Palette palette;
    zib::readPaletteFile(bytes, palette);

    zib::MenuTexts texts;
    zib::readMenuFile(bytes, texts);
    for (const auto& t : texts.title)
        if (t.size() > static_cast<std::size_t>(zib::MENU_TITLE_MAX)) __builtin_trap();
    return 0;
}
