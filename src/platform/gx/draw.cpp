// The graphics kit's drawing: pixels, patterned thick lines, rectangles and
// elliptical arcs, all with the current write operation and clipped to the clip
// region (when on) and always to the frame buffer.  Shapes whose parts overlap
// (rectangle corners, the ends of an ellipse's quadrants) touch each pixel once,
// so drawing one twice with exclusive-or restores the screen exactly.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/gx/kit.h"

namespace gx {

namespace {

__extension__ typedef __int128 Wide;

// Ellipses with a larger half-axis are not drawn: they cannot be on screen in any
// sensible use, and the midpoint arithmetic must stay inside 64 bits.
constexpr long long MAX_RADIUS = 16384;

bool patternBit(std::uint16_t pattern, long long step) {
    return ((pattern >> (15 - (step & 15))) & 1U) != 0;
}

bool isEmpty(const Rect& b) { return b.x1 > b.x2 || b.y1 > b.y2; }

// Calls f(x, y) for every set pixel of the line from (x1, y1) to (x2, y2) that lies
// within bounds.  The pattern's bits are taken one per step along the major axis
// from (x1, y1), most significant first, so it runs along the line; a thick line is
// `thickness` parallel copies offset across the major axis, which never share a
// pixel with one another.
template <class F>
void forEachLinePixel(int x1, int y1, int x2, int y2, std::uint16_t pattern, int thickness, const Rect& bounds,
                      F&& f) {
    if (isEmpty(bounds)) return;
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long n = xMajor ? std::llabs(dx) : std::llabs(dy);
    const long long m = xMajor ? std::llabs(dy) : std::llabs(dx);
    const long long majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const long long minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long major0 = xMajor ? x1 : y1;
    const long long minor0 = xMajor ? y1 : x1;
    const long long majLo = xMajor ? bounds.x1 : bounds.y1;
    const long long majHi = xMajor ? bounds.x2 : bounds.y2;
    const long long minLo = xMajor ? bounds.y1 : bounds.x1;
    const long long minHi = xMajor ? bounds.y2 : bounds.x2;
    const int lo = -((thickness - 1) / 2), hi = thickness / 2;

    // Only the steps whose major coordinate is inside the bounds are visited, so a
    // line with far-away ends costs no more than one that fits the screen.
    long long first, last;
    if (majorSign > 0) {
        first = std::max<long long>(0, majLo - major0);
        last = std::min<long long>(n, majHi - major0);
    } else {
        first = std::max<long long>(0, major0 - majHi);
        last = std::min<long long>(n, major0 - majLo);
    }
    if (first > last) return;
    // The minor offset of step i is (2im + n) div 2n, the nearest whole number to
    // i*m/n; it is computed once for the first step and then carried along.
    const long long den = 2 * std::max<long long>(n, 1);
    const Wide num0 = Wide{2} * first * m + n;
    long long off = static_cast<long long>(num0 / den);
    long long rem = static_cast<long long>(num0 % den);
    for (long long i = first; i <= last; ++i) {
        if (i > first) {
            rem += 2 * m;
            if (rem >= den) {
                rem -= den;
                ++off;
            }
        }
        if (!patternBit(pattern, i)) continue;
        const long long major = major0 + majorSign * i;
        const long long minor = minor0 + minorSign * off;
        for (int k = lo; k <= hi; ++k) {
            const long long mk = minor + k;
            if (mk < minLo || mk > minHi) continue;
            if (xMajor) {
                f(static_cast<int>(major), static_cast<int>(mk));
            } else {
                f(static_cast<int>(mk), static_cast<int>(major));
            }
        }
    }
}

Rect intersect(const Rect& a, long long x1, long long y1, long long x2, long long y2) {
    Rect r = a;
    if (x1 > r.x1) r.x1 = static_cast<int>(std::min<long long>(x1, r.x2 + 1LL));
    if (y1 > r.y1) r.y1 = static_cast<int>(std::min<long long>(y1, r.y2 + 1LL));
    if (x2 < r.x2) r.x2 = static_cast<int>(std::max<long long>(x2, r.x1 - 1LL));
    if (y2 < r.y2) r.y2 = static_cast<int>(std::max<long long>(y2, r.y1 - 1LL));
    return r;
}

// The first quadrant of an ellipse with half-axes a and b (x and y >= 0), from
// (0, b) to (a, 0), by the midpoint algorithm in integers scaled by 4.
void quadrant(long long a, long long b, std::vector<std::pair<long long, long long>>& out) {
    if (a == 0) {
        for (long long y = 0; y <= b; ++y) out.emplace_back(0, y);
        return;
    }
    if (b == 0) {
        for (long long x = 0; x <= a; ++x) out.emplace_back(x, 0);
        return;
    }
    const long long a2 = a * a, b2 = b * b;
    long long x = 0, y = b;
    long long d = 4 * b2 - 4 * a2 * b + a2;
    while (b2 * x < a2 * y) {
        out.emplace_back(x, y);
        if (d < 0) {
            d += 4 * b2 * (2 * x + 3);
        } else {
            d += 4 * b2 * (2 * x + 3) - 8 * a2 * (y - 1);
            --y;
        }
        ++x;
    }
    d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    while (y >= 0) {
        out.emplace_back(x, y);
        if (d > 0) {
            d += 4 * a2 * (3 - 2 * y);
        } else {
            d += 4 * b2 * (2 * x + 2) + 4 * a2 * (3 - 2 * y);
            ++x;
        }
        --y;
    }
    // Make sure the ellipse reaches the ends of its horizontal axis.
    long long lastX = out.back().first;
    while (lastX < a) out.emplace_back(++lastX, 0);
}

// The rows a drawing touched, gathered pixel by pixel and marked once at the end.
struct RowSpan {
    long long lo = 1, hi = 0;
    void add(long long y) {
        if (lo > hi) {
            lo = hi = y;
        } else {
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
    }
    void markIn(Screen& screen) const {
        if (lo <= hi) screen.markRows(lo, hi);
    }
};

long long floorMod(long long v, long long m) {
    const long long r = v % m;
    return r < 0 ? r + m : r;
}

}  // namespace

void Kit::applyPixel(std::size_t idx, int colour, int op) {
    std::uint8_t& p = screen_.rawPixels()[idx];
    const auto c = static_cast<std::uint8_t>(colour & (screen_.colours() - 1));
    switch (op) {
        case WRITE_XOR: p = static_cast<std::uint8_t>(p ^ c); break;
        case 1: p = static_cast<std::uint8_t>(p & c); break;  // and
        case 2: p = static_cast<std::uint8_t>(p | c); break;  // or
        default: p = c; break;
    }
}

void Kit::plot(int x, int y, int colour, int op) {
    if (!insideClip(x, y)) return;
    screen_.markRows(y, y);
    applyPixel(static_cast<std::size_t>(y) * static_cast<std::size_t>(screen_.width()) + static_cast<std::size_t>(x),
               colour, op);
}

void Kit::putPixel(int x, int y, int colour) { plot(x, y, colour, writeOp_); }

int Kit::getPixel(int x, int y) const { return screen_.at(x, y); }

void Kit::thinLine(int x1, int y1, int x2, int y2, int colour, int op, bool patterned) {
    const std::size_t w = static_cast<std::size_t>(screen_.width());
    const std::uint16_t pattern = patterned ? pattern_ : 0xFFFF;
    RowSpan rows;
    forEachLinePixel(x1, y1, x2, y2, pattern, 1, drawBounds(), [&](int x, int y) {
        rows.add(y);
        applyPixel(static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x), colour, op);
    });
    rows.markIn(screen_);
}

void Kit::line(int x1, int y1, int x2, int y2) {
    const std::size_t w = static_cast<std::size_t>(screen_.width());
    std::uint8_t* const pixels = screen_.rawPixels();
    const auto c = static_cast<std::uint8_t>(colour_ & (screen_.colours() - 1));
    const std::uint16_t pattern = pattern_;
    // Exclusive-or and replace, the operations lines are drawn with, are written
    // directly; the others go through applyPixel.
    RowSpan rows;
    if (writeOp_ == WRITE_XOR) {
        forEachLinePixel(x1, y1, x2, y2, pattern, thickness_, drawBounds(), [&](int x, int y) {
            rows.add(y);
            pixels[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)] ^= c;
        });
    } else if (writeOp_ == WRITE_REPLACE) {
        forEachLinePixel(x1, y1, x2, y2, pattern, thickness_, drawBounds(), [&](int x, int y) {
            rows.add(y);
            pixels[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)] = c;
        });
    } else {
        forEachLinePixel(x1, y1, x2, y2, pattern, thickness_, drawBounds(), [&](int x, int y) {
            rows.add(y);
            applyPixel(static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x), colour_, writeOp_);
        });
    }
    rows.markIn(screen_);
}

