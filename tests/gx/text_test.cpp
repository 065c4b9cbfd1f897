// Tests of the kit's text output (cells, alignment, exclusive-or, text clipping)
// and of the masked input field, with a small font built by the test.
#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

#include "gx_test_support.h"
#include "platform/gx/keys.h"
#include "platform/gx/kit.h"

namespace {

using gx::Kit;
using gxtest::lines;
using gxtest::picture;

// Glyphs of unequal width, 3, 4 and 5 dots, so that a mistake in adding up widths moves the
// following characters. The '_' and the bar at 179 are there for the input field, which draws them
// as its overwrite and insert cursors. Other codes in 32..179 exist with width 0.
gx::Font testFont() {
    const std::map<int, std::vector<std::string>> art = {
        {' ', {"...", "...", "...", "...", "..."}},
        {'A', {".#.", "#.#", "###", "#.#", "..."}},
        {'B', {"####.", "#...#", "####.", "#...#", "####."}},
        {'1', {".#.", "##.", ".#.", ".#.", "###"}},
        {'_', {"....", "....", "....", "....", "####"}},
        {179, {".#.", ".#.", ".#.", ".#.", ".#."}},
    };
    gx::Font font;
    // An EXPECT, because ASSERT returns without a value and cannot be used in a function that
    // returns a font.
    EXPECT_EQ(gx::loadFont(gxtest::buildFont(32, 179, 5, 3, 1, art), font), gx::FONT_OK);
    return font;
}

class GxText : public ::testing::Test {
protected:
    // Runs after the members are built, so the font is already loaded when its address is handed
    // to the kit. Foreground 14 shows as 'E' in a picture and background 1 as '1'.
    void SetUp() override {
        ASSERT_EQ(kit.selectDisplay(gx::DisplayType::Vga640x480x16), 0);
        kit.selectFont(&font);
        kit.setTextColour(14, 1);
    }
    gxtest::RecordingHost host;
    Kit kit{host};
    gx::Font font = testFont();
};

// The region 19..28, 9..15 around "AB" drawn at 20,10: A fills columns 20..22, B fills 23..27, and
// a margin of one dot on all sides must stay black. Several tests reach this same picture by
// different alignments and calls.
const std::string AB_AT_20_10 = lines({
    "..........",
    ".1E1EEEE1.",
    ".E1EE111E.",
    ".EEEEEEE1.",
    ".E1EE111E.",
    ".111EEEE1.",
    "..........",
});

TEST_F(GxText, CellsArePaintedInTheBackgroundAndDotsInTheForeground) {
    // The cell width comes from the font header, while the text width is the sum of the glyph
    // widths, 3 + 5. That both are 8 is a coincidence of this font; "A" alone would be 3 wide in
    // an 8-wide cell.
    EXPECT_EQ(kit.cellWidth(), 8);
    EXPECT_EQ(kit.cellHeight(), 5);
    EXPECT_EQ(kit.textWidth("AB"), 8);
    kit.setTextAlign(gx::ALIGN_LEFT, gx::ALIGN_TOP);
    kit.outText(20, 10, "AB");
    EXPECT_EQ(picture(kit.screen(), 19, 9, 28, 15), AB_AT_20_10);
}

TEST_F(GxText, CentreBaselineCentresTheWidthOnXAndPutsTheBaselineAtY) {
    kit.setTextAlign(gx::ALIGN_CENTRE, gx::ALIGN_BASELINE);
    EXPECT_EQ(kit.textAlignH(), gx::ALIGN_CENTRE);
    EXPECT_EQ(kit.textAlignV(), gx::ALIGN_BASELINE);
    kit.outText(24, 13, "AB");  // 8 wide: starts at 20; ascent 3: top at 10
    EXPECT_EQ(picture(kit.screen(), 19, 9, 28, 15), AB_AT_20_10);
}

TEST_F(GxText, CharacterOutputFollowsTheAlignmentToo) {
    kit.setTextAlign(gx::ALIGN_CENTRE, gx::ALIGN_BASELINE);
    // Half of 5 is rounded down, 25 - 2 = 23; rounding up would start at 22 and cover the last
    // column of the A. The baseline at 13 less the ascent of 3 puts the top at 10, level with the
    // A drawn next.
    kit.outChar(25, 13, 'B');  // 5 wide: starts at 23
    kit.setTextAlign(gx::ALIGN_LEFT, gx::ALIGN_TOP);
    kit.outChar(20, 10, 'A');
    EXPECT_EQ(picture(kit.screen(), 19, 9, 28, 15), AB_AT_20_10);
}

TEST_F(GxText, ATransparentFaceWritesOnlyTheDots) {
    kit.clearDisplay(5);
    kit.setTextAlign(gx::ALIGN_LEFT, gx::ALIGN_TOP);
    kit.setTextFace(gx::FACE_TRANSPARENT);
    kit.outText(20, 10, "AB");
    kit.outChar(30, 10, 'A');
    // The expected picture is derived from the normal one: both the cell background '1' and the
    // untouched margin '.' must now show the colour 5 the screen was cleared with.
    std::string expected = AB_AT_20_10;
    std::replace(expected.begin(), expected.end(), '1', '5');
    std::replace(expected.begin(), expected.end(), '.', '5');
    EXPECT_EQ(picture(kit.screen(), 19, 9, 28, 15), expected);
    EXPECT_EQ(picture(kit.screen(), 30, 10, 32, 11), lines({"5E5", "E5E"}));
    // Back to the normal face, the cell is painted again.
    kit.setTextFace(gx::FACE_NORMAL);
    // Drawn over the transparent A at the same place, so the 5s between its dots must turn into
    // the background colour 1.
    kit.outChar(30, 10, 'A');
    EXPECT_EQ(picture(kit.screen(), 30, 10, 32, 11), lines({"1E1", "E1E"}));
}

TEST_F(GxText, ExclusiveOrOnBlackTogglesOnlyTheDotsAndTwiceRestores) {
    gxtest::scribble(kit.screen());
    const std::vector<std::uint8_t> before = kit.screen().pixels();
    // Background 0 is what spares the blank parts of the cells: a colour XOR 0 is unchanged, while
    // the dots are changed by 7.
    kit.setTextColour(7, 0);
    kit.setTextWriteOp(gx::WRITE_XOR);
    kit.outText(100, 100, "AB1");
    for (int y = 95; y < 110; ++y) {
        for (int x = 95; x < 120; ++x) {
            const int was = before[static_cast<std::size_t>(y * 640 + x)];
            // The characters start at 100, 103 and 108, after widths of 3 and 5. The scanned area
            // is larger than the text, so column numbers run from -5 for the A to 11 for the '1',
            // and rows go past the fifth; there font.dot has to answer false, which makes the
            // surroundings count as unchanged.
            const int code = x < 103 ? 'A' : x < 108 ? 'B' : '1';
            const int left = x < 103 ? 100 : x < 108 ? 103 : 108;
            const bool dot = y >= 100 && font.dot(code, x - left, y - 100);
            EXPECT_EQ(kit.getPixel(x, y), dot ? (was ^ 7) : was) << x << "," << y;
        }
    }
    // XOR with the same value cancels itself, (was ^ 7) ^ 7 = was, so a second drawing erases the
    // first without a saved copy.
    kit.outText(100, 100, "AB1");
    EXPECT_EQ(kit.screen().pixels(), before);
}

TEST_F(GxText, TextClippingUsesItsOwnRegion) {
    kit.setClipRegion(0, 0, 1, 1);
    kit.setGraphicsClipping(true);  // does not affect text
    // Cuts through both characters: columns 21..24 keep the last two of the A and the first two of
    // the B. The lower limit of 30 lies below the text, so vertically just the top row is lost.
    kit.setTextClipRegion(21, 11, 24, 30);
    EXPECT_FALSE(kit.setTextClipping(true));
    kit.outText(20, 10, "AB");
    EXPECT_EQ(picture(kit.screen(), 19, 9, 28, 15), lines({
                                                       "..........",
                                                       "..........",
                                                       "..1EE1....",
                                                       "..EEEE....",
                                                       "..1EE1....",
                                                       "..11EE....",
                                                       "..........",
                                                   }));
}

TEST_F(GxText, CharactersTheFontLacksAndFarAwayTextDrawNothing) {
    // Code 1 lies below the font's first character, 32, and code 255 above its last, 179. As plain
    // char may be signed, 0xFF can arrive as -1 and must not be used as a table index.
    kit.outText(20, 10, "\x01\xff");
    for (std::uint8_t p : kit.screen().pixels()) ASSERT_EQ(p, 0);
    // Used for x and for y in all 36 pairs. Near the ends of int, adding a width or row to the
    // position would overflow. The near misses cross an edge: at x = -3 the first A ends just off
    // the screen and the B starts at 0; at 637 the A ends exactly at 639 and the rest falls
    // outside.
    const int far[] = {INT_MIN, -2000000000, -3, 637, 2000000000, INT_MAX};
    for (int a : far) {
        for (int b : far) {
            kit.outText(a, b, "ABAB1");
            kit.outChar(a, b, 'B');
        }
    }
    // Having no font is a valid state: the cell width reads as 0, and text output must return
    // without using the null pointer.
    kit.selectFont(nullptr);
    kit.outText(20, 10, "AB");
    EXPECT_EQ(kit.cellWidth(), 0);
}

// ---------------------------------------------------------------------------
// The input field

struct FieldCase {
    const char* name;
    // What the field holds before the first key; a value longer than the mask is cut to it.
    std::string initial;
    // One character per position, so its length is the field's length. The cases show '!' storing
    // letters in upper case, '9' taking digits, blank, plus, minus and point, and 'X' taking what
    // is typed.
    std::string mask;
    std::vector<int> keys;
    // The text afterwards, padded with blanks to the length of the mask: "AB" in a field of three
    // comes back as "AB ".
    std::string value;
    // The key that ended the field, which inputField returns so that a form can tell Enter from
    // Escape or an arrow.
    int result;
};

const int ENTER = gx::KEY_ENTER;

// A kit of its own on a VGA screen with the test font, for one field's keys.
struct FieldKit {
    // The font is passed by reference and its address is kept in use, so it must outlive this
    // object. The check is an EXPECT because ASSERT cannot be used in a constructor.
    explicit FieldKit(const gx::Font& font) {
        EXPECT_EQ(kit.selectDisplay(gx::DisplayType::Vga640x480x16), 0);
        kit.selectFont(&font);
    }
    // The host stands before the kit because the kit is constructed from it.
    gxtest::RecordingHost keys;
    Kit kit{keys};
};

// In a full field the cursor rests on the last character: '1', '2' in "99" leave it at position 1,
// '3' is refused, Left goes to 0 and '4' gives "42". Backspace after 'a', 'b' likewise removes the
// A, leaves "B " with the cursor at 0, and 'c' makes "C ". Whether typing replaces a pre-filled
// value is settled by the first key that counts: Delete turns FLOWER into LOWER and 'g' overwrites
// the L, but Tab or a refused character settles nothing. Ending with Escape does not undo edits,
// hence "AX".
const FieldCase FIELD_CASES[] = {
    {"letters are upper-cased", "", "!!!!", {'a', 'b', '1', '-', ENTER}, "AB1-", ENTER},
    {"nine takes digits, blank, plus, minus and point", "", "999999", {'1', 'a', '+', ' ', '.', 'Z', '-', '7', ENTER},
     "1+ .-7", ENTER},
    {"X takes anything as typed", "", "XXX", {'a', '%', ENTER}, "a% ", ENTER},
    {"a full field keeps its last character", "", "99", {'1', '2', '3', ENTER}, "12", ENTER},
    {"a full field takes a character again once the cursor moves back", "", "99",
     {'1', '2', '3', gx::KEY_LEFT, '4', ENTER}, "42", ENTER},
    {"end past a full field leaves no room", "AB", "!!", {gx::KEY_END, 'c', ENTER}, "AB", ENTER},
    {"backspace in a full field takes the cursor back", "", "!!", {'a', 'b', gx::KEY_BACKSPACE, 'c', ENTER}, "C ",
     ENTER},
    {"overwrite is the starting mode", "ABCD", "!!!!", {gx::KEY_HOME, 'x', ENTER}, "XBCD", ENTER},
    {"insert pushes the rest right", "ABCD", "!!!!", {gx::KEY_INSERT, 'x', ENTER}, "XABC", ENTER},
    {"insert toggles back", "ABCD", "!!!!", {gx::KEY_INSERT, gx::KEY_INSERT, 'x', ENTER}, "XBCD", ENTER},
    {"backspace removes before the cursor", "", "!!!!", {'a', 'b', 'c', gx::KEY_BACKSPACE, 'd', ENTER}, "ABD ", ENTER},
    {"backspace at the start does nothing", "AB", "!!!", {gx::KEY_BACKSPACE, ENTER}, "AB ", ENTER},
    {"delete removes under the cursor", "ABCD", "!!!!", {gx::KEY_RIGHT, gx::KEY_DELETE, ENTER}, "ACD ", ENTER},
    {"left and right move", "ABCD", "!!!!", {gx::KEY_RIGHT, gx::KEY_RIGHT, gx::KEY_RIGHT, gx::KEY_LEFT, 'x', ENTER},
     "ABXD", ENTER},
    {"home goes to the start", "ABCD", "!!!!", {gx::KEY_RIGHT, gx::KEY_RIGHT, gx::KEY_HOME, 'x', ENTER}, "XBCD", ENTER},
    {"end goes past the last character", "AB", "!!!!", {gx::KEY_END, 'c', ENTER}, "ABC ", ENTER},
    {"a long value is cut to the mask", "ABCDEF", "!!!", {ENTER}, "ABC", ENTER},
    {"other keys are ignored", "", "!!", {gx::KEY_TAB, gx::KEY_CTRL_LEFT, 'q', ENTER}, "Q ", ENTER},
    {"escape ends", "AB", "!!", {gx::KEY_RIGHT, 'x', gx::KEY_ESCAPE}, "AX", gx::KEY_ESCAPE},
    {"F1 ends", "", "!!", {gx::KEY_F1}, "  ", gx::KEY_F1},
    {"F10 ends", "", "!!", {gx::KEY_F10}, "  ", gx::KEY_F10},
    {"up ends", "", "!!", {gx::KEY_UP}, "  ", gx::KEY_UP},
    {"down ends", "", "!!", {gx::KEY_DOWN}, "  ", gx::KEY_DOWN},
    {"page up ends", "", "!!", {gx::KEY_PGUP}, "  ", gx::KEY_PGUP},
    {"page down ends", "", "!!", {gx::KEY_PGDN}, "  ", gx::KEY_PGDN},
    {"an empty mask waits for a terminating key", "AB", "", {'x', ENTER}, "", ENTER},
    // A pre-filled value is replaced by the first printable key, as in every field
    // people use today; an editing key first keeps it for editing.  An empty field
    // takes the same keys alike.
    {"the first character replaces a pre-filled value", "FLOWER", "!!!!!!!!", {'r', '1', ENTER}, "R1      ", ENTER},
    {"the first character goes into an empty field", "", "!!!!!!!!", {'r', '1', ENTER}, "R1      ", ENTER},
    {"a printer name typed over", "LPT1", "!!!!!!!!!!!!", {'a', '.', 'b', ENTER}, "A.B         ", ENTER},
    {"a blank is a printable key too", "FLOWER", "!!!!!!!!", {' ', 'x', ENTER}, " X      ", ENTER},
    {"left first keeps the value", "FLOWER", "!!!!!!!!", {gx::KEY_LEFT, 'x', ENTER}, "XLOWER  ", ENTER},
    {"right first keeps the value", "FLOWER", "!!!!!!!!", {gx::KEY_RIGHT, 'x', ENTER}, "FXOWER  ", ENTER},
    {"home first keeps the value", "FLOWER", "!!!!!!!!", {gx::KEY_HOME, 'x', ENTER}, "XLOWER  ", ENTER},
    {"end first keeps the value", "FLOWER", "!!!!!!!!", {gx::KEY_END, 's', ENTER}, "FLOWERS ", ENTER},
    {"end first in an empty field", "", "!!!!!!!!", {gx::KEY_END, 's', ENTER}, "S       ", ENTER},
    {"backspace first keeps the value", "FLOWER", "!!!!!!!!", {gx::KEY_BACKSPACE, 'x', ENTER}, "XLOWER  ", ENTER},
    {"delete first keeps the rest", "FLOWER", "!!!!!!!!", {gx::KEY_DELETE, 'g', ENTER}, "GOWER   ", ENTER},
    {"insert first keeps the value", "FLOWER", "!!!!!!!!", {gx::KEY_INSERT, 'x', ENTER}, "XFLOWER ", ENTER},
    {"insert first in an empty field", "", "!!!!", {gx::KEY_INSERT, 'x', 'y', ENTER}, "XY  ", ENTER},
    {"enter first keeps the value", "FLOWER", "!!!!!!!!", {ENTER}, "FLOWER  ", ENTER},
    {"a character the mask refuses changes nothing", "12", "99", {'a', ENTER}, "12", ENTER},
    {"the first character the mask takes replaces", "12", "99", {'a', '3', ENTER}, "3 ", ENTER},
    {"a key the field ignores keeps the value pre-filled", "FLOWER", "!!!!!!!!", {gx::KEY_TAB, 'x', ENTER},
     "X       ", ENTER},
    {"a terminating key leaves the value as it was", "FLOWER", "!!!!!!!!", {gx::KEY_F1}, "FLOWER  ", gx::KEY_F1},
};

TEST_F(GxText, InputFieldEditsByItsMask) {
    for (const FieldCase& c : FIELD_CASES) {
        SCOPED_TRACE(c.name);
        // A new kit and host per case, so neither leftover keys nor the insert mode can reach the
        // next one.
        FieldKit f(font);
        gxtest::RecordingHost& keys = f.keys;
        Kit& k = f.kit;
        keys.wait(3);  // idle polls before the first key
        for (int key : c.keys) keys.key(key);
        // Passed in as the starting text and overwritten with the result, so each case works on
        // its own copy.
        std::string value = c.initial;
        EXPECT_EQ(k.inputField(value, c.mask, 100, 100), c.result);
        EXPECT_EQ(value, c.value);
        // The field must have read its keys to the last. Returning too early would leave some in
        // the script, even where the value happened to be right.
        EXPECT_TRUE(keys.scriptDone());
        // Every key read goes through a present, so a waiting field sleeps.
        EXPECT_GE(keys.presents, static_cast<int>(c.keys.size()));
        // Equal counts show that no read skips its present, idle polls included; the bound above
        // alone would not notice a read without one.
        EXPECT_EQ(std::count(keys.log.begin(), keys.log.end(), 'P'),
                  std::count(keys.log.begin(), keys.log.end(), 'R'));
    }
}

// A further character once the field is full is refused with a beep: a 30-character
// name typed into an 8-character field keeps its first 8 characters.
TEST_F(GxText, AFullInputFieldRefusesMoreWithABeep) {
    // The beeps are the characters typed beyond the mask's length: 30 - 8 = 22 and 5 - 3 = 2,
    // while exactly 8 characters in a field of 8 give none.
    struct Case {
        const char* typed;
        std::string mask;
        bool insert;
        const char* value;
        int beeps;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "!!!!!!!!", false, "ABCDEFGH", 22},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "!!!!!!!!", true, "ABCDEFGH", 22},  // inserting likewise
        {"ABCDEFGH", "!!!!!!!!", false, "ABCDEFGH", 0},
        {"12345", "999", false, "123", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FieldKit f(font);
        gxtest::RecordingHost& keys = f.keys;
        Kit& k = f.kit;
        // Insert mode usually pushes the last character out to make room, as "ABCD" becoming
        // "XABC" shows. With the cursor at the end of a full field it must refuse instead, or the
        // name's later letters would replace the earlier ones.
        if (c.insert) keys.key(gx::KEY_INSERT);
        keys.type(c.typed).key(ENTER);
        std::string value;
        EXPECT_EQ(k.inputField(value, c.mask, 100, 100), ENTER);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(keys.beeps, c.beeps);
    }
}

