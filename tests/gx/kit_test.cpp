// Tests of the kit's display modes, palettes, screen save and restore, timer,
// mouse cursor counting, input reads and the drawing-state guard.
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include <stdexcept>

#include "gx_test_support.h"
#include "platform/gx/keys.h"
#include "platform/gx/kit.h"

namespace {

using gx::DisplayType;
using gx::Kit;
using gxtest::RecordingHost;

// One row of expected figures per display mode. The aspect figures equal width * 3 / (height * 4)
// in hundredths, the shape of a dot when the picture fills a 4:3 screen: 640 * 3 / (350 * 4) =
// 1.371 gives 137, and 640 x 480 gives exactly 100.
struct ModeCase {
    DisplayType type;
    int width, height, colours, aspect;
};

TEST(GxDisplay, ModesHaveTheirSizesColoursAndAspect) {
    const ModeCase cases[] = {
        {DisplayType::Ega640x350x16, 640, 350, 16, 137},
        {DisplayType::Vga640x480x16, 640, 480, 16, 100},
        {DisplayType::Cga640x200x2, 640, 200, 2, 240},
        {DisplayType::Vga320x200x256, 320, 200, 256, 120},
    };
    // A new host and kit per row, so that no mode or palette carries over from the row before.
    for (const ModeCase& c : cases) {
        RecordingHost host;
        Kit kit(host);
        // Asked before a display is selected, so the answer must not depend on an earlier
        // selectDisplay.
        EXPECT_EQ(kit.verifyDisplay(c.type), 0);
        ASSERT_EQ(kit.selectDisplay(c.type), 0);
        ASSERT_EQ(kit.setMode(true), 0);
        EXPECT_TRUE(kit.graphicsMode());
        EXPECT_EQ(kit.width(), c.width);
        EXPECT_EQ(kit.height(), c.height);
        EXPECT_EQ(kit.screen().colours(), c.colours);
        EXPECT_EQ(kit.aspect(), c.aspect);
        // The frame buffer holds one byte per dot whatever the number of colours: 640 x 350 gives
        // 224000 bytes, and the two-colour mode is not packed into bits.
        EXPECT_EQ(kit.screen().pixels().size(), static_cast<std::size_t>(c.width * c.height));
        // The free function must agree with the selected kit, since it can be asked without one.
        const gx::ModeInfo info = gx::modeInfo(c.type);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.aspect, c.aspect);
    }
}

TEST(GxDisplay, UnknownTypeIsRefusedAndGraphicsNeedsAType) {
    RecordingHost host;
    Kit kit(host);
    EXPECT_NE(kit.verifyDisplay(DisplayType::None), 0);
    EXPECT_NE(kit.selectDisplay(DisplayType::None), 0);
    // The refused selection above must leave the kit without a type, so graphics cannot start.
    // Turning graphics off needs no type and succeeds.
    EXPECT_NE(kit.setMode(true), 0);
    EXPECT_FALSE(kit.graphicsMode());
    EXPECT_EQ(kit.setMode(false), 0);
}

TEST(GxDisplay, SixteenColourModesInstallTheStandardPalette) {
    RecordingHost host;
    Kit kit(host);
    ASSERT_EQ(kit.selectDisplay(DisplayType::Vga320x200x256), 0);
    // A grey ramp that differs from the standard colours: entry 14 becomes (14, 14, 14), so it
    // would be noticed below if selecting a 16-colour mode left the old palette in place.
    std::array<gx::Rgb, 256> grey{};
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        grey[static_cast<std::size_t>(i)] = {v, v, v};
    }
    kit.setPalette(grey);
    EXPECT_EQ(kit.screen().palette()[200], (gx::Rgb{200, 200, 200}));

    ASSERT_EQ(kit.selectDisplay(DisplayType::Ega640x350x16), 0);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(kit.screen().palette()[i], gx::standardPalette()[i]) << i;
    EXPECT_EQ(gx::standardPalette()[14], (gx::Rgb{0xFF, 0xFF, 0x55}));
    // Colour 6 is brown, with green at 0x55 where plain dark yellow would have 0xAA, so a palette
    // computed from the colour's bits alone gets this entry wrong.
    EXPECT_EQ(gx::standardPalette()[6], (gx::Rgb{0xAA, 0x55, 0x00}));

    ASSERT_EQ(kit.selectDisplay(DisplayType::Cga640x200x2), 0);
    // The two-colour mode must not inherit the 16-colour palette just installed, in which entry 1
    // is a blue; here entry 1 is white.
    EXPECT_EQ(kit.screen().palette()[0], (gx::Rgb{0, 0, 0}));
    EXPECT_EQ(kit.screen().palette()[1], (gx::Rgb{0xFF, 0xFF, 0xFF}));
}

