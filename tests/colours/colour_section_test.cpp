// The colour section of the graph file: its bytes for an empty table and for
// three colours, reading it back, merging a loaded section into a table that
// already holds colours, and damaged sections whose values lie outside the table.
#include <gtest/gtest.h>

#include <ostream>

#include "colour_table_support.h"
#include "colours/colour_edits.h"
#include "colours/colour_section.h"

namespace zib {
namespace {

using Bytes = std::vector<std::uint8_t>;
using colourtest::tableOf;

// Builds colour sections word by word and holds them against what writeColourSection produces and
// readColourSection accepts. A section is a pair count, the style pairs, the symbol pairs, the
// last colour index, the names with their indexes and then the screen colours with theirs. Reading
// fills a separate table, and mergeColourSection then brings that table into a board. The damage
// cases change one word of a good section and check either the reported status or that the merged
// board holds only values in range.
void word(Bytes& b, int v) { putI16(b, v); }

// The 220 bytes of a section with no colours and the given style assignments.
Bytes assignmentPart(const std::array<int, 27>& styles, const std::array<int, 27>& symbols) {
    Bytes b;
    // The count is written once and serves both lists; the symbol pairs follow the style pairs
    // with no count of their own.
    word(b, 27);
    for (int i = 0; i < 27; ++i) {
        word(b, i);
        word(b, styles[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 27; ++i) {
        word(b, i);
        word(b, symbols[static_cast<std::size_t>(i)]);
    }
    return b;
}

std::array<int, 27> none() {
    std::array<int, 27> a{};
    // Needed because the zeros from the initialiser would assign colour 0 to each style.
    a.fill(-1);
    return a;
}

TEST(ColourSection, AnEmptyTableIs220BytesOfPairsAndMinusOne) {
    ColourTable t;
    resetColourAssignments(t);
    Bytes out;
    writeColourSection(t, out);
    Bytes expected = assignmentPart(none(), none());
    // The count and the pairs take 2 + 2 * 27 * 4 = 218 bytes; this word, -1 for no colours,
    // brings the section to 220 and nothing follows it.
    word(expected, -1);
    EXPECT_EQ(out, expected);
    ASSERT_EQ(out.size(), 220u);

    // Read into an empty board, it keeps every assignment at no colour.
    ByteReader in(out);
    ColourTable loaded;
    ASSERT_EQ(readColourSection(in, loaded), SectionStatus::Ok);
    // The reader must stop exactly at the end of the section, neither leaving bytes over nor
    // asking for more.
    EXPECT_EQ(in.remaining(), 0u);
    ColourTable board;
    resetColourAssignments(board);
    mergeColourSection(board, loaded);
    EXPECT_EQ(board.lastColour, -1);
    for (int i = 0; i < 27; ++i) {
        EXPECT_EQ(board.styleColour[static_cast<std::size_t>(i)], -1);
        EXPECT_EQ(board.symbolColour[static_cast<std::size_t>(i)], -1);
    }
}

TEST(ColourSection, ThreeColoursAdd26BytesEach) {
    ColourTable t = tableOf({"RED", "SKY BLUE", "ABCDEFGHIJKLMNOPQRST"});
    // Drops the 100 + index values from tableOf, so that the bytes compared are the ones set here.
    t.screenColour = {};
    t.screenColour[0] = 4;
    t.screenColour[1] = 200;
    t.screenColour[2] = 15;
    t.styleColour[0] = 1;
    t.styleColour[26] = 2;
    t.symbolColour[5] = 0;
    Bytes out;
    writeColourSection(t, out);

    std::array<int, 27> styles = none(), symbols = none();
    styles[0] = 1;
    styles[26] = 2;
    symbols[5] = 0;
    Bytes expected = assignmentPart(styles, symbols);
    word(expected, 2);
    // Names stand in a fixed field of 20 characters filled up with blanks and without a
    // terminator; the third fills it completely.
    const char* names[] = {"RED                 ", "SKY BLUE            ", "ABCDEFGHIJKLMNOPQRST"};
    for (int i = 0; i < 3; ++i) {
        word(expected, i);
        expected.insert(expected.end(), names[i], names[i] + 20);
    }
    // The screen colours form a list of their own after the last name, so a colour's 26 bytes are
    // not together: 2 + 20 for the name entry and 2 + 2 for the screen entry.
    for (int i = 0; i < 3; ++i) {
        word(expected, i);
        word(expected, t.screenColour[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(out, expected);
    EXPECT_EQ(out.size(), 220u + 3 * 26);

    ByteReader in(out);
    ColourTable loaded;
    ASSERT_EQ(readColourSection(in, loaded), SectionStatus::Ok);
    EXPECT_EQ(loaded.lastColour, 2);
    // The blanks that filled the field are cut on reading, while the one inside the name stays.
    EXPECT_EQ(loaded.colourName[1], "SKY BLUE");
    EXPECT_EQ(loaded.colourName[2], "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(loaded.screenColour[1], 200);
    EXPECT_EQ(loaded.styleColour, t.styleColour);
    EXPECT_EQ(loaded.symbolColour, t.symbolColour);
}

TEST(ColourSection, MergingIntoATableWithColoursAddsNewNamesUpToFiftyFive) {
    ColourTable board;
    resetColourAssignments(board);
    // C0 to C51 occupy entries 0 to 51, which leaves room for three more in a table of 55.
    for (int i = 0; i < 52; ++i) appendColour(board, "C" + std::to_string(i));
    board.styleColour[3] = 7;
    const ColourTable before = board;

    // C5 and C51 are already on the board and one name is empty, so four candidates compete for
    // the three free entries and NEW4 finds no room.
    ColourTable loaded = tableOf({"C5", "", "NEW1", "NEW2", "C51", "NEW3", "NEW4"});
    loaded.styleColour[3] = 0;
    // Points at NEW1, which does get merged; the board's style 4 must still remain without a
    // colour.
    loaded.styleColour[4] = 2;
    mergeColourSection(board, loaded);

    // Names already there and empty ones are skipped; three new ones fit.
    EXPECT_EQ(board.lastColour, COLOUR_TABLE_SIZE - 1);
    EXPECT_EQ(board.colourName[52], "NEW1");
    EXPECT_EQ(board.colourName[53], "NEW2");
    EXPECT_EQ(board.colourName[54], "NEW3");
    // The screen colour travels with the name, not with the position: NEW1 was entry 2 of the
    // loaded table and brings 102, NEW3 was entry 5 and brings 105.
    EXPECT_EQ(board.screenColour[52], 102);
    EXPECT_EQ(board.screenColour[54], 105);
    EXPECT_EQ(findColourName(board, "NEW4"), NO_COLOUR);
    // The board's own assignments stay.
    EXPECT_EQ(board.styleColour, before.styleColour);
    EXPECT_EQ(board.symbolColour, before.symbolColour);
}

// A damaged section: each case rewrites one value of a sound three-colour section.
struct DamageCase {
    const char* what;
    std::size_t offset;  // byte offset of the word to rewrite
    // Stored as a 16-bit word, so negative values go in as two's complement.
    int value;
    SectionStatus status;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.what; }

class DamagedSection : public ::testing::TestWithParam<DamageCase> {};

// Three colours with one style and one symbol assigned, both in the second pair; the offsets below
// hold only for a section of this shape.
Bytes soundSection() {
    ColourTable t = tableOf({"RED", "BLUE", "GREEN"});
    t.styleColour[1] = 2;
    t.symbolColour[1] = 1;
    Bytes out;
    writeColourSection(t, out);
    return out;
}

// Byte offsets of the parts: the style pairs follow the 2-byte count, the symbol pairs start at 2
// + 108 = 110, and the names start after the last index. Each name entry takes 22 bytes, which
// puts the screen colours at 220 + 66 = 286.
constexpr std::size_t STYLE_PAIRS = 2, SYMBOL_PAIRS = 2 + 27 * 4, LAST_INDEX = 218, NAMES = 220,
                      SCREENS = 220 + 3 * 22;

TEST_P(DamagedSection, ValuesAreCheckedBeforeTheyAreStored) {
    const DamageCase& c = GetParam();
    Bytes bytes = soundSection();
    // Words are stored low byte first: -5 is FFFB in hexadecimal, so FB goes to the offset and FF
    // to the byte after it.
    bytes[c.offset] = static_cast<std::uint8_t>(c.value & 0xFF);
    bytes[c.offset + 1] = static_cast<std::uint8_t>((c.value >> 8) & 0xFF);
    ByteReader in(bytes);
    ColourTable loaded;
    const SectionStatus status = readColourSection(in, loaded);
    EXPECT_EQ(status, c.status);
    // After a refused section there is no complete table to merge, so the status is the whole
    // result.
    if (status != SectionStatus::Ok) return;
    ColourTable board;
    resetColourAssignments(board);
    mergeColourSection(board, loaded);
    EXPECT_LE(board.lastColour, COLOUR_TABLE_SIZE - 1);
    // Runs to 28 so that the unused last entry is covered too, which matters for the case that
    // rewrites a pair's index to 27.
    for (int i = 0; i < 28; ++i) {
        const int s = board.styleColour[static_cast<std::size_t>(i)], y = board.symbolColour[static_cast<std::size_t>(i)];
        EXPECT_TRUE(s == -1 || (s >= 0 && s <= board.lastColour)) << "style " << i << " = " << s;
        EXPECT_TRUE(y == -1 || (y >= 0 && y <= board.lastColour)) << "symbol " << i << " = " << y;
    }
    for (int i = 0; i <= board.lastColour; ++i) {
        // A merged screen colour has to lie between 0 and 255, whatever word the section held,
        // such as 4000 or -2.
        const int sc = board.screenColour[static_cast<std::size_t>(i)];
        EXPECT_TRUE(sc >= 0 && sc <= 255) << "screen colour " << i << " = " << sc;
    }
}

// In a pair the index comes first and the value 2 bytes later, so STYLE_PAIRS + 4 * 1 + 2 = 8 is
// the value of the second style pair. A bad index or value inside an entry still reads as Ok, but
// a bad count does not: a negative pair count or a last index below -1 is BadCount, and one that
// promises more data than the section has is Truncated, as 30000 pairs in each list would need
// 240000 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSection,
    ::testing::Values(
        DamageCase{"style assignment 99", STYLE_PAIRS + 4 * 1 + 2, 99, SectionStatus::Ok},
        DamageCase{"style assignment -5", STYLE_PAIRS + 4 * 1 + 2, -5, SectionStatus::Ok},
        DamageCase{"style assignment to colour 40 of 3", STYLE_PAIRS + 4 * 1 + 2, 40, SectionStatus::Ok},
        DamageCase{"symbol assignment 32767", SYMBOL_PAIRS + 4 * 1 + 2, 32767, SectionStatus::Ok},
        DamageCase{"style index 27 (the unused entry)", STYLE_PAIRS + 4 * 0, 27, SectionStatus::Ok},
        DamageCase{"style index -1", STYLE_PAIRS + 4 * 0, -1, SectionStatus::Ok},
        DamageCase{"symbol index 500", SYMBOL_PAIRS + 4 * 3, 500, SectionStatus::Ok},
        DamageCase{"name index 60", NAMES + 22 * 2, 60, SectionStatus::Ok},
        DamageCase{"screen colour index -3", SCREENS + 4 * 1, -3, SectionStatus::Ok},
        DamageCase{"screen colour 4000", SCREENS + 4 * 1 + 2, 4000, SectionStatus::Ok},
        DamageCase{"screen colour -2", SCREENS + 4 * 2 + 2, -2, SectionStatus::Ok},
        DamageCase{"negative pair count", 0, -4, SectionStatus::BadCount},
        DamageCase{"huge pair count", 0, 30000, SectionStatus::Truncated},
        DamageCase{"last index -2", LAST_INDEX, -2, SectionStatus::BadCount},
        DamageCase{"huge last index", LAST_INDEX, 20000, SectionStatus::Truncated}));

TEST(ColourSection, MoreThanFiftyFiveColoursKeepTheFirstFiftyFive) {
    Bytes b = assignmentPart(none(), none());
    // Gives 60 colours, five more than the table can hold.
    const int last = 59;
    word(b, last);
    for (int i = 0; i <= last; ++i) {
        word(b, i);
        std::string name = "N" + std::to_string(i);
        name.resize(20, ' ');
        b.insert(b.end(), name.begin(), name.end());
    }
    for (int i = 0; i <= last; ++i) {
        word(b, i);
        word(b, i);
    }
    ByteReader in(b);
    ColourTable loaded;
    ASSERT_EQ(readColourSection(in, loaded), SectionStatus::Ok);
    // Entries 55 to 59 must still be read past, in the name list and again in the screen list. If
    // the reader stopped at 55 names, it would take the sixth-last part of the names for screen
    // colours.
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(loaded.lastColour, COLOUR_TABLE_SIZE - 1);
    EXPECT_EQ(loaded.colourName[54], "N54");
    EXPECT_EQ(loaded.screenColour[54], 54);
}

TEST(ColourSection, NamesFillingTheWholeFieldAndFewerPairsReadBack) {
    // A section written with fewer pairs than 27 leaves the rest at no colour.
    Bytes b;
    // The smaller count applies to the style list and to the symbol list alike, hence two rounds
    // of two pairs.
    word(b, 2);
    for (int list = 0; list < 2; ++list)
        for (int i = 0; i < 2; ++i) {
            word(b, i);
            word(b, 0);
        }
    // This zero is the last colour index, meaning one colour; the next one is the index in front
    // of its name.
    word(b, 0);
    word(b, 0);
    // Exactly 20 characters, so there is no blank to mark the end and the field width alone limits
    // the name.
    const std::string full = "TWENTYCHARACTERSLONG";
    b.insert(b.end(), full.begin(), full.end());
    word(b, 0);
    word(b, 9);
    ByteReader in(b);
    ColourTable loaded;
    ASSERT_EQ(readColourSection(in, loaded), SectionStatus::Ok);
    EXPECT_EQ(loaded.colourName[0], full);
    EXPECT_EQ(loaded.styleColour[1], 0);
    // The section has no pair for style index 2, and the test does not reset the table itself, so
    // the -1 must be there without help from the data.
    EXPECT_EQ(loaded.styleColour[2], -1);
    EXPECT_EQ(loaded.symbolColour[0], 0);
    EXPECT_EQ(loaded.screenColour[0], 9);
}

}  // namespace
}  // namespace zib
