// The graph file: byte layouts of version 102, reading the older versions,
// refusing damaged files, and save-then-read giving back the same board.
#include <gtest/gtest.h>

#include <random>

#include "areas/area_section.h"
#include "colours/colour_section.h"
#include "files/byte_io.h"
#include "files/graph_format.h"
#include "files/graph_merge.h"

namespace {

using namespace zib;

// Passed for both of the last two arguments of recomputeExtent and mergeGraph, so the extents of
// an original and its copy are worked out from the same values and can be compared.
constexpr int SQ = 18;

// Columns and rows narrow to 16 bits signed and the position to 8 bits unsigned, the same widths
// the version 102 records use. Tests that do not care about the position leave it at 5.
GridPoint pt(int col, int row, int pos = 5) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(pos)};
}
LineRecord line(GridPoint a, GridPoint b, int style) { return LineRecord{a, b, static_cast<std::uint8_t>(style)}; }

// Owns a blackboard that is allocated before anything is appended to it. A default Board holds no
// lines and no specials, so its lastLine and lastSpecial are -1.
struct Board {
    Blackboard board;
    Board() { allocateBoard(board); }
    // The writer stores coordinates relative to the board's extent, so the extent is brought up to
    // date first. A side effect the tests rely on: after save() the board's extentLeft and
    // extentTop are the values subtracted in the file, and adding them back restores the original
    // coordinates.
    std::vector<std::uint8_t> save() {
        recomputeExtent(board, SQ, SQ);
        return writeGraphFile(board);
    }
};

// Reads a word stored low byte first and keeps its sign. The bytes FF FF combine to 65535, which
// the cast turns into -1, the value used here for an empty count or an unassigned colour.
int i16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

TEST(GraphFile, OneLineNoColoursNoAreasIs239BytesRelativeToTheExtent) {
    Board b;
    appendLine(b.board, line(pt(12, 30, 1), pt(14, 30, 3), 5));
    const auto bytes = b.save();
    // 6 bytes of header (version, L, S), 220 of colour section, 2 of area count and 11 for the
    // line: 6 + 220 + 2 + 11 = 239.
    ASSERT_EQ(bytes.size(), 239u);
    EXPECT_EQ(i16At(bytes, 0), 102);
    // L and S are the index of the last line and the last special record, not counts. One line
    // therefore gives 0, and no specials gives -1.
    EXPECT_EQ(i16At(bytes, 2), 0);    // L
    EXPECT_EQ(i16At(bytes, 4), -1);   // S
    EXPECT_EQ(i16At(bytes, 6), 27);   // colour section count
    // The section's own count word takes 2 bytes and each style takes two words, so style 5 starts
    // 2 + 4 * 5 = 22 bytes into the section, at file offset 28.
    EXPECT_EQ(i16At(bytes, 6 + 2 + 4 * 5), 5);    // pair index of style 5
    EXPECT_EQ(i16At(bytes, 6 + 2 + 4 * 5 + 2), -1);
    EXPECT_EQ(i16At(bytes, 6 + 218), -1);  // lastColour
    EXPECT_EQ(i16At(bytes, 226), 0);       // area count
    // A line is two points of 5 bytes (column word, row word, position byte) and a style byte.
    // With the extent starting at (12, 30), the from point becomes 0, 0 and the to column 14 - 12
    // = 2; positions 1 and 3 and style 5 are stored unchanged.
    const std::vector<std::uint8_t> lineBytes(bytes.begin() + 228, bytes.end());
    EXPECT_EQ(lineBytes, (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 2, 0, 0, 0, 3, 5}));
}

TEST(GraphFile, LinesAreStoredRelativeToTheTopLeftSquare) {
    Board b;
    appendLine(b.board, line(pt(12, 30), pt(14, 30), 0));
    appendLine(b.board, line(pt(12, 31), pt(12, 33), 0));
    GraphData data;
    ASSERT_EQ(readGraphFile(b.save(), data), GraphStatus::Ok);
    ASSERT_EQ(data.lines.size(), 2u);
    // The extent covers both lines, so its corner is (12, 30). Both lines move by that one offset
    // and keep their places relative to each other: row 31 becomes row 1 in the second line.
    EXPECT_EQ(data.lines[0], line(pt(0, 0), pt(2, 0), 0));
    EXPECT_EQ(data.lines[1], line(pt(0, 1), pt(0, 3), 0));
}