TEST(GxDisplay, Palette768IsTakenAsRedGreenBlueColourRegisterValues) {
    RecordingHost host;
    Kit kit(host);
    ASSERT_EQ(kit.selectDisplay(DisplayType::Vga320x200x256), 0);
    std::vector<std::uint8_t> rgb(768, 0);
    // Colour 0: red 0, green 1, blue 2; colour 1: the register maximum 63 in blue
    // (a palette file's 0x3F); colour 2: the high bits are ignored as by the
    // adapter; colour 255: 32, half brightness.
    rgb[1] = 1, rgb[2] = 2;
    // Entries are three bytes each, so index 5 is 1 * 3 + 2, the blue of colour 1.
    rgb[5] = 63;
    // Six bits of a register value count: 0xFF leaves 63, 0x40 leaves 0 and 0x80 | 21 leaves 21.
    // Without the mask these would scale past 255 or wrap.
    rgb[6] = 0xFF, rgb[7] = 0x40, rgb[8] = 0x80 | 21;
    rgb[765] = rgb[766] = rgb[767] = 32;
    kit.setPalette768(rgb.data());
    // The results fit v * 4 + v / 16 in whole numbers, which takes 0..63 onto the full 0..255: 1
    // gives 4, 21 gives 84 + 1 = 85, 32 gives 128 + 2 = 130 and 63 gives 252 + 3 = 255. A plain v
    // * 4 would stop at 252, short of full white.
    EXPECT_EQ(kit.screen().palette()[0], (gx::Rgb{0, 4, 8}));
    EXPECT_EQ(kit.screen().palette()[1], (gx::Rgb{0, 0, 255}));
    EXPECT_EQ(kit.screen().palette()[2], (gx::Rgb{255, 0, 85}));
    EXPECT_EQ(kit.screen().palette()[255], (gx::Rgb{130, 130, 130}));
}

TEST(GxDisplay, The256ColourModeStartsWith256ColoursToChooseFrom) {
    RecordingHost host;
    Kit kit(host);
    ASSERT_EQ(kit.selectDisplay(DisplayType::Vga320x200x256), 0);
    const auto& p = kit.screen().palette();
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(p[i], gx::standardPalette()[i]) << i;
    EXPECT_EQ(p[16], (gx::Rgb{0, 0, 0}));
    EXPECT_EQ(p[31], (gx::Rgb{255, 255, 255}));
    // Starts at 17 because entry i is compared with entry i - 1. With the ends fixed at 0 and 255
    // above, the sixteen entries 16..31 must form a strictly rising ramp.
    for (std::size_t i = 17; i < 32; ++i) {
        EXPECT_GT(p[i].r, p[i - 1].r) << i;  // greys, lighter one by one
        EXPECT_TRUE(p[i].r == p[i].g && p[i].g == p[i].b) << i;
    }
    // The colours beyond the greys can all be told apart, and none is black.
    std::set<std::tuple<int, int, int>> seen;
    // Entries 32..247 are 248 - 32 = 216 colours. The set drops duplicates, so a size of 216
    // proves that no two are alike. Entries 248..255 are left out of this check.
    for (std::size_t i = 32; i < 248; ++i) {
        EXPECT_NE(p[i], (gx::Rgb{0, 0, 0})) << i;
        seen.insert({p[i].r, p[i].g, p[i].b});
    }
    EXPECT_EQ(seen.size(), 216U);
    EXPECT_EQ(p[32], (gx::Rgb{0, 0, 255}));  // the first ring starts at full blue
    EXPECT_EQ(p[40], (gx::Rgb{255, 0, 0}));  // and passes full red
}

