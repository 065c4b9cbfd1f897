// Printer text in the web page: the browser draws each line in its monospaced
// face without smoothing, and the dots are ORed into the page.
#include <algorithm>
#include <cmath>

#include "platform/host/web/browser.h"
#include "printing/printer_text.h"

namespace zib {

void drawPrinterText(PageImage& page, const PrinterFont& font, double x, int baseline, const std::string& text) {
    if (std::none_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; })) return;
    const int margin = static_cast<int>(std::ceil(font.emY));
    const int width = static_cast<int>(std::ceil(font.cellWidth * static_cast<double>(text.size()))) + 2 * margin;
    const int height = 3 * margin;
    const int top = baseline - 2 * margin;
    const int left = static_cast<int>(std::floor(x)) - margin;
    std::string shown = text;
    for (char& c : shown)
        if (c <= ' ' || c >= 127) c = ' ';
    const std::vector<std::uint8_t> dots =
        web::textDots(shown, font.cellWidth, font.emX, font.emY, width, height, x - left, 2 * margin);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (dots[static_cast<std::size_t>(r * width + c)] != 0) page.set(left + c, top + r);
}

}  // namespace zib
