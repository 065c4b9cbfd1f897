// The window's picture arithmetic: output sizes to picture rectangles (whole
// multiples of the 4:3 picture, centred; the largest 4:3 fit below one times),
// output pixels back to frame-buffer pixels, window coordinates to output pixels
// on high-density screens, and the cursor's scale.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/sdl/picture_fit.h"

namespace {

using zib::host::PictureRect;

// One row of the size table: an output of outW by outH pixels and a frame buffer fbWidth pixels
// wide go in, the picture's rectangle comes out. The buffer's height is no input, because the
// picture is 4:3 whatever the mode, so 640 wide means 480 high.
struct FitCase {
    const char* name;
    int outW, outH, fbWidth;
    PictureRect expected;
};

// With a whole multiple the tighter side decides: 2560x1000 would hold four widths of 640 but only
// two heights of 480, so the picture is 1280x960 at x = (2560 - 1280) / 2 = 640 and y = (1000 -
// 960) / 2 = 20. Below one times both sides round down, as 3x2 giving 2x1 shows. A size that
// leaves no whole row, a negative size or a missing buffer must give the all-zero rectangle.
const FitCase FIT_CASES[] = {
    {"exactly_one_times", 640, 480, 640, {0, 0, 640, 480}},
    {"one_and_a_half_stays_one", 960, 720, 640, {160, 120, 640, 480}},
    {"exactly_two_times", 1280, 960, 640, {0, 0, 1280, 960}},
    {"wide_window_limited_by_height", 2560, 1000, 640, {640, 20, 1280, 960}},
    {"tall_window_limited_by_width", 700, 2000, 640, {30, 760, 640, 480}},
    {"full_hd", 1920, 1080, 640, {320, 60, 1280, 960}},
    {"high_density_output", 3840, 2160, 640, {640, 120, 2560, 1920}},
    {"mcga_three_times", 1024, 768, 320, {32, 24, 960, 720}},
    {"mcga_four_times", 1280, 960, 320, {0, 0, 1280, 960}},
    {"text_console_width", 1280, 1024, 640, {0, 32, 1280, 960}},
    {"below_one_times_keeps_four_by_three", 400, 300, 640, {0, 0, 400, 300}},
    {"below_one_times_narrow", 320, 600, 640, {0, 180, 320, 240}},
    {"a_few_pixels", 3, 2, 640, {0, 0, 2, 1}},
    {"one_pixel_high", 100, 1, 640, {0, 0, 0, 0}},
    {"nothing", 0, 0, 640, {0, 0, 0, 0}},
    {"negative", -5, 100, 640, {0, 0, 0, 0}},
    {"no_buffer", 640, 480, 0, {0, 0, 0, 0}},
};

// GoogleTest finds this by the type of its argument and uses it to print a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, OutputSizeGivesThePictureRectangle) {
    const FitCase& c = GetParam();
    EXPECT_EQ(zib::host::fitPicture(c.outW, c.outH, c.fbWidth), c.expected);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, Fit, ::testing::ValuesIn(FIT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// One row for the way back: (ox, oy) counts from the output's corner, not the picture's, and fbW
// by fbH is the real mode, whose height may differ from the 4:3 height.
struct PointCase {
    const char* name;
    PictureRect picture;
    int fbW, fbH, ox, oy;
    gx::Point expected;
};

// Points in the border clamp to the nearest edge pixel, so 159 with the picture starting at 160
// gives 0 and not -1. Each axis scales on its own and rounds down: row 479 of 480 on a 350-row
// buffer is 479 * 350 / 480 = 349. An empty picture has no size to divide by and must give {0, 0}.
const PointCase POINT_CASES[] = {
    {"top_left_pixel", {160, 120, 640, 480}, 640, 480, 160, 120, {0, 0}},
    {"bottom_right_pixel", {160, 120, 640, 480}, 640, 480, 799, 599, {639, 479}},
    {"left_border_goes_to_the_edge", {160, 120, 640, 480}, 640, 480, 10, 300, {0, 180}},
    {"just_left_of_the_picture", {160, 120, 640, 480}, 640, 480, 159, 119, {0, 0}},
    {"right_border_goes_to_the_edge", {160, 120, 640, 480}, 640, 480, 900, 700, {639, 479}},
    {"two_times_block_start", {0, 0, 1280, 960}, 640, 480, 2, 4, {1, 2}},
    {"two_times_block_end", {0, 0, 1280, 960}, 640, 480, 3, 5, {1, 2}},
    {"ega_rows_stretched", {0, 0, 640, 480}, 640, 350, 320, 240, {320, 175}},
    {"ega_last_row", {0, 0, 640, 480}, 640, 350, 639, 479, {639, 349}},
    {"cga_rows_stretched", {0, 0, 1280, 960}, 640, 200, 1279, 959, {639, 199}},
    {"mcga_three_times", {32, 24, 960, 720}, 320, 200, 32 + 3 * 100 + 2, 24 + 719, {100, 199}},
    {"empty_picture", {0, 0, 0, 0}, 640, 480, 50, 50, {0, 0}},
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class Back : public ::testing::TestWithParam<PointCase> {};

TEST_P(Back, OutputPixelGivesTheFrameBufferPixel) {
    const PointCase& c = GetParam();
    EXPECT_EQ(zib::host::frameBufferPixel(c.picture, c.fbW, c.fbH, c.ox, c.oy), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Points, Back, ::testing::ValuesIn(POINT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureFit, EveryFrameBufferPixelIsAnEqualBlockAtWholeScales) {
    // Nearest-neighbour sampling at a whole multiple shows every pixel as a block of
    // times x times: the mapping back must give each pixel exactly that many points.
    for (int times = 1; times <= 3; ++times) {
        // The extra 7 and 5 pixels are too few for the next multiple but leave a border, so p.x
        // and p.y are not zero and a mapping that forgot the picture's offset would fail.
        const PictureRect p = zib::host::fitPicture(640 * times + 7, 480 * times + 5, 640);
        ASSERT_EQ(p.w, 640 * times);
        for (int ox = p.x; ox < p.x + p.w; ++ox) {
            const gx::Point at = zib::host::frameBufferPixel(p, 640, 480, ox, p.y);
            // At three times, the output pixel 302 to the right of p.x belongs to buffer pixel 302
            // / 3 = 100. The assertion stops at the first mismatch instead of reporting one for
            // each output pixel.
            ASSERT_EQ(at.x, (ox - p.x) / times) << "times " << times << ", x " << ox;
        }
    }
}

// On a screen with twice as many output pixels as window units, 799 becomes 799 * 1600 / 800 =
// 1598. A window width of 0 cannot be divided by, so the coordinate comes back unchanged.
TEST(PictureFit, WindowCoordinatesScaleToOutputPixels) {
    EXPECT_EQ(zib::host::windowToOutput(100, 800, 800), 100);
    EXPECT_EQ(zib::host::windowToOutput(100, 800, 1600), 200);
    EXPECT_EQ(zib::host::windowToOutput(799, 800, 1600), 1598);
    EXPECT_EQ(zib::host::windowToOutput(7, 0, 1600), 7);  // a window with no size yet
}

// The scale is the picture's width over 640, rounded to nearest: 960 is one and a half times and
// is the first width to give 2. It never falls below 1 here, even for an empty picture.
TEST(PictureFit, CursorGrowsWithThePicture) {
    EXPECT_EQ(zib::host::cursorScale(0), 1);
    EXPECT_EQ(zib::host::cursorScale(640), 1);
    EXPECT_EQ(zib::host::cursorScale(959), 1);
    EXPECT_EQ(zib::host::cursorScale(960), 2);
    EXPECT_EQ(zib::host::cursorScale(1280), 2);
    EXPECT_EQ(zib::host::cursorScale(2560), 4);
}

// The arrow keeps its size against the picture's own pixels: on the 1024-wide
// display it is as large beside the text and squares as on the 640-wide ones.
TEST(PictureFit, CursorGrowsWithTheWiderPictureByItsOwnPixels) {
    EXPECT_EQ(zib::host::cursorScale(1024, 1024), 1);
    EXPECT_EQ(zib::host::cursorScale(1535, 1024), 1);
    EXPECT_EQ(zib::host::cursorScale(1536, 1024), 2);
    EXPECT_EQ(zib::host::cursorScale(2048, 1024), 2);
    EXPECT_EQ(zib::host::cursorScale(3072, 1024), 3);
    EXPECT_EQ(zib::host::cursorScale(640, 1024), 1);  // a window smaller than one times
    EXPECT_EQ(zib::host::cursorScale(1280, 640), 2);
}

}  // namespace

namespace {

// The window opens at the largest whole multiple of its picture (640 x 480, or
// 1024 x 768 on the widest display, not a 640 x 480 multiple with a one-times
// picture inside) that fits the desktop's usable area with the window's frame
// around it, and at least once.
TEST(PictureFit, TheWindowOpensAtTheLargestWholeMultipleThatFits) {
    struct Case {
        const char* what;
        int pictureWidth, usableW, usableH, frameW, frameH, times;
    };
    const Case cases[] = {
        {"1280 x 1024, no frame", 640, 1280, 1024, 0, 0, 2},
        {"1280 x 1024 below a panel, with a title bar", 640, 1280, 994, 0, 30, 2},
        {"side borders leave no room for two times", 640, 1280, 1024, 4, 30, 1},
        {"full HD with a title bar", 640, 1920, 1050, 2, 30, 2},
        {"exactly three times", 640, 1920, 1440, 0, 0, 3},
        {"three times but for the title bar", 640, 1920, 1440, 0, 30, 2},
        {"4K", 640, 3840, 2160, 2, 30, 4},
        {"exactly one times", 640, 640, 480, 0, 0, 1},
        {"a desktop smaller than one times still gets one", 640, 600, 400, 0, 30, 1},
        {"no usable area known", 640, 0, 0, 0, 0, 1},
        {"XGA: 2200 x 1700, no frame", 1024, 2200, 1700, 0, 0, 2},
        {"XGA: exactly two times", 1024, 2048, 1536, 0, 0, 2},
        {"XGA: two times but for the title bar", 1024, 2048, 1536, 0, 30, 1},
        {"XGA: full HD with a title bar", 1024, 1920, 1050, 2, 30, 1},
        {"XGA: 1280 x 1024", 1024, 1280, 1024, 0, 0, 1},
        {"XGA: 4K", 1024, 3840, 2160, 2, 30, 2},
        {"XGA: a desktop smaller than one times still gets one", 1024, 800, 600, 0, 30, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zib::host::openingTimes(c.usableW, c.usableH, c.frameW, c.frameH, c.pictureWidth), c.times)
            << c.what;
}

}  // namespace
