// The pixels of a stitch's loop figure: an ellipse whose major axis runs from one
// drawing position to the other, as wide as a square, for any square size (the
// view's squares, or the cells of the whole-chart overview).
#pragma once

#include <vector>

#include "model/records.h"

namespace zib {

// The boundary pixels of the loop between pa and pb (pa.x != pb.x; the vertical
// case is a plain ellipse in a box), each once and sorted by row then column, so
// that plotting them with exclusive-or twice leaves the screen as it was.  y is
// scaled by sqW / sqH so that the ellipse is computed with square squares.
std::vector<PixelPos> loopPixels(PixelPos pa, PixelPos pb, int sqW, int sqH);

}  // namespace zib