TEST(GraphFile, SpecialRecordLayoutsWithFillBytes) {
    Board b;
    appendLine(b.board, line(pt(10, 10), pt(11, 10), 0));
    SpecialRecord symbol = makeSymbol(11, 12, 7);
    symbol.pairIndex = 0x55;  // bytes a symbol does not use are written as spaces
    // If this unused point were written, bytes 8 onward of the symbol record would show column 99
    // less the left edge instead of 0x20.
    symbol.to = pt(99, 99, 2);
    appendSpecial(b.board, symbol);
    // The points passed here carry position 5, yet the bytes checked below hold 9:
    // makeDeletedGridLine sets the position itself.
    appendSpecial(b.board, makeDeletedGridLine(pt(12, 10), pt(12, 14)));
    SpecialRecord stitch;
    stitch.kind = KIND_STITCH_PAIR;
    stitch.pairIndex = 2;
    stitch.from = pt(13, 11, 4);
    stitch.to = pt(13, 12, 6);
    stitch.style = 9;
    appendSpecial(b.board, stitch);
    const auto bytes = b.save();
    // Each special record takes 14 bytes whatever its kind. All of them come before the lines,
    // although the line was appended first.
    ASSERT_EQ(bytes.size(), 228u + 3 * 14 + 11);
    const int left = b.board.extentLeft, top = b.board.extentTop;
    ASSERT_EQ(left, 10);  // the symbol at crossing (11, 12) reaches into column 10
    const std::size_t s0 = 228;
    // A symbol uses 8 bytes: kind word, column, row, position, symbol number. The other 6 are
    // fill.
    const std::vector<std::uint8_t> sym(bytes.begin() + s0, bytes.begin() + s0 + 14);
    EXPECT_EQ(sym, (std::vector<std::uint8_t>{6, 0, std::uint8_t(11 - left), 0, std::uint8_t(12 - top), 0, 5, 7, 0x20, 0x20,
                                              0x20, 0x20, 0x20, 0x20}));
    // A deleted grid line has two full points but no pair index or style, so it uses 2 + 5 + 5 =
    // 12 bytes and leaves 2 to fill.
    const std::vector<std::uint8_t> grid(bytes.begin() + s0 + 14, bytes.begin() + s0 + 28);
    EXPECT_EQ(grid, (std::vector<std::uint8_t>{7, 0, std::uint8_t(12 - left), 0, std::uint8_t(10 - top), 0, 9,
                                               std::uint8_t(12 - left), 0, std::uint8_t(14 - top), 0, 9, 0x20, 0x20}));
    // A stitch pair fills the whole record: kind word, pair index, two points of 5 bytes and the
    // style, 2 + 1 + 5 + 5 + 1 = 14. The pair index sits before the points, which shifts them one
    // byte compared with the other two kinds.
    const std::vector<std::uint8_t> pair(bytes.begin() + s0 + 28, bytes.begin() + s0 + 42);
    EXPECT_EQ(pair, (std::vector<std::uint8_t>{1, 0, 2, std::uint8_t(13 - left), 0, std::uint8_t(11 - top), 0, 4,
                                               std::uint8_t(13 - left), 0, std::uint8_t(12 - top), 0, 6, 9}));
}

TEST(GraphFile, ColourAndAreaSectionSizes) {
    ColourTable t;
    resetColourAssignments(t);
    std::vector<std::uint8_t> out;
    writeColourSection(t, out);
    EXPECT_EQ(out.size(), EMPTY_COLOUR_SECTION_SIZE);
    // lastColour is an index as well, so 1 means two colour entries follow the fixed part of the
    // section.
    t.lastColour = 1;
    t.colourName[0] = "RED";
    t.colourName[1] = "DARK BLUE";
    t.screenColour[1] = 200;
    t.styleColour[4] = 1;
    out.clear();
    writeColourSection(t, out);
    ASSERT_EQ(out.size(), EMPTY_COLOUR_SECTION_SIZE + 2 * COLOUR_ENTRY_SIZE);
    // Entries are 22 bytes, a word and then a name padded with spaces to 20 characters. The second
    // entry starts at 220 + 22 = 242, so its name fills bytes 244 to 263.
    EXPECT_EQ(std::string(out.begin() + 220 + 22 + 2, out.begin() + 220 + 44), "DARK BLUE           ");

    AreaList areas;
    areas.areas.push_back(Area{"ROSE", pt(20, 30, 1), pt(25, 36, 9)});
    out.clear();
    writeAreaSection(areas, 10, 20, out);
    // The area count is a true count, then each area takes 30 bytes: a 20-character padded name
    // and two points. Left 10 and top 20 are subtracted from both corners, so (20, 30) is stored
    // as 10, 10 and (25, 36) as 15, 16.
    EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 0, 'R', 'O', 'S', 'E', 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,
                                              0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 10, 0, 10, 0, 1, 15, 0, 16, 0, 9}));
}

