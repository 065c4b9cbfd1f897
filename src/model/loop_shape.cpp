// The boundary of a stitch's loop, computed along its major axis.
#include "model/loop_shape.h"

#include <algorithm>
#include <cmath>

#include "model/grid_coords.h"

namespace zib {

std::vector<PixelPos> loopPixels(PixelPos pa, PixelPos pb, int sqW, int sqH) {
    std::vector<PixelPos> pixels;
    if (sqW <= 0 || sqH <= 0 || pa == pb) return pixels;
    // Work in a space where squares are square (y scaled by k), run along the major
    // axis from A to B and put the boundary points back into screen space.
    const double k = static_cast<double>(sqW) / static_cast<double>(sqH);
    const double ax = pa.x, ay = pa.y * k, bx = pb.x, by = pb.y * k;
    const double mx = (ax + bx) / 2.0, my = (ay + by) / 2.0;
    const double len = std::hypot(bx - ax, by - ay);
    const double a = len / 2.0;
    const double minor = (sqW - 1) / 2.0;
    const double cs = (bx - ax) / len, sn = (by - ay) / len;

    const int steps = static_cast<int>(std::floor(a));
    pixels.reserve(static_cast<std::size_t>(4 * steps + 4));
    auto add = [&](double t, double h) {
        const double px = mx + t * cs - h * sn;
        const double py = my + t * sn + h * cs;
        pixels.push_back(PixelPos{roundHalfEven(px), roundHalfEven(py / k)});
    };
    for (int i = -steps; i <= steps; ++i) {
        const double t = i;
        const double ratio = a > 0 ? t / a : 0.0;
        const double h = minor * std::sqrt(std::max(0.0, 1.0 - ratio * ratio));
        add(t, h);
        add(t, -h);
    }
    // The two tips, when the half-length is not a whole number of steps.
    if (a > steps) {
        add(a, 0);
        add(-a, 0);
    }
    std::sort(pixels.begin(), pixels.end(),
              [](const PixelPos& p, const PixelPos& q) { return p.y != q.y ? p.y < q.y : p.x < q.x; });
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return pixels;
}

}  // namespace zib
