// Where the frame buffer lands in the window: a 4:3 picture scaled by the largest
// whole multiple that fits (so every frame-buffer pixel becomes a block of equal
// size and nothing blurs), centred with black borders, and the way back from a
// point of the window to the frame-buffer pixel shown there.  Plain arithmetic,
// so it is tested without a window.
#pragma once

#include "platform/gx/host.h"

namespace zib::host {

struct PictureRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PictureRect&) const = default;
};

// The picture for a frame buffer `fbWidth` pixels wide in an output of
// outW x outH pixels.  At one times, the picture is fbWidth wide and three
// quarters of that high, whatever the buffer's height (its pixels need not be
// square).  It is scaled by the largest whole multiple that fits; an output too
// small for even one times gets the largest 4:3 rectangle that fits.  Empty
// when the output or the buffer is.
PictureRect fitPicture(int outW, int outH, int fbWidth);

// The frame-buffer pixel shown at output pixel (ox, oy), kept on the buffer
// (a point on the border goes to the nearest edge pixel).
gx::Point frameBufferPixel(const PictureRect& picture, int fbWidth, int fbHeight, int ox, int oy);

// A window coordinate as an output pixel: on a high-density screen the output
// has more pixels than the window has coordinates.
int windowToOutput(int windowCoordinate, int windowSize, int outputSize);

// The whole multiple of a picture `pictureWidth` wide (and three quarters of that
// high: 640 x 480, or 1024 x 768 for the widest display) the window opens at: the
// largest whose window, with a frame adding `frameW` across and `frameH` down,
// fits a usable desktop area of usableW x usableH; at least 1.
int openingTimes(int usableW, int usableH, int frameW, int frameH, int pictureWidth = 640);

// How many times the arrow cursor is enlarged for a picture `pictureWidth`
// window units wide showing a frame buffer `fbWidth` pixels wide, so that the arrow
// keeps its size against the buffer's pixels: for a 640-wide buffer once for a
// picture about 640 wide, twice about 1280, and so on.
int cursorScale(int pictureWidth, int fbWidth = 640);

}  // namespace zib::host