TEST(GxDisplay, TwoColourModeKeepsOnlyTheLowBitOfAColour) {
    RecordingHost host;
    Kit kit(host);
    ASSERT_EQ(kit.selectDisplay(DisplayType::Cga640x200x2), 0);
    kit.clearDisplay(15);
    // Clearing with 15 stores 15 & 1 = 1. The dot set next gets 14 & 1 = 0, which differs from the
    // cleared screen, so a putPixel that wrote nothing would be noticed.
    EXPECT_EQ(kit.getPixel(10, 10), 1);
    kit.putPixel(5, 5, 14);
    EXPECT_EQ(kit.getPixel(5, 5), 0);
}

// ---------------------------------------------------------------------------

class GxSaveArea : public ::testing::Test {
protected:
    // The screen gets a varied picture rather than one colour, so a block put back one dot off
    // changes the buffer. The copy in before is what the tests compare against.
    void SetUp() override {
        ASSERT_EQ(kit.selectDisplay(DisplayType::Vga640x480x16), 0);
        gxtest::scribble(kit.screen());
        before = kit.screen().pixels();
    }
    RecordingHost host;
    // Must stay below host: members are built in the order they are declared, and the kit is
    // constructed from the host.
    Kit kit{host};
    std::vector<std::uint8_t> before;
};

TEST_F(GxSaveArea, RestoresExactlyWhatWasUnderABox) {
    struct Box {
        int x1, y1, x2, y2;
    };
    // In turn: ordered corners, the same box with its corners swapped, a box over the top left
    // edge, one over the bottom right edge, and the whole screen.
    const Box boxes[] = {{5, 5, 15, 12}, {15, 12, 5, 5}, {-7, -3, 4, 6}, {630, 470, 650, 500}, {0, 0, 639, 479}};
    for (const Box& b : boxes) {
        const gx::SavedArea saved = kit.saveArea(b.x1, b.y1, b.x2, b.y2);
        // The size counts the part of the box that lies off the screen too: -7..4 is 12 wide and
        // -3..6 is 10 high. Keeping the full size lets the restore use the box's own corner, even
        // a negative one.
        EXPECT_EQ(saved.width, std::abs(b.x2 - b.x1) + 1);
        EXPECT_EQ(saved.height, std::abs(b.y2 - b.y1) + 1);
        EXPECT_EQ(saved.pixels.size(), gx::Kit::savedAreaSize(saved.width, saved.height));
        kit.setFillStyle(0, 9);
        kit.rectangle(b.x1, b.y1, b.x2, b.y2, gx::RECT_FILL);
        // Makes sure the fill really damaged the picture; otherwise the restore below would pass
        // without doing anything.
        EXPECT_NE(kit.screen().pixels(), before);
        // The restore takes the top left corner, so swapped corners have to be sorted first: 15,12
        // to 5,5 goes back at 5,5.
        kit.restoreArea(saved, std::min(b.x1, b.x2), std::min(b.y1, b.y2));
        EXPECT_EQ(kit.screen().pixels(), before) << b.x1 << "," << b.y1;
    }
}

TEST_F(GxSaveArea, RestoreElsewhereCopiesTheBlockAndIgnoresGraphicsClipping) {
    const gx::SavedArea saved = kit.saveArea(0, 0, 3, 2);
    // The clip region ends at 1,1 while the block goes to 100,50, so a restore that obeyed it
    // would draw nothing. The target does not overlap the source at 0..3, 0..2, which therefore
    // stays intact for the comparison.
    kit.setClipRegion(0, 0, 1, 1);
    kit.setGraphicsClipping(true);
    kit.restoreArea(saved, 100, 50);
    for (int y = 0; y <= 2; ++y)
        for (int x = 0; x <= 3; ++x) EXPECT_EQ(kit.getPixel(100 + x, 50 + y), kit.getPixel(x, y));
}