// A full board: every kind of element, colours, areas.
Board sampleBoard(std::uint32_t seed, int lines, int specials) {
    Board b;
    // A fixed seed gives the same board on every run of one build, so a failure can be repeated.
    std::mt19937 rng(seed);
    // Yields 0 to n - 1. The callers add 20 to r(300), which keeps points in 20 to 319, clear of
    // the board's edges, so a recall at the original place has nothing to drop. Positions run 1 to
    // 9 and styles 0 to 26.
    auto r = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int i = 0; i < lines; ++i)
        appendLine(b.board, line(pt(20 + r(300), 20 + r(300), 1 + r(9)), pt(20 + r(300), 20 + r(300), 1 + r(9)), r(27)));
    for (int i = 0; i < specials; ++i) {
        // Cycles through symbol, deleted grid line, stitch and French knot, so 200 specials hold
        // 50 of each.
        switch (i % 4) {
            case 0: appendSpecial(b.board, makeSymbol(20 + r(300), 20 + r(300), r(27))); break;
            case 1: {
                const int c = 20 + r(300), rw = 20 + r(300);
                appendSpecial(b.board, makeDeletedGridLine(pt(c, rw), pt(c, rw + 1 + r(5))));
                break;
            }
            default: {
                SpecialRecord s;
                s.kind = i % 4 == 2 ? KIND_STITCH : KIND_FRENCH_KNOT;
                s.from = pt(20 + r(300), 20 + r(300), 1 + r(9));
                // A French knot has one place, so both of its points are the same, and its style
                // byte holds a glyph number instead of a line style.
                s.to = s.kind == KIND_FRENCH_KNOT ? s.from : pt(20 + r(300), 20 + r(300), 1 + r(9));
                s.style = s.kind == KIND_FRENCH_KNOT ? FRENCH_KNOT_GLYPH : static_cast<std::uint8_t>(r(27));
                appendSpecial(b.board, s);
            }
        }
    }
    // Three colours, since lastColour is the last index. Style 3 points at entry 2, BLUE SKY, and
    // symbol 26, the last one, at entry 0, RED.
    ColourTable colours;
    colours.lastColour = 2;
    colours.colourName[0] = "RED";
    colours.colourName[1] = "GREEN";
    colours.colourName[2] = "BLUE SKY";
    colours.screenColour = {};
    colours.screenColour[0] = 4;
    colours.screenColour[1] = 2;
    colours.screenColour[2] = 201;
    colours.styleColour[3] = 2;
    colours.symbolColour[26] = 0;
    replaceColours(b.board, colours);
    addArea(b.board, Area{"LEAF", pt(30, 40, 1), pt(60, 80, 9)});
    addArea(b.board, Area{"STEM", pt(100, 100, 1), pt(120, 200, 9)});
    return b;
}

