// The picture's place in the window and the mapping back to frame-buffer pixels.
#include "platform/host/sdl/picture_fit.h"

#include <algorithm>

namespace zib::host {

PictureRect fitPicture(int outW, int outH, int fbWidth) {
    if (outW <= 0 || outH <= 0 || fbWidth <= 0) return {};
    const long long baseW = fbWidth;
    // Adding 2 before dividing by 4 rounds to the nearest row. fitWindowTo and openingTimes use
    // the same formula, so a window opened at some multiple is filled exactly by the picture.
    const long long baseH = std::max<long long>(1, (3LL * fbWidth + 2) / 4);
    // The tighter direction decides: 1500 x 1000 for a 640-wide buffer gives min(2, 2), a 1280 x
    // 960 picture at (110, 20).
    const long long times = std::min(outW / baseW, outH / baseH);
    long long w = 0, h = 0;
    if (times >= 1) {
        w = baseW * times;
        h = baseH * times;
    } else {
        w = std::min<long long>(outW, outH * 4LL / 3);
        h = w * 3 / 4;
    }
    // A sliver of an output can still round to nothing: 1 x 1 gives w = 1, h = 0.
    if (w <= 0 || h <= 0) return {};
    return {static_cast<int>((outW - w) / 2), static_cast<int>((outH - h) / 2), static_cast<int>(w),
            static_cast<int>(h)};
}

gx::Point frameBufferPixel(const PictureRect& picture, int fbWidth, int fbHeight, int ox, int oy) {
    if (picture.w <= 0 || picture.h <= 0 || fbWidth <= 0 || fbHeight <= 0) return {};
    // Floor division, so that a point left of or above the picture does not round
    // towards pixel 0 from the wrong side.
    auto scaled = [](long long offset, long long pixels, long long span) {
        const long long n = offset * pixels;
        return n >= 0 ? n / span : -((-n + span - 1) / span);
    };
    // Each axis has its own ratio, so pixels need not be square: with 200 rows shown over 960, an
    // offset of 480 is row 100.
    const long long x = scaled(static_cast<long long>(ox) - picture.x, fbWidth, picture.w);
    const long long y = scaled(static_cast<long long>(oy) - picture.y, fbHeight, picture.h);
    return {static_cast<int>(std::clamp<long long>(x, 0, fbWidth - 1)),
            static_cast<int>(std::clamp<long long>(y, 0, fbHeight - 1))};
}

int windowToOutput(int windowCoordinate, int windowSize, int outputSize) {
    if (windowSize <= 0 || outputSize <= 0 || windowSize == outputSize) return windowCoordinate;
    // The product is taken in 64 bits before dividing, and the result is truncated: 100 in a
    // 640-wide window with 1280 output pixels becomes 200.
    return static_cast<int>(static_cast<long long>(windowCoordinate) * outputSize / windowSize);
}

int openingTimes(int usableW, int usableH, int frameW, int frameH, int pictureWidth) {
    const int w = usableW - std::max(0, frameW), h = usableH - std::max(0, frameH);
    const int baseW = std::max(1, pictureWidth), baseH = std::max(1, (3 * baseW + 2) / 4);
    // A desktop smaller than the frame or one picture gives zero or less here, hence the floor of
    // 1.
    return std::max(1, std::min(w / baseW, h / baseH));
}

int cursorScale(int pictureWidth, int fbWidth) {
    const int base = std::max(1, fbWidth);
    // Half the base rounds to the nearest multiple: for 640, a width of 959 gives 1 and 960 gives
    // 2. The result is at least 1, so it never equals the 0 with which updateCursor forces a new
    // choice.
    return std::max(1, (pictureWidth + base / 2) / base);
}

}  // namespace zib::host
