// The colour table's editing rules: adding with its two refusals, renaming,
// deleting with the shift of the assignments, the chooser's items, the 27
// style-colour entries, looking a colour up and copying a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "colours/colour_edits.h"
#include "colour_table_support.h"

namespace zib {
namespace {

using colourtest::tableOf;

// Checks the edits on a colour table by building small tables with tableOf, changing them and
// comparing the arrays afterwards. A style or symbol assignment holds a zero-based index into the
// colour arrays, or NO_COLOUR, so an edit that moves a colour must also rewrite the assignments
// pointing at it. lastColour marks the end of the entries in use and is -1 for an empty table.
// Since tableOf gives entry i the screen colour 100 + i, a test can tell from the number which
// entry a colour came from.
TEST(ColourTable, DeletingBlueShiftsGreenAndFreesBluesStyle) {
    ColourTable t = tableOf({"RED", "BLUE", "GREEN"});
    t.styleColour[5] = 1;   // style 5 on BLUE
    t.styleColour[6] = 2;   // style 6 on GREEN
    t.symbolColour[0] = 2;  // symbol 1 on GREEN
    t.symbolColour[9] = 0;  // symbol 10 on RED
    // Taken before the deletion because GREEN's screen colour, 102, must move with its name from
    // entry 2 to entry 1.
    const std::int16_t greenScreen = t.screenColour[2];

    deleteColour(t, 1);

    EXPECT_EQ(t.lastColour, 1);
    EXPECT_EQ(t.colourName[0], "RED");
    EXPECT_EQ(t.colourName[1], "GREEN");
    EXPECT_EQ(t.colourName[2], "");
    EXPECT_EQ(t.styleColour[5], NO_COLOUR);
    EXPECT_EQ(t.styleColour[6], 1);
    EXPECT_EQ(t.symbolColour[0], 1);
    EXPECT_EQ(t.symbolColour[9], 0);
    std::string name;
    int screen = 0;
    // Style index 6 now leads to entry 1 and so to GREEN with 102. Style index 5 lost its colour,
    // so the second call must clear the name left by the first and return the highlight 15.
    lookUpColour(t, 6, -1, 15, name, screen);
    EXPECT_EQ(name, "GREEN");
    EXPECT_EQ(screen, greenScreen);
    lookUpColour(t, 5, -1, 15, name, screen);
    EXPECT_EQ(name, "");
    EXPECT_EQ(screen, 15);
}

// Each assignment value before and after deleting entry k of a table of five.
struct ShiftCase {
    // Both the deleted entry and the assignments are zero-based colour indexes, with -1 for no
    // colour.
    int deleted;
    int before;
    int after;
};
// GoogleTest calls this overload when it prints a parameter; without it a failed case would show
// the raw bytes of the struct.
void PrintTo(const ShiftCase& c, std::ostream* os) {
    *os << "delete " << c.deleted << ", " << c.before << " -> " << c.after;
}

class DeleteShift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(DeleteShift, AssignmentsFollowTheirColour) {
    const ShiftCase& c = GetParam();
    ColourTable t = tableOf({"A", "B", "C", "D", "E"});
    // Each assigned entry gets the same value, so a shift that skips one entry, or handles only
    // styles or only symbols, shows up by its index.
    for (int i = 0; i < ASSIGNED_ENTRIES; ++i) {
        t.styleColour[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(c.before);
        t.symbolColour[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(c.before);
    }
    deleteColour(t, c.deleted);
    for (int i = 0; i < ASSIGNED_ENTRIES; ++i) {
        EXPECT_EQ(t.styleColour[static_cast<std::size_t>(i)], c.after) << "style " << i;
        EXPECT_EQ(t.symbolColour[static_cast<std::size_t>(i)], c.after) << "symbol " << i;
    }
    // The unused 28th entry is no style and stays as it was.
    EXPECT_EQ(t.styleColour[27], NO_COLOUR);
}

// An assignment above the deleted index drops by one, an equal one becomes -1 and a lower one
// stays: deleting 2 turns 3 into 2, 2 into -1 and leaves 1. The last case keeps -1 from being
// shifted as if it were an index.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteShift,
                         ::testing::Values(ShiftCase{0, 0, -1}, ShiftCase{0, 4, 3}, ShiftCase{2, 1, 1},
                                           ShiftCase{2, 2, -1}, ShiftCase{2, 3, 2}, ShiftCase{4, 4, -1},
                                           ShiftCase{4, 3, 3}, ShiftCase{3, -1, -1}));

TEST(ColourTable, DeletingEveryColourFromTheFrontEmptiesTheTable) {
    ColourTable t = tableOf({"A", "B", "C"});
    t.styleColour[0] = 2;
    // Index 0 names a different colour on each pass. The assignment to C goes from 2 to 1 to 0,
    // and the third deletion frees it.
    for (int i = 0; i < 3; ++i) deleteColour(t, 0);
    EXPECT_EQ(t.lastColour, -1);
    EXPECT_EQ(t.styleColour[0], NO_COLOUR);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.colourName[static_cast<std::size_t>(i)], "");
    // An index that names no entry changes nothing.
    deleteColour(t, 0);
    EXPECT_EQ(t.lastColour, -1);
}

TEST(ColourTable, AddingThenDeletingGivesBackTheTable) {
    ColourTable before = tableOf({"RED", "BLUE"});
    before.styleColour[3] = 1;
    ColourTable t = before;
    const int k = appendColour(t, "PINK");
    EXPECT_EQ(k, 2);
    EXPECT_EQ(t.screenColour[2], UNPICKED_SCREEN_COLOUR);
    // A value the old table did not have in this slot: the comparison of the whole screenColour
    // array below fails if the deletion leaves 77 behind in the freed entry.
    t.screenColour[2] = 77;
    deleteColour(t, k);
    EXPECT_EQ(t.lastColour, before.lastColour);
    EXPECT_EQ(t.colourName, before.colourName);
    EXPECT_EQ(t.screenColour, before.screenColour);
    EXPECT_EQ(t.styleColour, before.styleColour);
}

TEST(ColourTable, TheTableIsFullForAddingAtFiftyFour) {
    ColourTable t;
    resetColourAssignments(t);
    // Leaves 53 colours, one below the limit, with lastColour at 52. The next one makes 54 and
    // must tip the answer to full.
    for (int i = 0; i < COLOUR_ADD_LIMIT - 1; ++i) appendColour(t, "C" + std::to_string(i));
    EXPECT_FALSE(colourTableFull(t));
    appendColour(t, "LAST");
    EXPECT_EQ(t.lastColour, 53);
    EXPECT_TRUE(colourTableFull(t));
    // A merged table may hold the 55th colour; it is full all the more.
    appendColour(t, "MERGED");
    // A check for exactly 54 colours would turn false again with a 55th in the table.
    EXPECT_TRUE(colourTableFull(t));
}

TEST(ColourTable, NamesCompareExactly) {
    const ColourTable t = tableOf({"RED", "DARK  BLUE", "GREEN"});
    EXPECT_EQ(findColourName(t, "RED"), 0);
    EXPECT_EQ(findColourName(t, "GREEN"), 2);
    EXPECT_EQ(findColourName(t, "red"), NO_COLOUR);
    EXPECT_EQ(findColourName(t, "DARK BLUE"), NO_COLOUR);
    EXPECT_EQ(findColourName(t, "DARK  BLUE"), 1);
    // Freed and unused entries hold empty names, so a search has to refuse the empty name or stop
    // at lastColour, or it would return an unused slot.
    EXPECT_EQ(findColourName(t, ""), NO_COLOUR);
    // Names past the last entry in use are not in the table.
    ColourTable shorter = t;
    // Only the bound moves; GREEN still stands in entry 2, which proves that the search goes by
    // lastColour and not by what the array contains.
    shorter.lastColour = 1;
    EXPECT_EQ(findColourName(shorter, "GREEN"), NO_COLOUR);
}

TEST(ColourTable, RenamingKeepsTheIndexAndSoTheAssignments) {
    ColourTable t = tableOf({"RED", "BLUE"});
    t.styleColour[11] = 1;
    t.symbolColour[2] = 1;
    renameColour(t, 1, "NAVY");
    EXPECT_EQ(t.lastColour, 1);
    EXPECT_EQ(t.colourName[1], "NAVY");
    // The new name does not inherit the old screen colour 101; the entry goes back to the unpicked
    // value.
    EXPECT_EQ(t.screenColour[1], UNPICKED_SCREEN_COLOUR);
    EXPECT_EQ(t.styleColour[11], 1);
    EXPECT_EQ(t.symbolColour[2], 1);
    // Seven characters cover the two-column number, the hyphen and the four letters of NAVY. The
    // number is one above the array index, so index 11 reads 12.
    EXPECT_EQ(styleColourEntries(t, t.styleColour)[11].substr(0, 7), "12-NAVY");
    EXPECT_EQ(styleColourEntries(t, t.symbolColour)[2].substr(0, 7), " 3-NAVY");
}

TEST(ColourTable, StyleColourEntriesAreTwentySevenOfThirtyCharacters) {
    // The second name has 20 characters: with the three of the number and hyphen it takes 23, and
    // seven blanks fill the entry to 30.
    ColourTable t = tableOf({"RED", "ABCDEFGHIJKLMNOPQRST"});
    t.styleColour[11] = 0;
    t.styleColour[26] = 1;
    const std::vector<std::string> e = styleColourEntries(t, t.styleColour);
    ASSERT_EQ(e.size(), 27u);
    for (const std::string& s : e) EXPECT_EQ(s.size(), STYLE_COLOUR_ENTRY_WIDTH) << s;
    EXPECT_EQ(e[4], " 5-no color assigned          ");
    EXPECT_EQ(e[11], "12-RED                        ");
    EXPECT_EQ(e[26], "27-ABCDEFGHIJKLMNOPQRST       ");
    EXPECT_EQ(e[0], " 1-no color assigned          ");
    // Sorted in character order they keep the numeric order.
    std::vector<std::string> sorted = e;
    // The leading blank of the one-digit numbers makes this work, since a blank sorts before the
    // digits: " 9-" comes before "10-".
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, e);
}

TEST(ColourTable, AnAssignmentBeyondTheTableShowsNoColour) {
    ColourTable t = tableOf({"RED"});
    // Only entry 0 exists here, so index 3 must be tested against lastColour before a name is
    // fetched.
    t.styleColour[0] = 3;
    EXPECT_EQ(styleColourEntries(t, t.styleColour)[0], " 1-no color assigned          ");
}

TEST(ColourTable, ChooserItemsWithAndWithoutTheNoColourEntry) {
    const ColourTable t = tableOf({"RED", "", "BLUE"});
    const ColourChoices with = colourChoices(t, true);
    EXPECT_EQ(with.items, (std::vector<std::string>{NO_COLOUR_ITEM, "RED", " ", "BLUE"}));
    // The two lists run in parallel: colourOf turns a position in the chooser into a colour index.
    // With the extra entry in front, position 3 is BLUE at index 2, and position 0 means no
    // colour.
    EXPECT_EQ(with.colourOf, (std::vector<int>{NO_COLOUR, 0, 1, 2}));
    const ColourChoices without = colourChoices(t, false);
    EXPECT_EQ(without.items, (std::vector<std::string>{"RED", " ", "BLUE"}));
    EXPECT_EQ(without.colourOf, (std::vector<int>{0, 1, 2}));
    ColourTable empty;
    resetColourAssignments(empty);
    // With no colours the list stays empty even though the no-colour entry was asked for.
    EXPECT_TRUE(colourChoices(empty, true).items.empty());
}

// One lookup and its expected outputs. Style and symbol are zero-based indexes, with -1 for none
// given.
struct LookUpCase {
    const char* what;
    int style;
    int symbol;
    const char* name;
    int screen;
};
void PrintTo(const LookUpCase& c, std::ostream* os) { *os << c.what; }

class LookUp : public ::testing::TestWithParam<LookUpCase> {};

TEST_P(LookUp, GivesTheNameAndScreenColour) {
    const LookUpCase& c = GetParam();
    ColourTable t = tableOf({"RED", "BLUE"});
    t.styleColour[2] = 1;
    t.symbolColour[4] = 0;
    // Gives symbol 2 a different colour from style 2, so a style looked up in the symbol array
    // would return RED instead of BLUE.
    t.symbolColour[2] = 0;
    // Start values that no lookup here produces, so the case with neither style nor symbol can
    // show that both outputs are left alone.
    std::string name = "BEFORE";
    int screen = -7;
    lookUpColour(t, c.style, c.symbol, 1, name, screen);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(screen, c.screen);
}

// Style 2 is assigned entry 1, hence BLUE and 100 + 1 = 101. An unassigned style does not fall
// back on the symbol: style 3 with symbol 4 gives the highlight 1, not RED. Style 200 must be
// caught by a range check before it indexes the array.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookUp,
    ::testing::Values(LookUpCase{"assigned style", 2, -1, "BLUE", 101},
                      LookUpCase{"style wins over symbol", 2, 4, "BLUE", 101},
                      LookUpCase{"unassigned style gives the highlight", 3, 4, "", 1},
                      LookUpCase{"symbol when no style", -1, 4, "RED", 100},
                      LookUpCase{"unassigned symbol", -1, 5, "", 1},
                      LookUpCase{"neither leaves the outputs", -1, -1, "BEFORE", -7},
                      LookUpCase{"the Delete box's style 27 has no colour", 27, -1, "", 1},
                      LookUpCase{"a style byte beyond any style has no colour", 200, -1, "", 1}));

TEST(ColourTable, CopyingGivesTheOtherBoardTheSameColours) {
    ColourTable from = tableOf({"RED", "BLUE", "GREEN"});
    from.styleColour[0] = 2;
    from.symbolColour[26] = 1;
    // The target starts with more names than the source, so lastColour has to come down to 2 as
    // well as the entries being overwritten.
    ColourTable to = tableOf({"OLD1", "OLD2", "OLD3", "OLD4"});
    resetColourAssignments(to);
    copyColours(from, to);
    EXPECT_EQ(to.lastColour, 2);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(to.colourName[static_cast<std::size_t>(i)], from.colourName[static_cast<std::size_t>(i)]);
        EXPECT_EQ(to.screenColour[static_cast<std::size_t>(i)], from.screenColour[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(to.styleColour, from.styleColour);
    EXPECT_EQ(to.symbolColour, from.symbolColour);
}

}  // namespace
}  // namespace zib
