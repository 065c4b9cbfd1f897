// PNG files read back as RGB pixels, for tests that look at screenshots and
// exported charts.
#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zibtest {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row by row
    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

// Finishes a read begun on `image` into `out`.
inline bool finishPngRead(png_image& image, PngImage& out) {
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (std::size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
    return true;
}

// Reads a PNG as RGB pixels; false when the file is missing or not a PNG.
inline bool readPng(const std::filesystem::path& file, PngImage& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return false;
    return finishPngRead(image, out);
}

// The same for a PNG held in memory.
inline bool readPng(const std::vector<std::uint8_t>& bytes, PngImage& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return false;
    return finishPngRead(image, out);
}

}  // namespace zibtest
