// The printer's text metrics and pages of plain text lines; the characters
// themselves are drawn by drawPrinterText, which each build takes from the
// system's fonts in its own way.
#include "printing/printer_text.h"

#include <algorithm>
#include <cmath>

namespace zib {

PrinterFont printerFont(const PrinterSetup& setup) {
    PrinterFont f;
    if (setup.kind == PrinterKind::Laser) return f;
    const Resolution r = printerResolution(setup);
    f.cellWidth = r.x / 10.0;
    // Courier's characters are 0.6 of its size wide, so this size fills the cell.
    f.emX = f.cellWidth / 0.6;
    f.emY = r.y / 7.2;
    f.ascent = static_cast<int>(std::lround(0.75 * f.emY));
    f.lineHeight = setup.kind == PrinterKind::NinePin ? 24 * r.y / 216 : 24 * r.y / 180;
    return f;
}

PageImage printedTextPage(const std::vector<std::string>& lines, const PrinterSetup& printer) {
    const PrinterFont font = printerFont(printer);
    const Resolution r = printerResolution(printer);
    const int lineFeed = r.y / 6;
    const int count = static_cast<int>(lines.size());
    const bool laser = printer.kind == PrinterKind::Laser;
    // The laser's first base line is 3/4 of a line below its top margin; a dot
    // matrix prints a line from the top of its head.
    const int firstBaseline = laser ? (3 * lineFeed + 2) / 4 : font.ascent;
    const int height = laser ? std::max(3000, firstBaseline + count * lineFeed) : (count + 1) * lineFeed;
    PageImage page(wholePointDots(laser ? 2100 : 8 * r.x, r.x), wholePointDots(height, r.y), r);
    for (int i = 0; i < count; ++i)
        drawPrinterText(page, font, 0, firstBaseline + i * lineFeed, lines[static_cast<std::size_t>(i)]);
    return page;
}

}  // namespace zib
