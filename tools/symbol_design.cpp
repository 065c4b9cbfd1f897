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

// Shapes are drawn in two layers: the strokes (outlines and lines), which the
// pen widens, and the fills, which it does not.  At a one-dot pen both layers
// simply add up.
struct Canvas {
    DotGrid grid;  // strokes
    DotGrid fill;  // filled areas
    static void put(DotGrid& g, int x, int y) {
        if (x >= 0 && y >= 0 && x < g.width && y < g.height) g.dots[static_cast<std::size_t>(y * g.width + x)] = 1;
    }
    void set(int x, int y) { put(grid, x, y); }
    void setFill(int x, int y) { put(fill, x, y); }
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
                    if (x == x1 || x == x2 || y == y1 || y == y2)
                        c.set(x, y);
                    else if (s.filled)
                        c.setFill(x, y);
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
                    if (edge)
                        c.set(x, y);
                    else if (s.filled)
                        c.setFill(x, y);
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
                        if (insidePolygon(p, x, y)) c.setFill(x, y);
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
    return renderSymbol(design, boxWidth, boxHeight, Pen{});
}

DotGrid renderSymbol(const SymbolDesign& design, int boxWidth, int boxHeight, Pen pen) {
    auto scaled = [&](int n) {
        if (design.span >= 100) return n;
        return std::max(1, static_cast<int>(std::lround(design.span * (n - 1) / 100.0)) + 1);
    };
    const int width = scaled(boxWidth), height = scaled(boxHeight);
    const int penW = std::clamp(pen.width, 1, width), penH = std::clamp(pen.height, 1, height);
    // The shapes are drawn in a box smaller by the pen, so that the widened
    // strokes end at the glyph's own box.
    Canvas c;
    for (DotGrid* g : {&c.grid, &c.fill}) {
        g->width = width - penW + 1;
        g->height = height - penH + 1;
        g->dots.assign(static_cast<std::size_t>(g->width * g->height), 0);
    }
    for (const Shape& s : design.shapes) drawShape(c, s);
    DotGrid out;
    out.width = width;
    out.height = height;
    out.dots.assign(static_cast<std::size_t>(width * height), 0);
    const int fillX = (penW - 1) / 2, fillY = (penH - 1) / 2;
    for (int y = 0; y < c.grid.height; ++y)
        for (int x = 0; x < c.grid.width; ++x) {
            if (c.fill.at(x, y)) Canvas::put(out, x + fillX, y + fillY);
            if (!c.grid.at(x, y)) continue;
            for (int dy = 0; dy < penH; ++dy)
                for (int dx = 0; dx < penW; ++dx) Canvas::put(out, x + dx, y + dy);
        }
    return out;
}

}  // namespace fonttools