TEST_F(GxSaveArea, FarAwayBoxesAndMalformedAreasDoNotReachOutsideTheBuffer) {
    // The span is 4000000000, more than a 32-bit int holds, so a plain x2 - x1 + 1 would overflow.
    // The bound on the result shows that the size is cut down before memory is taken for it.
    const gx::SavedArea far = kit.saveArea(-2000000000, -2000000000, 2000000000, 2000000000);
    EXPECT_LE(far.pixels.size(), gx::Kit::savedAreaSize(100000, 100000));
    kit.restoreArea(far, -2000000000, 2000000000);
    kit.restoreArea(far, 2000000000, -2000000000);
    gx::SavedArea broken;
    broken.width = 50;
    broken.height = 50;
    // The ten bytes of colour 3 fall far short of 50 x 50 dots. A restore that trusted the size
    // would read past the end of the vector, and even a partial copy would show in the comparison
    // below.
    broken.pixels.assign(10, 3);  // claims more than it holds
    kit.restoreArea(broken, 0, 0);
    EXPECT_EQ(kit.screen().pixels(), before);
}

// ---------------------------------------------------------------------------

TEST(GxTimer, CountsHostMillisecondsSinceTheStart) {
    RecordingHost host;
    Kit kit(host);
    // The first key ends the wait of 1000 ms before the timer starts, the second ends the wait of
    // 250 ms after it. A timer counting from the host's own start would show at least 1250.
    host.wait(1000).key('x').wait(250).key('y');
    kit.waitKey();  // the first wait passes
    kit.startTimer();
    kit.waitKey();  // and the second
    const std::uint32_t t = kit.timerMillis();
    // A range rather than an exact figure, as the polling itself may add a few milliseconds.
    EXPECT_GE(t, 250U);
    EXPECT_LT(t, 260U);
}

TEST(GxMouse, HideAndShowNest) {
    RecordingHost host;
    Kit kit(host);
    ASSERT_EQ(kit.selectDisplay(DisplayType::Vga640x480x16), 0);
    EXPECT_FALSE(kit.cursorVisible());
    EXPECT_EQ(kit.initMouse(), 0);
    EXPECT_FALSE(kit.cursorVisible());  // the driver starts with the cursor hidden
    kit.showCursor();
    EXPECT_TRUE(kit.cursorVisible());
    // Behaves like a count that is visible at 0 and never rises above it: two hides give -2, one
    // show gives -1, still hidden, and the next show gives 0.
    kit.hideCursor();
    kit.hideCursor();
    kit.showCursor();
    EXPECT_FALSE(kit.cursorVisible());
    kit.showCursor();
    EXPECT_TRUE(kit.cursorVisible());
    kit.showCursor();  // an extra show does not bank a future hide
    kit.hideCursor();
    EXPECT_FALSE(kit.cursorVisible());
    kit.showCursor();
    // A reset returns to the hidden state of a fresh initMouse, although the cursor was shown just
    // before.
    kit.resetMouse();
    EXPECT_FALSE(kit.cursorVisible());
}

TEST(GxMouse, ReadsPresentTheScreenFirst) {
    RecordingHost host;
    Kit kit(host);
    ASSERT_EQ(kit.selectDisplay(DisplayType::Vga640x480x16), 0);
    kit.initMouse();
    kit.showCursor();
    host.move(17, 23).press(2).key('q');
    EXPECT_EQ(kit.pointer(), (gx::Point{17, 23}));
    EXPECT_TRUE(host.lastCursorVisible);
    // The visibility changes between two reads, so the next present must be given the state of
    // that moment and not a remembered one.
    kit.hideCursor();
    EXPECT_EQ(kit.buttons(), 2);
    EXPECT_FALSE(host.lastCursorVisible);
    EXPECT_EQ(kit.pollKey(), 'q');
    EXPECT_EQ(kit.pollKey(), gx::KEY_NONE);
    // Four reads were made: the pointer, the buttons and two key polls, the last finding nothing.
    // Each presents before it reads, so a user sees the current picture before answering it; the
    // other order would log "RP".
    EXPECT_EQ(host.log, "PRPRPRPR");
}