TEST(GraphFile, SaveThenRecallIntoAnEmptyBoardGivesTheSameBoard) {
    Board original = sampleBoard(7, 300, 200);
    const auto bytes = original.save();
    GraphData data;
    ASSERT_EQ(readGraphFile(bytes, data), GraphStatus::Ok);

    Board copy;
    // The file holds coordinates relative to the extent, so recalling at the original's extent
    // corner puts every element back where it was. With no merge preference, lines and specials
    // are stored as they come, which lets the loops below compare them index by index.
    mergeGraph(copy.board, data, original.board.extentLeft, original.board.extentTop,
               MergePreference::None, SQ, SQ);
    // These two must stop the test on failure, because the loops below use the original's last
    // indices to read the copy as well.
    ASSERT_EQ(copy.board.lastLine, original.board.lastLine);
    ASSERT_EQ(copy.board.lastSpecial, original.board.lastSpecial);
    for (int i = 0; i <= original.board.lastLine; ++i)
        EXPECT_EQ(copy.board.lines[static_cast<std::size_t>(i)], original.board.lines[static_cast<std::size_t>(i)]) << i;
    for (int i = 0; i <= original.board.lastSpecial; ++i)
        EXPECT_EQ(copy.board.specials[static_cast<std::size_t>(i)], original.board.specials[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(copy.board.areas.areas, original.board.areas.areas);
    EXPECT_EQ(copy.board.colours.lastColour, 2);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.board.colours.colourName[i], original.board.colours.colourName[i]);
        EXPECT_EQ(copy.board.colours.screenColour[i], original.board.colours.screenColour[i]);
    }
    for (std::size_t i = 0; i < 27; ++i) {
        EXPECT_EQ(copy.board.colours.styleColour[i], original.board.colours.styleColour[i]);
        EXPECT_EQ(copy.board.colours.symbolColour[i], original.board.colours.symbolColour[i]);
    }
    EXPECT_EQ(copy.board.extentTop, original.board.extentTop);
    EXPECT_EQ(copy.board.extentRight, original.board.extentRight);
    // And saving the copy gives the same bytes.
    EXPECT_EQ(copy.save(), bytes);
}

// A version 100/101 file built word by word.
struct OldFile {
    std::vector<std::uint8_t> b;
    // Appends one word, so a field that takes a single byte in version 102 takes two here.
    void w(int v) { putI16(b, v); }
};

TEST(GraphFile, OlderVersionsHoldByteFieldsInWords) {
    for (int version : {100, 101}) {
        OldFile f;
        f.w(version);
        f.w(0);  // L
        // S is 2, the last index, so three special records follow; L is 0, so one line does.
        f.w(2);  // S
        ColourTable empty;
        resetColourAssignments(empty);
        // The colour section is written by the current writer: its layout is the same in these
        // versions. Only the areas, specials and lines differ.
        writeColourSection(empty, f.b);
        f.w(1);  // one area
        putPadded(f.b, "OLD", 20);
        // Only the low byte of a byte field counts. The high bytes are deliberately not zero, so a
        // reader that used the whole word would show it: 0x0209 must come back as position 9.
        for (int v : {1, 2, 0x0101, 3, 4, 0x0209}) f.w(v);
        // Nine words, 18 bytes against 14 in version 102: kind, pair index, two points of three
        // words each, style. 0x0308 must come back as style 8.
        for (int v : {int{KIND_STITCH}, 0x0101, 1, 2, 3, 4, 5, 6, 0x0308}) f.w(v);
        for (int v : {int{KIND_SYMBOL}, 7, 8, 5, 0x0112, 0, 0, 0, 0}) f.w(v);
        // A deleted grid line uses seven words; the last two are fill and do not reach the record
        // read back.
        for (int v : {int{KIND_DELETED_GRID}, 2, 3, 9, 2, 6, 9, 0x2020, 0x2020}) f.w(v);
        // Lines come last and take seven words each, 14 bytes against 11 in version 102.
        for (int v : {10, 11, 0x0102, 12, 11, 0x0103, 0x0105}) f.w(v);
        GraphData data;
        ASSERT_EQ(readGraphFile(f.b, data), GraphStatus::Ok) << version;
        ASSERT_EQ(data.areas.size(), 1u);
        EXPECT_EQ(data.areas[0], (Area{"OLD", pt(1, 2, 1), pt(3, 4, 9)}));
        ASSERT_EQ(data.specials.size(), 3u);
        EXPECT_EQ(data.specials[0].kind, KIND_STITCH);
        EXPECT_EQ(data.specials[0].pairIndex, 1);
        EXPECT_EQ(data.specials[0].from, pt(1, 2, 3));
        EXPECT_EQ(data.specials[0].to, pt(4, 5, 6));
        EXPECT_EQ(data.specials[0].style, 8);
        EXPECT_EQ(data.specials[1], makeSymbol(7, 8, 0x12));
        EXPECT_EQ(data.specials[2], makeDeletedGridLine(pt(2, 3), pt(2, 6)));
        ASSERT_EQ(data.lines.size(), 1u);
        EXPECT_EQ(data.lines[0], line(pt(10, 11, 2), pt(12, 11, 3), 5));
    }
}

