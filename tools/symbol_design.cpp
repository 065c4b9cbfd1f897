// The rasteriser that draws the symbol designs' shapes on a dot grid: one-dot
// strokes between rounded points, fills tested at dot centres.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "symbol_design.h"

namespace fonttools {

namespace {

// Design units to dot-centre coordinates of an n-dot axis.
double toDots(int v, int n) { return v * (n - 1) / 100.0; }
int roundDots(int v, int n) { return static_cast<int>(std::lround(toDots(v, n))); }

struct Canvas {
    DotGrid grid;
    void set(int x, int y) {
        if (x >= 0 && y >= 0 && x < grid.width && y < grid.height)
            grid.dots[static_cast<std::size_t>(y * grid.width + x)] = 1;
    }
    // Rounds a dot coordinate on an axis of n dots; halves go towards the axis'
    // middle, so that a shape and its mirror image come out alike.
    static int roundTowardsMiddle(double v, int n) {
        const double f = std::floor(v);
        if (std::fabs(v - f - 0.5) > 1e-9) return static_cast<int>(std::lround(v));
        const double middle = (n - 1) / 2.0;
        return static_cast<int>(std::fabs(f - middle) <= std::fabs(f + 1 - middle) ? f : f + 1);
    }
    void line(int x0, int y0, int x1, int y1) {
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        if (steps == 0) {
            set(x0, y0);
            return;
        }
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            set(roundTowardsMiddle(x0 + (x1 - x0) * t, grid.width), roundTowardsMiddle(y0 + (y1 - y0) * t, grid.height));
        }
    }
};

// Whether the point lies inside the polygon (even-odd), points on an edge counting
// as inside so that a shape and its mirror image fill alike.
bool insidePolygon(const std::vector<double>& p, double x, double y) {
    const std::size_t n = p.size() / 2;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
        // On the edge?
        const double cross = (xj - xi) * (y - yi) - (yj - yi) * (x - xi);
        if (std::fabs(cross) < 1e-9 && x >= std::min(xi, xj) - 1e-9 && x <= std::max(xi, xj) + 1e-9 &&
            y >= std::min(yi, yj) - 1e-9 && y <= std::max(yi, yj) + 1e-9)
            return true;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

void drawShape(Canvas& c, const Shape& s) {
    const int w = c.grid.width, h = c.grid.height;
    const auto& v = s.coords;
    switch (s.kind) {
        case ShapeKind::Dot: c.set(roundDots(v[0], w), roundDots(v[1], h)); break;
        case ShapeKind::Line:
            for (std::size_t i = 0; i + 3 < v.size(); i += 2)
                c.line(roundDots(v[i], w), roundDots(v[i + 1], h), roundDots(v[i + 2], w), roundDots(v[i + 3], h));
            break;
        case ShapeKind::Rect: {
            const int x1 = roundDots(std::min(v[0], v[2]), w), x2 = roundDots(std::max(v[0], v[2]), w);
            const int y1 = roundDots(std::min(v[1], v[3]), h), y2 = roundDots(std::max(v[1], v[3]), h);
            for (int y = y1; y <= y2; ++y)
                for (int x = x1; x <= x2; ++x)
                    if (s.filled || x == x1 || x == x2 || y == y1 || y == y2) c.set(x, y);
            break;
        }
        case ShapeKind::Ellipse: {
            const double x1 = toDots(std::min(v[0], v[2]), w), x2 = toDots(std::max(v[0], v[2]), w);
            const double y1 = toDots(std::min(v[1], v[3]), h), y2 = toDots(std::max(v[1], v[3]), h);
            const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
            // The radii reach a little past the outermost dot centres, so the extreme
            // rows and columns get a short run of dots rather than a single one.
            const double rx = (x2 - x1) / 2 + 0.2, ry = (y2 - y1) / 2 + 0.2;
            auto inside = [&](int x, int y) {
                const double dx = (x - cx) / rx, dy = (y - cy) / ry;
                return dx * dx + dy * dy <= 1.0 + 1e-9;
            };
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if (!inside(x, y)) continue;
                    const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
                    if (s.filled || edge) c.set(x, y);
                }
            break;
        }
        case ShapeKind::Poly: {
            std::vector<double> p;
            for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
                p.push_back(std::round(toDots(v[i], w)));
                p.push_back(std::round(toDots(v[i + 1], h)));
            }
            if (s.filled)
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (insidePolygon(p, x, y)) c.set(x, y);
            const std::size_t n = p.size() / 2;
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t j = (i + 1) % n;
                c.line(static_cast<int>(p[2 * i]), static_cast<int>(p[2 * i + 1]), static_cast<int>(p[2 * j]),
                       static_cast<int>(p[2 * j + 1]));
            }
            break;
        }
    }
}

}  // namespace

DotGrid renderSymbol(const SymbolDesign& design, int boxWidth, int boxHeight) {
    auto scaled = [&](int n) {
        if (design.span >= 100) return n;
        return std::max(1, static_cast<int>(std::lround(design.span * (n - 1) / 100.0)) + 1);
    };
    Canvas c;
    c.grid.width = scaled(boxWidth);
    c.grid.height = scaled(boxHeight);
    c.grid.dots.assign(static_cast<std::size_t>(c.grid.width * c.grid.height), 0);
    for (const Shape& s : design.shapes) drawShape(c, s);
    return c.grid;
}

}  // namespace fonttools