TEST_F(GxText, InputFieldShowsTheTextAndACursorThatMatchesTheMode) {
    // Keeps a copy of the screen at each present, as the cursor is gone again once inputField
    // returns.
    host.keepFrames = true;
    host.key('a').key(gx::KEY_INSERT).key(ENTER);
    std::string value;
    kit.setTextColour(14, 1);
    EXPECT_EQ(kit.inputField(value, "!!", 100, 100), ENTER);
    // Three keys and no idle time make three reads, so frame i shows the field as it waits for key
    // i + 1. The indexes below depend on this count, hence the ASSERT.
    ASSERT_EQ(host.frames.size(), 3U);
    // Reads a dot from a saved frame; rows are 640 bytes long, the width of the selected mode.
    auto at = [](const std::vector<std::uint8_t>& f, int x, int y) { return f[static_cast<std::size_t>(y * 640 + x)]; };
    // First wait: overwrite cursor "_" under position 0.
    for (int x = 100; x < 104; ++x) EXPECT_EQ(at(host.frames[0], x, 104), 14) << x;
    // After "a": the cursor sits under position 1 (cell x = 108).
    EXPECT_EQ(at(host.frames[1], 111, 104), 14);
    // The cursor has moved on by a whole cell, from 100 to 108, although the A is 3 wide: the
    // field sets its characters in fixed cells so that positions do not shift while editing.
    EXPECT_EQ(at(host.frames[1], 101, 100), 14);  // the A's top dot
    // After Insert: the insert cursor, a bar in column 1 of the cell.
    EXPECT_EQ(at(host.frames[2], 109, 100), 14);
    // Column 111 is the last dot of the old "_". It must be background again, so the cell is
    // repainted before the other cursor is drawn and the two never show together.
    EXPECT_EQ(at(host.frames[2], 111, 104), 1);
    // At the end the text stays in its painted cells and the cursor is gone.
    EXPECT_EQ(picture(kit.screen(), 100, 99, 116, 105), lines({
                                                            ".................",
                                                            "1E11111111111111.",
                                                            "E1E1111111111111.",
                                                            "EEE1111111111111.",
                                                            "E1E1111111111111.",
                                                            "1111111111111111.",
                                                            ".................",
                                                        }));
    // The second position was never typed in and comes back as a blank, matching the empty cell
    // still painted on the screen.
    EXPECT_EQ(value, "A ");
}

}  // namespace