TEST(GxMouse, ThePointerStaysOnTheScreen) {
    // The axes are limited separately: -3,17 becomes 0,17 with y untouched. On 640 x 480 the last
    // valid place is 639,479, so 640,480 is already one too far.
    struct Case {
        gx::Point reported, seen;
    };
    const Case cases[] = {
        {{5000, 5000}, {639, 479}}, {{-3, 17}, {0, 17}},         {{640, 480}, {639, 479}},
        {{639, -1}, {639, 0}},      {{100000, 3}, {639, 3}},     {{12, 34}, {12, 34}},
    };
    for (const Case& c : cases) {
        RecordingHost host;
        Kit kit(host);
        ASSERT_EQ(kit.selectDisplay(DisplayType::Vga640x480x16), 0);
        host.move(c.reported.x, c.reported.y);
        EXPECT_EQ(kit.pointer(), c.seen) << c.reported.x << "," << c.reported.y;
    }
    // The limit follows the selected mode: with 200 rows the lowest y is 199, not the 479 of the
    // cases above.
    RecordingHost host;
    Kit kit(host);
    ASSERT_EQ(kit.selectDisplay(DisplayType::Cga640x200x2), 0);
    host.move(700, 300);
    EXPECT_EQ(kit.pointer(), (gx::Point{639, 199}));
}

TEST(GxKeyboard, WaitKeyPollsUntilAKeyArrives) {
    RecordingHost host;
    Kit kit(host);
    // The five milliseconds without a key make the first polls come back empty, so waitKey has to
    // go on polling instead of returning KEY_NONE.
    host.wait(5).key(gx::KEY_F1);
    EXPECT_EQ(kit.waitKey(), gx::KEY_F1);
    kit.beep();
    EXPECT_EQ(host.beeps, 1);
}

// Every part of the drawing state, as one comparable value.
struct DrawingState {
    int colour, background, op, thickness, fillPattern, fillColour;
    std::uint16_t pattern;
    bool gclip, tclip;
    gx::Rect gregion, tregion;
    // Compared by address, so two fonts with equal glyphs still count as different.
    const gx::Font* font;
    int fg, bg, alignH, alignV, textOp, face;
    bool operator==(const DrawingState&) const = default;
};

DrawingState stateOf(const Kit& k) {
    // The values are matched to the members by position. Most are ints, so two swapped here would
    // compile and mislabel the state; keep this order in step with DrawingState when adding a
    // part.
    return {k.colour(), k.background(), k.writeOp(), k.lineThickness(), k.fillPattern(), k.fillColour(),
            k.linePattern(), k.graphicsClipping(), k.textClipping(), k.clipRegion(), k.textClipRegion(), k.font(),
            k.textForeground(), k.textBackground(), k.textAlignH(), k.textAlignV(), k.textWriteOp(), k.textFace()};
}