TEST(GraphFile, VersionRulesAndDamagedFiles) {
    Board b;
    appendLine(b.board, line(pt(1, 1), pt(2, 2), 3));
    appendSpecial(b.board, makeSymbol(3, 3, 4));
    const auto good = b.save();

    // Overwrites one word, low byte first, in a fresh copy, so each check below damages a single
    // field of a file that is otherwise good.
    auto withWord = [&](std::size_t at, int v) {
        auto copy = good;
        copy[at] = static_cast<std::uint8_t>(v & 0xFF);
        copy[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
        return copy;
    };
    GraphData data;
    EXPECT_EQ(readGraphFile(withWord(0, 99), data), GraphStatus::EarlierRelease);
    // The version is kept even when the file is refused for it.
    EXPECT_EQ(data.version, 99);
    EXPECT_EQ(readGraphFile(withWord(0, -5), data), GraphStatus::EarlierRelease);
    EXPECT_EQ(readGraphFile(withWord(0, 250), data), GraphStatus::Ok);  // read as 102
    // 3001 lines would need 3001 * 11 = 33011 bytes and the whole file has 253. The header is read
    // before the shortage is found, so its counts stay in data as the next two checks show.
    EXPECT_EQ(readGraphFile(withWord(2, 3000), data), GraphStatus::Truncated);
    EXPECT_TRUE(data.headerRead);
    EXPECT_EQ(data.lastLine, 3000);
    // For L, S and lastColour, -1 is the empty value, so the first bad count is -2.
    EXPECT_EQ(readGraphFile(withWord(2, -2), data), GraphStatus::BadCount);
    EXPECT_EQ(readGraphFile(withWord(4, -30000), data), GraphStatus::BadCount);
    EXPECT_EQ(readGraphFile(withWord(6, -1), data), GraphStatus::BadCount);       // colour pair count
    EXPECT_EQ(readGraphFile(withWord(6, 32767), data), GraphStatus::Truncated);
    EXPECT_EQ(readGraphFile(withWord(224, -7), data), GraphStatus::BadCount);     // lastColour
    EXPECT_EQ(readGraphFile(withWord(224, 30000), data), GraphStatus::Truncated);
    // Areas are stored as a count, where 0 means none, so -1 is already bad here although it is
    // valid for L and S.
    EXPECT_EQ(readGraphFile(withWord(226, -1), data), GraphStatus::BadCount);     // area count
    EXPECT_EQ(readGraphFile(withWord(226, 200), data), GraphStatus::Truncated);
    // Every shorter prefix is refused without reading past its end.
    for (std::size_t n = 0; n < good.size(); ++n) {
        // The copy holds exactly n bytes, starting from none at all, so cuts fall inside the
        // header, each section and the records.
        const std::vector<std::uint8_t> prefix(good.begin(), good.begin() + static_cast<long>(n));
        EXPECT_EQ(readGraphFile(prefix, data), GraphStatus::Truncated) << n;
    }
}

// The reader refuses only damage to the file's structure (above).  Every field of
// a record is taken as it stands, whatever its value: coordinates far off the
// board, positions outside 1..9, line styles, glyph and symbol numbers of 27 and
// more, unknown kinds.
TEST(GraphFile, RecordFieldsAreTakenAsTheyStand) {
    Board b;
    appendLine(b.board, line(pt(1, 1), pt(2, 2), 3));
    appendSpecial(b.board, makeSymbol(3, 3, 4));
    const auto good = b.save();
    // Offsets in this file: the symbol record at 228 (kind, at.col 230, at.row
    // 232, position 234, symbol 235), the line at 242 (from.col 242, from.row
    // 244, from.position 246, to.position 251, style 252).
    constexpr std::size_t SYMBOL = 228, LINE = 242;
    struct Case {
        const char* field;
        std::size_t at;
        int value;
        // True for two-byte fields. For a byte field the high byte must not be written, since it
        // would land on the next field: a position at 234 is followed at once by the symbol number
        // at 235.
        bool word;
    };
    const Case cases[] = {
        {"symbol column far right", SYMBOL + 2, 30000, true},
        {"symbol row far above", SYMBOL + 4, -1601, true},
        {"symbol position 0", SYMBOL + 6, 0, false},
        {"symbol type 27", SYMBOL + 7, 27, false},
        {"symbol type 255", SYMBOL + 7, 255, false},
        {"unknown kind", SYMBOL, 2, true},
        {"kind 2000", SYMBOL, 2000, true},
        {"line column beyond the board", LINE, 700, true},
        {"line row below zero", LINE + 2, -30000, true},
        {"line position 0", LINE + 4, 0, false},
        {"line position 10", LINE + 4, 10, false},
        {"line position 255", LINE + 9, 255, false},
        {"line style 27", LINE + 10, 27, false},
        {"line style 255", LINE + 10, 255, false},
    };
    for (const Case& c : cases) {
        auto bytes = good;
        bytes[c.at] = static_cast<std::uint8_t>(c.value & 0xFF);
        // Negative values survive the split into bytes: -1601 is stored as BF F9 and comes back as
        // -1601.
        if (c.word) bytes[c.at + 1] = static_cast<std::uint8_t>((c.value >> 8) & 0xFF);
        GraphData data;
        ASSERT_EQ(readGraphFile(bytes, data), GraphStatus::Ok) << c.field;
        ASSERT_EQ(data.specials.size(), 1u);
        ASSERT_EQ(data.lines.size(), 1u);
        // The value is read back where it was written.
        const SpecialRecord& r = data.specials[0];
        const LineRecord& l = data.lines[0];
        // Picks the field that belongs to the changed offset. The last branch stands for LINE +
        // 10, the style, so a new case at another offset needs a branch of its own.
        const int got = c.at == SYMBOL ? r.kind
                        : c.at == SYMBOL + 2 ? r.at().col
                        : c.at == SYMBOL + 4 ? r.at().row
                        : c.at == SYMBOL + 6 ? r.at().position
                        : c.at == SYMBOL + 7 ? r.symbol()
                        : c.at == LINE ? l.from.col
                        : c.at == LINE + 2 ? l.from.row
                        : c.at == LINE + 4 ? l.from.position
                        : c.at == LINE + 9 ? l.to.position
                                           : l.style;
        EXPECT_EQ(got, c.value) << c.field;
    }
    // Stitches with the Delete box as their style (27), and a glyph number the
    // program never writes.
    Board stitches;
    appendLine(stitches.board, line(pt(4, 4), pt(6, 4), 0));
    appendSpecial(stitches.board, makeStitchRecord(KIND_STITCH, 1, pt(4, 6), pt(6, 7, 2), DELETE_ENTRY));
    appendSpecial(stitches.board, makeStitchRecord(KIND_STITCH_PAIR, 1, pt(4, 8, 6), pt(6, 8, 4), DELETE_ENTRY));
    appendSpecial(stitches.board, makeStitchRecord(KIND_FRENCH_KNOT, 1, pt(5, 5), pt(5, 5), 200));
    GraphData data;
    ASSERT_EQ(readGraphFile(stitches.save(), data), GraphStatus::Ok);
    ASSERT_EQ(data.specials.size(), 3u);
    EXPECT_EQ(data.specials[0].style, DELETE_ENTRY);
    EXPECT_EQ(data.specials[1].style, DELETE_ENTRY);
    EXPECT_EQ(data.specials[2].style, 200);
}

// Boards whose saved coordinates lie off the board: the reader takes back every
// file the writer makes from them; recalling it gives the same board but for the
// elements off the board, which are dropped and counted.
TEST(GraphFile, FilesWithCoordinatesBeyondTheBoardReadBack) {
    struct Case {
        const char* why;
        std::vector<LineRecord> lines;
        std::vector<SpecialRecord> specials;
    };
    const Case cases[] = {
        // A wide graph recalled at column 390 reaches column 700.
        {"past the right and bottom edges",
         {line(pt(2, 3), pt(700, 3), 4), line(pt(390, 395), pt(390, 720), 1), line(pt(5, 6), pt(7, 6), 2)},
         {makeSymbol(401, 5, 1), makeDeletedGridLine(pt(400, 2, 9), pt(400, 9, 9))}},
        // The top-border run extends the extent to row -1, which starts the extent
        // afresh at its other end (column 5): the line at column 1 is saved at -4.
        {"extent started afresh", {line(pt(1, 4), pt(3, 4), 2)}, {makeDeletedGridLine(pt(4, 0, 9), pt(6, 0, 9))}},
    };
    // Each case is saved, read back in full and recalled at its own corner. The reader must return
    // every element, on the board or not; only the merge may drop any.
    for (const Case& c : cases) {
        Board b;
        for (const LineRecord& l : c.lines) appendLine(b.board, l);
        for (const SpecialRecord& r : c.specials) appendSpecial(b.board, r);
        // Must come before the mergeGraph call below, which uses the extent that save()
        // recomputes.
        const auto bytes = b.save();
        GraphData data;
        ASSERT_EQ(readGraphFile(bytes, data), GraphStatus::Ok) << c.why;
        ASSERT_EQ(data.lines.size(), c.lines.size()) << c.why;
        ASSERT_EQ(data.specials.size(), c.specials.size()) << c.why;
        // The expected result, in the original order: what the merge should keep is exactly what
        // liesOnBoard accepts at the original coordinates.
        std::vector<LineRecord> keptLines;
        std::vector<SpecialRecord> keptSpecials;
        for (const LineRecord& l : c.lines)
            if (liesOnBoard(l)) keptLines.push_back(l);
        for (const SpecialRecord& r : c.specials)
            if (liesOnBoard(r)) keptSpecials.push_back(r);
        Board copy;
        // Adding the corner back also undoes negative saved coordinates: in the second case -4 + 5
        // = 1, so that line is on the board again and nothing is dropped.
        const MergeOutcome out =
            mergeGraph(copy.board, data, b.board.extentLeft, b.board.extentTop, MergePreference::None, SQ, SQ);
        EXPECT_EQ(out.offBoard, static_cast<int>(c.lines.size() + c.specials.size() - keptLines.size() -
                                                 keptSpecials.size()))
            << c.why;
        ASSERT_EQ(copy.board.lineCount(), static_cast<int>(keptLines.size())) << c.why;
        for (std::size_t i = 0; i < keptLines.size(); ++i) EXPECT_EQ(copy.board.lines[i], keptLines[i]) << c.why;
        ASSERT_EQ(copy.board.specialCount(), static_cast<int>(keptSpecials.size())) << c.why;
        for (std::size_t i = 0; i < keptSpecials.size(); ++i)
            EXPECT_EQ(copy.board.specials[i], keptSpecials[i]) << c.why;
    }
}

TEST(GraphFile, UnknownKindsAreWrittenAndListed) {
    Board b;
    appendLine(b.board, line(pt(4, 6), pt(5, 7), 3));
    SpecialRecord odd;
    odd.kind = 2;
    odd.pairIndex = 1;
    odd.from = pt(4, 6);
    odd.to = pt(5, 7);
    odd.style = 9;
    appendSpecial(b.board, odd);
    // writeGraphFile is called directly here to get the list of kinds, so the extent has to be
    // recomputed by hand first.
    recomputeExtent(b.board, SQ, SQ);
    // With an extent starting at 0, relative and absolute coordinates would be equal and the
    // checks below could not tell them apart.
    ASSERT_GT(b.board.extentLeft, 0);
    ASSERT_GT(b.board.extentTop, 0);
    std::vector<int> invalid;
    const auto bytes = writeGraphFile(b.board, &invalid);
    // The list receives the kind number itself, not the index of the record, which is 0 here.
    EXPECT_EQ(invalid, std::vector<int>{2});
    // Written unchanged: its coordinates are not made relative, unlike the line's.
    constexpr std::size_t SPECIAL_AT = 228;  // no colours, no areas
    EXPECT_EQ(i16At(bytes, SPECIAL_AT), 2);
    EXPECT_EQ(bytes[SPECIAL_AT + 2], 1);
    EXPECT_EQ(i16At(bytes, SPECIAL_AT + 3), 4);
    EXPECT_EQ(i16At(bytes, SPECIAL_AT + 5), 6);
    EXPECT_EQ(i16At(bytes, SPECIAL_AT + 8), 5);
    EXPECT_EQ(i16At(bytes, SPECIAL_AT + 10), 7);
    EXPECT_EQ(bytes[SPECIAL_AT + 13], 9);
    // The line follows the 14-byte special record and starts at the same point, column 4, but is
    // stored less the left edge.
    EXPECT_EQ(i16At(bytes, SPECIAL_AT + 14), 4 - b.board.extentLeft);
    GraphData data;
    ASSERT_EQ(readGraphFile(bytes, data), GraphStatus::Ok);
    Board target;
    // The reader accepts the unknown kind and hands it on; it is the merge that leaves it out,
    // without losing the line that follows it in the file.
    mergeGraph(target.board, data, 0, 0, MergePreference::None, SQ, SQ);
    EXPECT_EQ(target.board.lastSpecial, -1);  // skipped
    EXPECT_EQ(target.board.lastLine, 0);
}

}  // namespace