void Kit::rectangle(int x1, int y1, int x2, int y2, int mode) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const Rect bounds = drawBounds();
    if (isEmpty(bounds)) return;
    const std::size_t w = static_cast<std::size_t>(screen_.width());

    // The outline's set pixels, each once even where the sides meet.
    std::vector<std::size_t> outline;
    if (mode & RECT_OUTLINE) {
        auto side = [&](int ax, int ay, int bx, int by) {
            forEachLinePixel(ax, ay, bx, by, pattern_, thickness_, bounds, [&](int x, int y) {
                outline.push_back(static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x));
            });
        };
        side(x1, y1, x2, y1);
        side(x2, y1, x2, y2);
        side(x2, y2, x1, y2);
        side(x1, y2, x1, y1);
        std::sort(outline.begin(), outline.end());
        outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    }
    // The outline's thick sides reach at most two rows beyond the corners.
    if ((mode & (RECT_OUTLINE | RECT_FILL)) != 0 && y2 + 2LL >= bounds.y1 && y1 - 2LL <= bounds.y2)
        screen_.markRows(std::max<long long>(y1 - 2LL, bounds.y1), std::min<long long>(y2 + 2LL, bounds.y2));
    if (mode & RECT_FILL) {
        const Rect f = intersect(bounds, x1, y1, x2, y2);
        // With exclusive-or, pixels the outline will cover are left to the outline so
        // that no pixel is changed twice; with replace the outline simply overwrites.
        const bool skipOutline = writeOp_ == WRITE_XOR && !outline.empty();
        for (int y = f.y1; y <= f.y2; ++y) {
            for (int x = f.x1; x <= f.x2; ++x) {
                const std::size_t idx = static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
                if (skipOutline && std::binary_search(outline.begin(), outline.end(), idx)) continue;
                applyPixel(idx, fillColour_, writeOp_);
            }
        }
    }
    for (std::size_t idx : outline) applyPixel(idx, colour_, writeOp_);
}

