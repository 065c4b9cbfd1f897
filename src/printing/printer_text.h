// Text as the printers print it, into a page picture: the printer's own
// fixed-pitch font at ten characters an inch, drawn with the system's Courier
// (or whatever monospaced face the font configuration gives for it).
#pragma once

#include <string>
#include <vector>

#include "printing/page_image.h"
#include "printing/printer_model.h"

namespace zib {

struct PrinterFont {
    double cellWidth = 30;  // dots per character across
    double emX = 50, emY = 50;  // the font's size in dots across and down
    int ascent = 38;        // dots from the top of a printed line to its base line
    int lineHeight = 50;    // dots of one line feed at the printer's line spacing
};
// Laser: 12-point Courier, 6 lines an inch.  Dot matrix: the same pitch at the
// density's resolution across, a character an eighth of an inch tall, the line
// feed of ESC "3" 24 (24/216 inch on nine pins, 24/180 on 24 pins).
PrinterFont printerFont(const PrinterSetup& setup);

// Has cairo's fonts and the font configuration handed back when the program ends
// (once is enough; later calls do nothing), for whatever draws text with them.
// The desktop build's: the web page draws no text with cairo.
void releaseFontsAtExit();

// Draws `text` with the left edge of its first character at x and its base line
// at `baseline`, clipped to the page.  Characters other than printable ASCII
// leave their cell blank.
void drawPrinterText(PageImage& page, const PrinterFont& font, double x, int baseline, const std::string& text);

// A page of plain text lines as the printer prints them from the top of a page,
// one line feed of 1/6 inch apart: on the laser a page of a chart's size from its
// top margin, on the dot matrix eight inches of paper as long as the lines.
PageImage printedTextPage(const std::vector<std::string>& lines, const PrinterSetup& printer);

}  // namespace zib
