// Tests of the screen's change tracking: every drawing operation of the kit marks
// each row it changes (checked against a before-and-after comparison on random
// inputs), marks nothing far from what it draws, and the palette and size changes
// are told apart from pixel changes.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gx_test_support.h"
#include "platform/gx/kit.h"

namespace {

using gx::Kit;

// Random drawing operations run on a kit with a 640 by 480 screen, and the screen's revision
// numbers are compared with what really changed in its pixels. Each operation draws and returns
// the rows it was meant to reach; the main test copies the screen beforehand, draws, and checks
// every row against both the copy and that range. Two further tests use fixed calls to check
// clipped drawing and to tell palette, pixel and layout changes apart. The generator starts from a
// fixed seed, so a failing round can be repeated.
struct Random {
    std::uint32_t v = 2024;
    int operator()(int lo, int hi) {  // lo..hi inclusive
        v = v * 1664525U + 1013904223U;
        // The low 8 bits are dropped because in a generator of this kind they repeat with a short
        // period. The caller must keep lo <= hi, or the divisor can become 0.
        return lo + static_cast<int>((v >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
    }
};

// One drawing operation with random arguments; it returns the rows it is meant to
// reach (before clipping), so the test can check that the marks stay near them.
struct Operation {
    const char* name;
    std::function<std::pair<int, int>(Kit&, Random&)> draw;
};

const gx::Font& testFont() {
    // The font is built once and lives until the program ends, so the pointer handed to selectFont
    // stays valid across rounds. Its glyphs are three rows high, which fixes the range the text
    // operation returns.
    static const gx::Font font = [] {
        gx::Font f;
        const auto bytes = gxtest::buildFont(65, 66, 3, 2, 1, {{65, {"#.", "##", ".#"}}, {66, {"##", "..", "##"}}});
        EXPECT_EQ(gx::loadFont(bytes, f), gx::FONT_OK);
        return f;
    }();
    return font;
}

const std::vector<Operation>& operations() {
    static const std::vector<Operation> ops = {
        {"line",
         [](Kit& k, Random& r) {
             // The pattern starts at 1 so that it always has a bit set, and the shift makes the
             // second argument 1, 2 or 4.
             k.setLineStyle(static_cast<std::uint16_t>(r(1, 65535)), 1 << r(0, 2));
             // The rows are drawn into variables because they are needed again for the returned
             // range. The columns are drawn inside the call, where C++ leaves the order of
             // evaluation open, so which column gets which number may differ between compilers.
             const int y1 = r(-40, 520), y2 = r(-40, 520);
             k.line(r(-100, 740), y1, r(-100, 740), y2);
             return std::pair{std::min(y1, y2), std::max(y1, y2)};
         }},
        {"rectangle",
         [](Kit& k, Random& r) {
             k.setLineStyle(static_cast<std::uint16_t>(r(1, 65535)), 1 << r(0, 2));
             k.setFillStyle(1, r(0, 15));
             const int y1 = r(-20, 500), y2 = r(-20, 500);
             k.rectangle(r(-20, 660), y1, r(-20, 660), y2, r(1, 3));
             return std::pair{std::min(y1, y2), std::max(y1, y2)};
         }},
        {"clear rectangle",
         [](Kit& k, Random& r) {
             k.setBackground(r(0, 15));
             const int y1 = r(-20, 500), y2 = r(-20, 500);
             k.clearRect(r(-20, 660), y1, r(-20, 660), y2);
             return std::pair{std::min(y1, y2), std::max(y1, y2)};
         }},
        {"ellipse arc",
         [](Kit& k, Random& r) {
             const int y1 = r(-20, 500), y2 = r(-20, 500);
             // The range covers the whole box of the ellipse, although an arc may touch only part
             // of it; that suffices as an outer bound for the marks.
             k.ellipseArc(r(-20, 660), y1, r(-20, 660), y2, r(0, 359), r(0, 720));
             return std::pair{std::min(y1, y2), std::max(y1, y2)};
         }},
        {"pixel",
         [](Kit& k, Random& r) {
             const int y = r(-5, 485);
             k.putPixel(r(-5, 645), y, r(0, 15));
             return std::pair{y, y};
         }},
        {"text",
         [](Kit& k, Random& r) {
             k.selectFont(&testFont());
             k.setTextColour(r(0, 15), r(0, 15));
             k.setTextWriteOp(r(0, 1) == 0 ? gx::WRITE_REPLACE : gx::WRITE_XOR);
             const int y = r(-5, 485);
             k.outText(r(-5, 645), y, "ABBA");
             return std::pair{y, y + 2};
         }},
        {"restore area",
         [](Kit& k, Random& r) {
             const gx::SavedArea a = k.saveArea(r(0, 600), r(0, 440), r(0, 600), r(0, 440));
             const int y = r(-30, 470);
             k.restoreArea(a, r(-30, 630), y);
             // The height comes from the saved area, not from the random corners. For example, 10
             // rows restored at y = 5 reach rows 5 to 14.
             return std::pair{y, y + a.height - 1};
         }},
    };
    return ops;
}

class ChangeTracking : public ::testing::Test {
protected:
    void SetUp() override {
        kit.selectDisplay(gx::DisplayType::Vga640x480x16);
        kit.setMode(true);
        // The screen is filled after the display and mode are set, so that this happens in the
        // buffer the tests draw on.
        gxtest::scribble(kit.screen());
    }
    // The host must be declared before the kit, which receives it on construction: members are
    // built in this order and destroyed in reverse.
    gxtest::RecordingHost host;
    Kit kit{host};
};

TEST_F(ChangeTracking, EveryChangedRowIsMarkedAndMarksStayNearTheShape) {
    Random r;
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        for (int round = 0; round < 300; ++round) {
            kit.setWriteOp(r(0, 1) == 0 ? gx::WRITE_REPLACE : gx::WRITE_XOR);
            kit.setColour(r(0, 15));
            const bool clip = r(0, 2) == 0;
            kit.setGraphicsClipping(clip);
            kit.setTextClipping(clip);
            kit.setClipRegion(r(0, 639), r(0, 479), r(0, 639), r(0, 479));
            kit.setTextClipRegion(r(0, 639), r(0, 479), r(0, 639), r(0, 479));

            // This has to be a copy, since a reference would show the new pixels and every
            // comparison would find the rows equal.
            const gx::Screen before = kit.screen();
            const std::uint64_t since = before.revision();
            const auto [lo, hi] = op.draw(kit, r);
            const gx::Screen& after = kit.screen();
            for (int y = 0; y < after.height(); ++y) {
                const auto row = [y](const gx::Screen& s) {
                    return std::vector<std::uint8_t>(s.pixels().begin() + y * s.width(),
                                                     s.pixels().begin() + (y + 1) * s.width());
                };
                const bool marked = after.rowRevision(y) > since;
                // The check runs one way only. A changed row must be marked, but a marked row may
                // be unchanged, as when a pixel is overwritten with its own colour.
                if (row(before) != row(after)) {
                    ASSERT_TRUE(marked) << "row " << y << ", round " << round;
                }
                // Thick sides reach two rows past the shape's own rows.
                if (marked) {
                    // A line from row 10 to row 20 may mark rows 8 to 22 and no others. Without
                    // this bound, marking the whole screen on every call would pass.
                    ASSERT_TRUE(y >= lo - 2 && y <= hi + 2) << "row " << y << " marked, shape " << lo << ".." << hi;
                }
            }
            EXPECT_EQ(after.paletteRevision(), before.paletteRevision());
        }
    }
}

TEST_F(ChangeTracking, DrawingWhollyOutsideTheClipMarksNothing) {
    kit.setClipRegion(100, 100, 200, 200);
    kit.setGraphicsClipping(true);
    // The shapes start at 300, far enough from the clip's edge at 200 that even thick sides stay
    // outside, and the pixel lies on the opposite side. Comparing the screen's overall revision
    // catches any mark, whichever row it is on.
    const std::uint64_t since = kit.screen().revision();
    kit.setLineStyle(0xFFFF, 4);
    kit.line(300, 300, 400, 450);
    kit.rectangle(300, 300, 400, 450, gx::RECT_BOTH);
    kit.clearRect(300, 300, 400, 450);
    kit.ellipseArc(300, 300, 400, 450, 0, 360);
    kit.putPixel(50, 50, 3);
    EXPECT_EQ(kit.screen().revision(), since);
}

TEST_F(ChangeTracking, PaletteSizeAndWholeScreenChangesAreToldApart) {
    gx::Screen& s = kit.screen();
    const std::uint64_t layout = s.layoutRevision();
    std::uint64_t since = s.revision();

    std::array<gx::Rgb, 256> palette = s.palette();
    palette[3] = {1, 2, 3};
    kit.setPalette(palette);
    EXPECT_GT(s.paletteRevision(), since);
    // A palette change must leave every row's revision where it was, so that it is not taken for a
    // change of pixels.
    for (int y = 0; y < s.height(); ++y) ASSERT_LE(s.rowRevision(y), since) << y;

    since = s.revision();
    kit.clearDisplay(5);
    for (int y = 0; y < s.height(); ++y) ASSERT_GT(s.rowRevision(y), since) << y;
    EXPECT_EQ(s.layoutRevision(), layout);

    since = s.revision();
    kit.selectDisplay(gx::DisplayType::Ega640x350x16);
    EXPECT_GT(s.layoutRevision(), since);
    // The new display has 350 rows, so 349 is the last. Changing the size marks it with the same
    // revision as the layout, while asking for row 350 gives 0 instead of reading past the buffer.
    EXPECT_EQ(s.rowRevision(349), s.layoutRevision());
    EXPECT_EQ(s.rowRevision(350), 0U);  // outside the buffer
}

}  // namespace
