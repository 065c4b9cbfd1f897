// Printer text drawn with cairo's text operations onto a 1-bit surface, then
// ORed into the page.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "printing/printer_text.h"

namespace zib {

namespace {

bool printable(char c) { return c > ' ' && c < 127; }

// Whether dot x of a row of a cairo A1 surface is set: 32-bit words in the
// machine's byte order, the first dot in the low bit on a little-endian machine.
bool a1Dot(const unsigned char* row, int x) {
    std::uint32_t word = 0;
    std::memcpy(&word, row + 4 * (x / 32), sizeof word);
    const int bit = std::endian::native == std::endian::little ? x % 32 : 31 - x % 32;
    return ((word >> bit) & 1u) != 0;
}

}  // namespace

// Cairo keeps the faces it found through the font configuration, and the font
// configuration its own tables, until the program ends; they are handed back
// then, once nothing draws any more, so a leak checker sees them returned.
void releaseFontsAtExit() {
    static const bool registered = [] {
        std::atexit([] {
            cairo_debug_reset_static_data();
            FcFini();
        });
        return true;
    }();
    (void)registered;
}

void drawPrinterText(PageImage& page, const PrinterFont& font, double x, int baseline, const std::string& text) {
    if (std::none_of(text.begin(), text.end(), printable)) return;
    releaseFontsAtExit();
    // A surface holding the whole line, with room for strokes that reach past
    // their cells.
    const int margin = static_cast<int>(std::ceil(font.emY));
    const int width = static_cast<int>(std::ceil(font.cellWidth * static_cast<double>(text.size()))) + 2 * margin;
    const int height = 3 * margin;
    const int top = baseline - 2 * margin;  // page row of the surface's row 0
    const int left = static_cast<int>(std::floor(x)) - margin;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A1, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_select_font_face(cr, "Courier", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_matrix_t size;
    cairo_matrix_init_scale(&size, font.emX, font.emY);
    cairo_set_font_matrix(cr, &size);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    const double origin = x - left;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!printable(text[i])) continue;
        const char one[2] = {text[i], 0};
        cairo_move_to(cr, origin + font.cellWidth * static_cast<double>(i), 2 * margin);
        cairo_show_text(cr, one);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int r = 0; r < height; ++r) {
            const unsigned char* row = data + static_cast<std::ptrdiff_t>(r) * stride;
            for (int c = 0; c < width; ++c)
                if (a1Dot(row, c)) page.set(left + c, top + r);
        }
    }
    cairo_surface_destroy(surface);
}

}  // namespace zib
