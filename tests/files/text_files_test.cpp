// The list input, the number form, the menu-text file, the settings file and the
// palette file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "files/list_input.h"
#include "model/text.h"
#include "model/text.h"
#include "files/menu_file.h"
#include "files/palette_format.h"
#include "files/settings_format.h"

namespace {

using namespace zib;

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }
std::string textOf(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// An empty field between commas is an item, and so is a pair of quotes with nothing inside, but a
// blank line gives none. Blanks around an unquoted item are dropped and those inside quotes kept.
// A quote left open closes at the line end, and the 1A byte ends the input, so " garbage" is not
// read.
TEST(ListInput, SplitsItemsAtCommasAndLineEnds) {
    struct Case {
        const char* input;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"a,b\r\nc", {"a", "b", "c"}},
        {"  a  ,  b c  \n", {"a", "b c"}},
        {"\"x, y\",z", {"x, y", "z"}},
        {"\"  padded  \"\r\n\"\"\r\n", {"  padded  ", ""}},
        {"1,,2", {"1", "", "2"}},
        {"\r\n\r\n  \r\nlast\x1A garbage", {"last"}},
        {"\"unclosed\nnext", {"unclosed", "next"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(readListItems(bytesOf(c.input)), c.items) << c.input;
}

// The leading blank stands where a negative number has its minus, so 8 gives " 8" and -3 gives
// "-3". The settings lines below depend on this form.
TEST(ListInput, NumberTextHasLeadingBlankOrMinus) {
    EXPECT_EQ(numberText(8), " 8");
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(150), " 150");
    EXPECT_EQ(numberText(-3), "-3");
    EXPECT_EQ(numberText(-32768), "-32768");
}

// ---- ZIB.DAT ----

std::string menuFile(int items) {
    // Titles are pairs of number and text, ended by the pair numbered 99. Title 1 has trailing
    // blanks and title 9 a comma, which survive because both are quoted; titles 3 to 8 are left
    // out and must stay empty.
    std::string text = "1,\"File  \"\r\n2,Styles\r\n9,\"Set, tings\"\r\n99,\"end of titles\"\r\n";
    for (int k = 0; k < items; ++k) text += "\"Item " + std::to_string(k) + "\"\r\n";
    return text;
}

TEST(MenuFile, ReadsTitlesThenNinetyItems) {
    MenuTexts t;
    ASSERT_TRUE(readMenuFile(bytesOf(menuFile(90)), t));
    EXPECT_EQ(t.title[1], "File  ");
    EXPECT_EQ(t.title[2], "Styles");
    EXPECT_EQ(t.title[9], "Set, tings");
    EXPECT_EQ(t.title[3], "");
    // Items carry no numbers, so position alone decides the place, ten to a menu with both indexes
    // from 1: Item 10 opens menu 2, and Item 89 is the tenth of menu 9.
    EXPECT_EQ(t.item[1][1], "Item 0");
    EXPECT_EQ(t.item[2][1], "Item 10");
    EXPECT_EQ(t.item[9][10], "Item 89");
}

TEST(MenuFile, TruncatedFileKeepsWhatWasReadAndFails) {
    MenuTexts t;
    // Fifteen items fill menu 1 and half of menu 2. Item 14 is at item[2][5], and the place after
    // it keeps its empty text. The false result reports the shortage without undoing what was
    // read.
    EXPECT_FALSE(readMenuFile(bytesOf(menuFile(15)), t));
    EXPECT_EQ(t.title[1], "File  ");
    EXPECT_EQ(t.item[2][5], "Item 14");
    EXPECT_EQ(t.item[2][6], "");

    MenuTexts none;
    EXPECT_FALSE(readMenuFile({}, none));
    EXPECT_FALSE(readMenuFile(bytesOf("1,File\r\n2,Styles\r\n"), none));  // no end of titles
}

TEST(MenuFile, OverlongTextsAreCutAndStrayNumbersIgnored) {
    // The numbers 500, -4 and abc name no title, yet their texts must be consumed with them, or
    // the pairs that follow would be read out of step and the 99 missed.
    std::string text = "1," + std::string(200, 'T') + "\r\n500,x\r\n-4,y\r\nabc,z\r\n99,end\r\n";
    text += std::string(300, 'I') + "\r\n";
    // Starts at 1 because the overlong text above is already the first of the ninety items. A
    // quoted empty text still counts as an item, so the file is complete.
    for (int k = 1; k < 90; ++k) text += "\"\"\r\n";
    MenuTexts t;
    ASSERT_TRUE(readMenuFile(bytesOf(text), t));
    EXPECT_EQ(t.title[1].size(), static_cast<std::size_t>(MENU_TITLE_MAX));
    EXPECT_EQ(t.item[1][1].size(), static_cast<std::size_t>(MENU_ITEM_MAX));
}

TEST(MenuFile, TitleNumbersAreDecimal) {
    // "0x63" is not 99 and does not end the titles; 2.5 rounds to 2.
    MenuTexts t;
    // Halves round to the even number: 2.5 goes down to 2 and 3.5 goes up to 4, so "Four" lands in
    // title[4] and not in title[3].
    std::string text = "0x63,Hex\r\n2.5,Two\r\n3.5,Four\r\n99,end\r\n";
    for (int k = 0; k < 90; ++k) text += "\"Item\"\r\n";
    ASSERT_TRUE(readMenuFile(bytesOf(text), t));
    EXPECT_EQ(t.title[2], "Two");
    EXPECT_EQ(t.title[4], "Four");
    EXPECT_EQ(t.item[1][1], "Item");
}

TEST(MenuFile, TheShippedFileReadsCompletely) {
    // Opened in binary so that the reader gets the line ends and any 1A byte exactly as they are
    // in the file.
    std::ifstream in(std::string(ZIB_FIXTURES_DIR) + "/../../data/ZIB.DAT", std::ios::binary);
    ASSERT_TRUE(in) << "data/ZIB.DAT";
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    MenuTexts t;
    ASSERT_TRUE(readMenuFile(bytes, t));
    for (int m = 1; m <= MENU_COUNT; ++m) EXPECT_FALSE(t.title[static_cast<std::size_t>(m)].empty()) << m;
    EXPECT_FALSE(t.item[1][1].empty());
}

// ---- ZIB.PRM ----

struct SettingsPair {
    // The colours are kept beside the settings because the reader and the writer take them as
    // separate arguments.
    Settings settings;
    std::array<ScreenColours, 2> colours{};
};

// Reads into freshly made settings, so a key that is missing from the text shows its default in
// the result.
SettingsPair readSettings(const std::string& text) {
    SettingsPair p;
    readSettingsFile(bytesOf(text), p.settings, p.colours);
    return p;
}

TEST(SettingsFile, WritesTheEighteenLinesInOrder) {
    Settings s;
    std::array<ScreenColours, 2> colours{};
    // The whole text is compared, so order, blanks and line ends all count. Numbers have a blank
    // on both sides, texts have none, and the padding before the equals sign in the LINE colours
    // belongs to the key.
    const std::string expected =
        "CRTTYPE=VGA\r\n"
        "PRINTWIDTH= 8 \r\n"
        "PRINTER DRIVER= 1 \r\n"
        "PORT=LPT1\r\n"
        "COLOR PROJ 1 MENU FORE= 0 \r\n"
        "COLOR PROJ 1 MENU BACK= 15 \r\n"
        "COLOR PROJ 1 LINE     = 7 \r\n"
        "COLOR PROJ 2 MENU FORE= 0 \r\n"
        "COLOR PROJ 2 MENU BACK= 15 \r\n"
        "COLOR PROJ 2 LINE     = 7 \r\n"
        "VIEW PROJ 1 ROW= 20 \r\n"
        "VIEW PROJ 1 COL= 20 \r\n"
        "VIEW PROJ 2 ROW= 20 \r\n"
        "VIEW PROJ 2 COL= 20 \r\n"
        "LINES1= 1499 \r\n"
        "LINES2= 1499 \r\n"
        "COMBINE1= 999 \r\n"
        "COMBINE2= 999 \r\n";
    EXPECT_EQ(textOf(writeSettingsFile(s, colours)), expected);
}

TEST(SettingsFile, WrittenValuesReadBackUnchanged) {
    // The values set here differ from the defaults, so a setting lost in writing or reading cannot
    // pass by falling back to its default.
    Settings s;
    s.displayType = DisplayKind::MCGA;
    s.printWidth = Carriage::Wide;
    s.printerDriver = PrinterKind::Laser;
    s.printerPort = "COM2";
    s.viewStartRow = {150, 7};
    s.viewStartCol = {375, 101};
    s.lines = {11900, 0};
    s.combine = {5, 9350};
    const std::array<ScreenColours, 2> colours{ScreenColours{1, 2, 3}, ScreenColours{14, 9, 12}};
    const std::string text = textOf(writeSettingsFile(s, colours));
    EXPECT_NE(text.find("VIEW PROJ 1 ROW= 150 \r\n"), std::string::npos);

    const SettingsPair back = readSettings(text);
    EXPECT_EQ(back.settings.displayType, DisplayKind::MCGA);
    EXPECT_EQ(back.settings.printWidth, Carriage::Wide);
    EXPECT_EQ(back.settings.printerDriver, PrinterKind::Laser);
    EXPECT_EQ(back.settings.printerPort, "COM2");
    EXPECT_EQ(back.settings.viewStartRow, s.viewStartRow);
    EXPECT_EQ(back.settings.viewStartCol, s.viewStartCol);
    EXPECT_EQ(back.settings.lines, s.lines);
    EXPECT_EQ(back.settings.combine, s.combine);
    EXPECT_EQ(back.colours, colours);
}

TEST(SettingsFile, TextValuesThatCouldSplitTheLineReadBackUnchanged) {
    // A quoted item may carry a comma or an end-of-file mark into a value; the
    // written file must neither start another setting nor end early.
    const SettingsPair p = readSettings("\"PORT=a,PRINTWIDTH=7\"\r\n\"CRTTYPE=E,G \"\r\nLINES1=9\r\n");
    EXPECT_EQ(p.settings.printerPort, "a,PRINTWIDTH=7");
    const SettingsPair back = readSettings(textOf(writeSettingsFile(p.settings, p.colours)));
    EXPECT_EQ(back.settings.printerPort, "a,PRINTWIDTH=7");
    EXPECT_EQ(back.settings.displayType, DisplayKind::VGA);  // not a display type's name
    EXPECT_EQ(back.settings.printWidth, p.settings.printWidth);
    EXPECT_EQ(back.settings.lines[0], 9);

    // Each value as it was read, whatever it holds: an end-of-file mark from a
    // quoted item, quotes inside an unquoted one.
    for (const char* text : {"\"PORT=L\x1aPT1\"\r\nLINES2=33\r\n", "PORT=L\"PT1\"\r\nLINES2=33\r\n",
                             "PORT=\"LPT1\r\nLINES2=33\r\n", "\"PORT=a, b  \"\r\nLINES2=33\r\n",
                             // Cut to 20 characters just after a blank.
                             "PORT=A  \"B c d e f g h i j\r\nLINES2=33\r\n"}) {
        // The first reading may already trim or cut the text, so the second is compared with the
        // first reading and not with the raw input. LINES2 is written after PORT, and its 33
        // proves that the port's value did not end the file early.
        const SettingsPair read = readSettings(text);
        const SettingsPair back = readSettings(textOf(writeSettingsFile(read.settings, read.colours)));
        EXPECT_EQ(back.settings.printerPort, read.settings.printerPort) << text;
        EXPECT_EQ(back.settings.lines[1], 33) << text;
    }
}

TEST(SettingsFile, ReadingRules) {
    // Unknown lines ignored, any order, later duplicates win, no blanks needed.
    const SettingsPair p = readSettings(
        "# comment\r\nLINES2=12\r\nPRINTWIDTH=13\r\nPORT=LPT2\r\nLINES2= 40 \r\nCRTTYPE=CGA\r\n"
        "COLOR PROJ 2 LINE     =4\r\nCOLOR PROJ 2 LINE=9\r\n  VIEW PROJ 2 COL=33,trailing\r\n");
    // The later LINES2 replaces 12 with 40. The comma ends the item "VIEW PROJ 2 COL=33", whose
    // leading blanks are dropped, and "trailing" becomes an unknown line of its own.
    EXPECT_EQ(p.settings.printWidth, Carriage::Wide);
    EXPECT_EQ(p.settings.printerPort, "LPT2");
    EXPECT_EQ(p.settings.lines[1], 40);
    EXPECT_EQ(p.settings.lines[0], DEFAULT_LINE_LIMIT);
    // Anything but the names of the display types is read as VGA.
    EXPECT_EQ(p.settings.displayType, DisplayKind::VGA);
    EXPECT_EQ(p.colours[1].line, 4);  // "COLOR PROJ 2 LINE=" is not the key
    EXPECT_EQ(p.settings.viewStartCol[1], 33);
    // Letters after a display type's name do not matter, so MCGAXYZ still reads as MCGA.
    EXPECT_EQ(readSettings("CRTTYPE=MCGAXYZ").settings.displayType, DisplayKind::MCGA);
    // A port is cut to its first 20 characters.
    EXPECT_EQ(readSettings("PORT=" + std::string(30, 'P')).settings.printerPort, std::string(20, 'P'));
}

TEST(SettingsFile, DisplayPrinterAndCarriageAreTypedAtTheFileEdge) {
    // What each line reads as, and the line that saving writes back for it.
    struct Case {
        const char* line;
        const char* written;
    };
    // Names match in capitals, so "xga" falls back to VGA where "XGA" is kept.
    const Case cases[] = {
        {"CRTTYPE=EGA", "CRTTYPE=EGA"},   {"CRTTYPE=MCGA", "CRTTYPE=MCGA"},
        {"CRTTYPE=XGA", "CRTTYPE=XGA"},   {"CRTTYPE=xga", "CRTTYPE=VGA"},
        {"CRTTYPE=VGA", "CRTTYPE=VGA"},   {"CRTTYPE=CGA", "CRTTYPE=VGA"},
        {"CRTTYPE=vga", "CRTTYPE=VGA"},   {"CRTTYPE=", "CRTTYPE=VGA"},
        {"PRINTER DRIVER=1", "PRINTER DRIVER= 1 "}, {"PRINTER DRIVER=2", "PRINTER DRIVER= 2 "},
        {"PRINTER DRIVER=3", "PRINTER DRIVER= 3 "},
        // Any other type prints as the nine-pin printer, and is kept as one.
        {"PRINTER DRIVER=7", "PRINTER DRIVER= 1 "},
        {"PRINTWIDTH=13", "PRINTWIDTH= 13 "}, {"PRINTWIDTH=8", "PRINTWIDTH= 8 "},
        // Any other width prints on the normal carriage, and is kept as it.
        {"PRINTWIDTH=10", "PRINTWIDTH= 8 "},
    };
    for (const Case& c : cases) {
        const SettingsPair read = readSettings(std::string(c.line) + "\r\n");
        const std::string text = textOf(writeSettingsFile(read.settings, read.colours));
        // The line end is part of the search, so a longer value that merely begins with the
        // expected text does not match.
        EXPECT_NE(text.find(std::string(c.written) + "\r\n"), std::string::npos) << c.line << "\n" << text;
    }
}

TEST(SettingsFile, NumberAfterTheKey) {
    struct Case {
        std::string text;
        int value;
    };
    // Reading stops at the first character that cannot belong to a plain decimal: "-4x" gives -4,
    // and "1.5e3" is 1.5 without its exponent, rounded to 2. Halves go to the even number, so 2.5
    // gives 2, 3.5 gives 4 and .5 gives 0. Text without a number gives 0, and values too large for
    // 16 bits stop at the nearest limit, however many digits there are.
    const Case cases[] = {
        {" 8 ", 8},     {"13", 13},       {"  -4x", -4},  {"2.5", 2},          {"3.5", 4},
        {"-2.5", -2},   {"7.49", 7},      {"", 0},        {"abc", 0},          {"+12", 12},
        {".5", 0},      {"1.5e3", 2},     {"99999999999999999999999", 32767},
        {"-99999999999999999999", -32768}, {std::string(5000, '9'), 32767},
    };
    for (const Case& c : cases) EXPECT_EQ(numberAfterKey(c.text), c.value) << c.text;
}

TEST(SettingsFile, ValuesThatWouldBreakTheBoardAreLimited) {
    const SettingsPair p = readSettings(
        "VIEW PROJ 1 ROW=0\r\nVIEW PROJ 1 COL=-50\r\nVIEW PROJ 2 ROW=99999\r\nLINES1=-1\r\nLINES2=60000\r\n"
        "COMBINE1=-7\r\nCOMBINE2=10000\r\nCOLOR PROJ 1 MENU FORE=-1\r\nCOLOR PROJ 1 MENU BACK=4000\r\n");
    // Rows and columns start at 1, so 0 and -50 are both raised to 1, and 99999 comes down to the
    // last row.
    EXPECT_EQ(p.settings.viewStartRow[0], 1);
    EXPECT_EQ(p.settings.viewStartCol[0], 1);
    EXPECT_EQ(p.settings.viewStartRow[1], BOARD_ROWS);
    EXPECT_EQ(p.settings.lines[0], 0);
    // Capacities beyond what the capacities command accepts are kept as read (within
    // 16 bits): start-up lowers them and reports it.
    EXPECT_EQ(p.settings.lines[1], 32767);
    // Negative capacities become 0, while 10000 fits in 16 bits and stands.
    EXPECT_EQ(p.settings.combine[0], 0);
    EXPECT_EQ(p.settings.combine[1], 10000);
    // Colours are held between 0 and 255, so -1 becomes 0 and 4000 becomes 255.
    EXPECT_EQ(p.colours[0].menuFore, 0);
    EXPECT_EQ(p.colours[0].menuBack, 255);
}

// ---- palette ----

std::vector<std::uint8_t> paletteBytes(std::int16_t header, const std::vector<std::uint8_t>& firstEntries) {
    // Starts as a full-size file of zeros, so entries not passed in are black. The entries given
    // must fit in the size less the two header bytes.
    std::vector<std::uint8_t> b(PALETTE_FILE_SIZE, 0);
    // The header is stored low byte first: 11 becomes 0B 00, and -5 becomes FB FF.
    b[0] = static_cast<std::uint8_t>(header & 0xFF);
    b[1] = static_cast<std::uint8_t>((header >> 8) & 0xFF);
    for (std::size_t i = 0; i < firstEntries.size(); ++i) b[2 + i] = firstEntries[i];
    return b;
}

TEST(PaletteFile, EntriesAreBlueGreenRedZero) {
    Palette pal;
    // An entry takes four bytes in the file but three places in the palette, which holds red
    // first. The leading 3F is blue and ends up in pal[2], and 1, 2, 3 comes back as 3, 2, 1 in
    // pal[6] to pal[8].
    ASSERT_TRUE(readPaletteFile(paletteBytes(11, {0x3F, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 0}), pal));
    EXPECT_EQ(pal[0], 0);
    EXPECT_EQ(pal[1], 0);
    EXPECT_EQ(pal[2], 63);
    EXPECT_EQ(pal[3], 0);  // -1 counts as black
    EXPECT_EQ(pal[4], 0);
    EXPECT_EQ(pal[5], 0);
    EXPECT_EQ(pal[6], 3);
    EXPECT_EQ(pal[7], 2);
    EXPECT_EQ(pal[8], 1);
}

TEST(PaletteFile, SmallHeaderMeansAllBlack) {
    for (std::int16_t h : {10, 0, -5}) {
        Palette pal;
        // Filled with 9 beforehand so that black has to be written by the reader and cannot be
        // left over. The first entry is not black either, so the result comes from the header: 10
        // is still too small, while 11 is accepted above.
        pal.fill(9);
        EXPECT_TRUE(readPaletteFile(paletteBytes(h, {0x3F, 0x3F, 0x3F, 0}), pal));
        EXPECT_EQ(pal, Palette{}) << h;
    }
}

TEST(PaletteFile, ShortFilesFailWithoutReadingPastTheEnd) {
    Palette pal;
    // One byte cannot hold the two-byte header, so the read fails with the palette all black.
    EXPECT_FALSE(readPaletteFile({0x20}, pal));
    EXPECT_EQ(pal, Palette{});
    std::vector<std::uint8_t> shortFile = paletteBytes(100, {0, 0, 0x3F, 0});
    // Keeps the header, three whole entries and half of the fourth, 16 bytes in all.
    shortFile.resize(2 + 4 * 3 + 2);
    EXPECT_FALSE(readPaletteFile(shortFile, pal));
    // Entries before the cut are kept although the read fails: the 3F is the third byte of the
    // first entry, its red.
    EXPECT_EQ(pal[0], 0x3F);
}

}  // namespace