// Sets the parts from one number. The two-way choices hang on whether n is even or odd, so calls
// meant to differ throughout need one of each: 2 is used for the outer state, 5 and 7 for the
// inner ones.
void setState(Kit& k, const gx::Font* font, int n) {
    k.setColour(n);
    k.setBackground(n + 1);
    k.setWriteOp(n % 2 == 0 ? gx::WRITE_REPLACE : gx::WRITE_XOR);
    // The thickness stays in 1..4: n = 2 gives 3, 5 gives 2 and 7 gives 4.
    k.setLineStyle(static_cast<std::uint16_t>(0x0F0F * n), n % 4 + 1);
    k.setFillStyle(n, n + 2);
    k.setGraphicsClipping(n % 2 == 0);
    k.setTextClipping(n % 2 != 0);
    k.setClipRegion(n, n + 1, 100 + n, 200 + n);
    k.setTextClipRegion(2 * n, n, 300 + n, 100 + n);
    k.selectFont(font);
    k.setTextColour(n + 3, n + 4);
    k.setTextAlign(n % 2 == 0 ? gx::ALIGN_LEFT : gx::ALIGN_CENTRE, n % 2 == 0 ? gx::ALIGN_TOP : gx::ALIGN_BASELINE);
    k.setTextWriteOp(n % 2 == 0 ? gx::WRITE_XOR : gx::WRITE_REPLACE);
    k.setTextFace(n % 2 == 0 ? gx::FACE_NORMAL : gx::FACE_TRANSPARENT);
}

TEST(GxState, GuardRestoresTheWholeDrawingStateHoweverTheScopeIsLeft) {
    RecordingHost host;
    Kit kit(host);
    ASSERT_EQ(kit.selectDisplay(DisplayType::Vga640x480x16), 0);
    // Two objects with the same glyphs, told apart by their addresses, so the guard must put back
    // the very font that was selected.
    const gx::Font one = gx::builtinFont8x8(), two = gx::builtinFont8x8();
    setState(kit, &one, 2);
    const DrawingState before = stateOf(kit);
    {
        gx::DrawStateGuard guard(kit);
        setState(kit, &two, 5);
        ASSERT_NE(stateOf(kit), before);  // every part changed in the scope
    }
    EXPECT_EQ(stateOf(kit), before);
    try {
        gx::DrawStateGuard guard(kit);
        setState(kit, &two, 7);
        // Unwinding destroys the guard before the handler runs, so the state is already back when
        // it is compared after the catch.
        throw std::runtime_error("a failure in the middle of drawing");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(stateOf(kit), before);
}

TEST(GxMouse, TheCursorIsHiddenWhileTheGuardLivesHoweverTheScopeIsLeft) {
    RecordingHost host;
    Kit kit(host);
    ASSERT_EQ(kit.selectDisplay(DisplayType::Vga640x480x16), 0);
    kit.initMouse();
    kit.showCursor();
    {
        const gx::CursorHidden hidden(kit);
        EXPECT_FALSE(kit.cursorVisible());
        {
            // The inner guard may undo no more than its own hide. If its end simply showed the
            // cursor, drawing in the rest of the outer scope would run with the cursor visible.
            const gx::CursorHidden again(kit);
        }
        EXPECT_FALSE(kit.cursorVisible());  // nested: still hidden
    }
    EXPECT_TRUE(kit.cursorVisible());
    try {
        const gx::CursorHidden hidden(kit);
        throw std::runtime_error("a failure while the cursor is hidden");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(kit.cursorVisible());
}

TEST(GxState, ClippingSettersReturnThePreviousStateAndRegionsAreOrdered) {
    RecordingHost host;
    Kit kit(host);
    // No display has been selected here: clipping starts off, and its setters work on the kit
    // before a mode is chosen.
    EXPECT_FALSE(kit.setGraphicsClipping(true));
    EXPECT_TRUE(kit.setGraphicsClipping(true));
    EXPECT_TRUE(kit.setGraphicsClipping(false));
    EXPECT_FALSE(kit.setTextClipping(true));
    EXPECT_TRUE(kit.setTextClipping(false));
    // Corners given in the wrong order are sorted on each axis: 30,40 to 10,20 is kept as 10,20 to
    // 30,40, so code using the region can rely on x1 <= x2 and y1 <= y2.
    kit.setClipRegion(30, 40, 10, 20);
    EXPECT_EQ(kit.clipRegion(), (gx::Rect{10, 20, 30, 40}));
    kit.setTextClipRegion(1, 2, 3, 4);
    EXPECT_EQ(kit.textClipRegion(), (gx::Rect{1, 2, 3, 4}));
}

}  // namespace
