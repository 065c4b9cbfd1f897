// Writes the frame buffer as a palette PNG through libpng's simplified API.
#include "platform/host/headless/png_file.h"

#include <algorithm>
#include <png.h>
#include <vector>

namespace zib::host {

bool writeScreenPng(const std::filesystem::path& file, const gx::Screen& screen, std::string& error) {
    if (screen.width() <= 0 || screen.height() <= 0) {
        error = "there is no graphics screen to show";
        return false;
    }
    // The palette has as many entries as the mode has colours; should a pixel lie
    // beyond them, the whole 256-entry palette is written so the file stays valid.
    const std::vector<std::uint8_t>& pixels = screen.pixels();
    const int highest = pixels.empty() ? 0 : *std::max_element(pixels.begin(), pixels.end());
    int entries = std::clamp(screen.colours(), 2, 256);
    if (highest >= entries) entries = 256;
    std::vector<png_byte> colormap(static_cast<std::size_t>(entries) * 3);
    for (int i = 0; i < entries; ++i) {
        const gx::Rgb& c = screen.palette()[static_cast<std::size_t>(i)];
        colormap[static_cast<std::size_t>(3 * i)] = c.r;
        colormap[static_cast<std::size_t>(3 * i + 1)] = c.g;
        colormap[static_cast<std::size_t>(3 * i + 2)] = c.b;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(screen.width());
    image.height = static_cast<png_uint_32>(screen.height());
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(entries);
    if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), screen.width(), colormap.data()) == 0) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace zib::host