void Kit::clearRect(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const Rect f = intersect(drawBounds(), x1, y1, x2, y2);
    const std::size_t w = static_cast<std::size_t>(screen_.width());
    if (f.x1 <= f.x2) screen_.markRows(f.y1, f.y2);  // none when the rectangle misses
    for (int y = f.y1; y <= f.y2; ++y) {
        for (int x = f.x1; x <= f.x2; ++x) {
            applyPixel(static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x), background_, WRITE_REPLACE);
        }
    }
}

void Kit::ellipseArc(int x1, int y1, int x2, int y2, int startDeg, int endDeg) {
    const long long left = std::min(x1, x2), right = std::max(x1, x2);
    const long long top = std::min(y1, y2), bottom = std::max(y1, y2);
    const Rect bounds = drawBounds();
    if (isEmpty(bounds) || right < bounds.x1 || left > bounds.x2 || bottom < bounds.y1 || top > bounds.y2) return;
    const long long wd = right - left, ht = bottom - top;
    const long long a = wd / 2, b = ht / 2;
    if (a > MAX_RADIUS || b > MAX_RADIUS) return;
    // An even number of pixels across has two centre columns (rows): the left
    // (upper) half is drawn about one and the right (lower) half about the other,
    // so the curve touches all four sides of the box.
    const long long cxL = left + a, cxR = left + (wd + 1) / 2;
    const long long cyT = top + b, cyB = top + (ht + 1) / 2;

    const long long span = static_cast<long long>(endDeg) - startDeg;
    const bool whole = span >= 360 || span <= -360;
    const double s = static_cast<double>(floorMod(startDeg, 360));
    const double e = static_cast<double>(floorMod(endDeg, 360));
    auto inArc = [&](double deg) {
        if (whole) return true;
        constexpr double EPS = 1e-9;
        if (s <= e) return deg >= s - EPS && deg <= e + EPS;
        return deg >= s - EPS || deg <= e + EPS || deg >= 360.0 - EPS;
    };

    std::vector<std::pair<long long, long long>> q;
    quadrant(a, b, q);
    std::vector<std::size_t> pixels;
    const std::size_t w = static_cast<std::size_t>(screen_.width());
    auto add = [&](long long x, long long y, double deg) {
        if (x < bounds.x1 || x > bounds.x2 || y < bounds.y1 || y > bounds.y2) return;
        if (!inArc(deg)) return;
        pixels.push_back(static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x));
    };
    constexpr double DEG = 180.0 / 3.14159265358979323846;
    for (const auto& [x, y] : q) {
        // The angle of the point on the ellipse's parameter circle, counted
        // anticlockwise from the right-hand end of the horizontal axis.
        const double t = std::atan2(static_cast<double>(y) * static_cast<double>(std::max<long long>(a, 1)),
                                    static_cast<double>(x) * static_cast<double>(std::max<long long>(b, 1))) *
                         DEG;
        add(cxR + x, cyT - y, t);
        add(cxL - x, cyT - y, 180.0 - t);
        add(cxL - x, cyB + y, 180.0 + t);
        add(cxR + x, cyB + y, t == 0.0 ? 0.0 : 360.0 - t);
    }
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    if (!pixels.empty()) screen_.markRows(static_cast<long long>(pixels.front() / w), static_cast<long long>(pixels.back() / w));
    for (std::size_t idx : pixels) applyPixel(idx, colour_, writeOp_);
}

}  // namespace gx
