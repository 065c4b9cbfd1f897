// The browser page as the web host and the web build's outputs see it: the
// canvas that shows the picture, the page's title and pointer arrow, a beep,
// waiting for the person's next event, the print view, and text drawn with the
// browser's fonts.  Plain C++ calls; the page's own script (zib.js) does the work.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zib::web {

// Milliseconds since the page was opened.
double now();

// The picture: width x height pixels, 4 bytes each (red, green, blue, 255).
void showPicture(const std::uint8_t* rgba, int width, int height);
void setTitle(const std::string& title);
// The arrow as the page's pointer over the picture (RGBA pixels, hot spot at its
// tip), or the browser's own arrow where the kit hides it.
void setArrow(const std::uint8_t* rgba, int width, int height);
void showArrow(bool shown);
void beep();
void consoleLine(const std::string& text);
// The first graphics screen is up: the page's `zib.ready` promise resolves.
void announceReady();

// Gives the browser the turn until the person's next event or `ms` milliseconds,
// whichever comes first; the program's state stays as it is meanwhile.
void waitForEvent(int ms);

// The print view: a job's page pictures at true size, for the browser's print.
void beginPrintView(const std::string& title);
// One 1-bit page, rows of `stride` bytes, the first dot in the high bit.
void addPrintPage(const std::uint8_t* bits, int width, int height, int stride, int dpiX, int dpiY);
void endPrintView();

// One line of text in a monospaced face, its characters `cellWidth` apart with
// the font at `emX` x `emY` pixels, drawn without smoothing: the dots, rows of
// `width` bytes (0 or 1), of a picture `width` x `height` whose base line is at
// row `baseline`, the first character's left edge at column `left`.
std::vector<std::uint8_t> textDots(const std::string& text, double cellWidth, double emX, double emY, int width,
                                   int height, double left, int baseline);

}  // namespace zib::web
