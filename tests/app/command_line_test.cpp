// The table-driven command line: what is accepted and how it reads, what is
// refused and how the refusal names the argument at fault, and the usage and help
// texts made from the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

using zib::app::Invocation;
using zib::app::OptionRow;
using zib::app::RunContext;

// No test here calls these functions. What counts is whether a row has one: a row with a function
// is a mode, a row without one qualifies the mode named in its last field.
int runA(const Invocation&, const RunContext&) { return 10; }
int runB(const Invocation&, const RunContext&) { return 11; }
int runC(const Invocation&, const RunContext&) { return 12; }

// A table like the program's, with one more mode that takes an argument and a
// qualifying flag, as a later way of running would add them.
const OptionRow TABLE[] = {
    {"--script", nullptr, "FILE", "run a script", runA, nullptr},
    {"--shots", nullptr, "DIR", "with --script: screenshots", nullptr, "--script"},
    {"--export", nullptr, "GRAPH", "export a graph", runB, nullptr},
    {"--quiet", "-q", nullptr, "with --export: say nothing", nullptr, "--export"},
    {"--help", "-h", nullptr, "print the help", runC, nullptr},
};

// One command line that must parse. values holds the complete expected set, keyed by the long
// name, with an empty text for a flag.
struct Accepted {
    const char* name;
    std::vector<std::string> args;
    const char* mode;  // nullptr: the default way of running
    std::vector<std::pair<std::string, std::string>> values;
};

// The order of the arguments does not matter, so a qualifier may come before its mode. The first
// equals sign ends the option name, so "--export=a=b" gives "a=b"; "-q" is looked up as "--quiet".
const Accepted ACCEPTED[] = {
    {"nothing_opens_the_default", {}, nullptr, {}},
    {"script", {"--script", "s.txt"}, "--script", {{"--script", "s.txt"}}},
    {"script_with_equals", {"--script=s.txt"}, "--script", {{"--script", "s.txt"}}},
    {"qualifier_before_its_mode", {"--shots", "out", "--script", "s.txt"}, "--script",
     {{"--script", "s.txt"}, {"--shots", "out"}}},
    {"argument_that_looks_like_an_option", {"--script", "-odd-name"}, "--script", {{"--script", "-odd-name"}}},
    {"equals_inside_the_value", {"--export=a=b"}, "--export", {{"--export", "a=b"}}},
    {"short_flag", {"-q", "--export", "G"}, "--export", {{"--export", "G"}, {"--quiet", ""}}},
    {"short_help", {"-h"}, "--help", {{"--help", ""}}},
};

// GoogleTest finds this overload by the argument's type and shows the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Accepted& c, std::ostream* os) { *os << c.name; }

class CommandLineAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(CommandLineAccepts, ReadsTheModeAndTheValues) {
    const Accepted& c = GetParam();
    const zib::app::ParseResult r = zib::app::parseCommandLine(TABLE, c.args);
    // Stops the case here on a refusal, with the parser's own message, because the checks below
    // need a parsed invocation.
    ASSERT_TRUE(r.ok) << r.error;
    if (c.mode == nullptr) {
        EXPECT_EQ(r.invocation.mode, nullptr);
    } else {
        // An assertion, not an expectation, since the next line follows the pointer.
        ASSERT_NE(r.invocation.mode, nullptr);
        EXPECT_STREQ(r.invocation.mode->name, c.mode);
    }
    // The loop below looks only for the expected values; comparing the counts catches any extra
    // ones.
    EXPECT_EQ(r.invocation.values.size(), c.values.size());
    for (const auto& [name, value] : c.values) {
        // Asked apart from the value, so that a flag given with an empty value is told from one
        // not given.
        EXPECT_TRUE(r.invocation.has(name)) << name;
        EXPECT_EQ(r.invocation.value(name), value) << name;
    }
}

// The generator turns each case name into part of the test name, so names in the table must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, CommandLineAccepts, ::testing::ValuesIn(ACCEPTED),
                         [](const auto& info) { return std::string(info.param.name); });

// One command line that must be refused, with the full text of the message.
struct Refused {
    const char* name;
    std::vector<std::string> args;
    const char* error;
};

// A missing argument, an empty one and a bare "--script=" share one message. An unknown option is
// quoted as typed, with its value, while a known flag is named without the value it was wrongly
// given.
const Refused REFUSED[] = {
    {"unknown_long_option", {"--colour"}, "unknown option --colour"},
    {"unknown_short_option", {"-x"}, "unknown option -x"},
    {"unknown_option_with_value", {"--colour=red"}, "unknown option --colour=red"},
    {"a_bare_word", {"leaves.spl"}, "unexpected argument leaves.spl"},
    {"missing_argument", {"--script"}, "--script needs FILE"},
    {"empty_argument", {"--script", ""}, "--script needs FILE"},
    {"empty_argument_after_equals", {"--script="}, "--script needs FILE"},
    {"argument_to_a_flag", {"--help=now"}, "--help takes no argument"},
    {"given_twice", {"--script", "a", "--script", "b"}, "--script is given twice"},
    {"two_modes", {"--script", "a", "--export", "g"}, "--script and --export cannot be used together"},
    {"qualifier_alone", {"--shots", "out"}, "--shots needs --script"},
    {"qualifier_of_another_mode", {"--export", "g", "--shots", "out"}, "--shots needs --script"},
    {"word_after_a_mode", {"--script", "a", "extra"}, "unexpected argument extra"},
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class CommandLineRefuses : public ::testing::TestWithParam<Refused> {};

// The whole message is compared, so a change of wording in the parser has to be made in the table
// as well.
TEST_P(CommandLineRefuses, NamesTheArgumentAtFault) {
    const Refused& c = GetParam();
    const zib::app::ParseResult r = zib::app::parseCommandLine(TABLE, c.args);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineRefuses, ::testing::ValuesIn(REFUSED),
                         [](const auto& info) { return std::string(info.param.name); });

// The program's table has an operand: a graph file opened with the window or a
// script, and with no other way of running.
const OptionRow WITH_OPERAND[] = {
    {"--script", nullptr, "FILE", "run a script", runA, nullptr},
    {"--export", nullptr, "GRAPH", "export a graph", runB, nullptr},
    {"GRAPH.SPL", nullptr, nullptr, "open the graph", nullptr, "--script"},
};

// The two pointers together give the expected outcome: an error text means refused, and both null
// means accepted without an operand.
struct OperandCase {
    const char* name;
    std::vector<std::string> args;
    const char* error;    // nullptr: accepted
    const char* operand;  // the operand's value when accepted, nullptr for none
};

// The operand's row names "--script" in its last field, so it goes with that mode or with none,
// and "--export" refuses it. In the last case the first GRAPH.SPL is simply the word given as
// operand and the second is one too many, which shows that the row's name is not matched like an
// option.
const OperandCase OPERAND_CASES[] = {
    {"alone", {"charts/leaves.spl"}, nullptr, "charts/leaves.spl"},
    {"after_a_script", {"--script", "s.txt", "LEAVES.SPL"}, nullptr, "LEAVES.SPL"},
    {"before_a_script", {"LEAVES.SPL", "--script=s.txt"}, nullptr, "LEAVES.SPL"},
    {"none", {"--script", "s.txt"}, nullptr, nullptr},
    {"twice", {"a.spl", "b.spl"}, "unexpected argument b.spl", nullptr},
    {"with_another_mode", {"--export", "g", "a.spl"}, "--export takes no GRAPH.SPL", nullptr},
    {"an_option_is_still_an_option", {"--graph.spl"}, "unknown option --graph.spl", nullptr},
    {"the_operand_name_is_no_option", {"GRAPH.SPL", "GRAPH.SPL"}, "unexpected argument GRAPH.SPL", nullptr},
};

void PrintTo(const OperandCase& c, std::ostream* os) { *os << c.name; }

class CommandLineOperand : public ::testing::TestWithParam<OperandCase> {};

TEST_P(CommandLineOperand, OneWordWithTheDefaultOrItsModeOnly) {
    const OperandCase& c = GetParam();
    const zib::app::ParseResult r = zib::app::parseCommandLine(WITH_OPERAND, c.args);
    if (c.error != nullptr) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
        // After a refusal there is no invocation worth checking.
        return;
    }
    ASSERT_TRUE(r.ok) << r.error;
    // Comparing two truth values tests both directions: an expected operand must be there, and one
    // not given must not appear.
    EXPECT_EQ(r.invocation.has("GRAPH.SPL"), c.operand != nullptr);
    if (c.operand != nullptr) {
        EXPECT_EQ(r.invocation.value("GRAPH.SPL"), c.operand);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineOperand, ::testing::ValuesIn(OPERAND_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineTexts, TheUsageLineShowsTheOperand) {
    const std::string usage = zib::app::usageText(WITH_OPERAND);
    // rfind from position 0 can match only at the very start, so this checks that the text begins
    // with the usage line.
    EXPECT_EQ(usage.rfind("usage: zib [OPTION]... [GRAPH.SPL]\n", 0), 0U) << usage;
    // Six blanks: two of indent, and four where other rows have a short name with its comma and
    // blank.
    EXPECT_NE(usage.find("\n      GRAPH.SPL"), std::string::npos) << usage;
}

// Rebuilds the left part of each row from the table and finds it in the text, so a new row in the
// table is covered without changing the test.
TEST(CommandLineTexts, UsageListsEveryOptionAlignedAndHelpAddsTheEnvironment) {
    const std::string usage = zib::app::usageText(TABLE);
    EXPECT_EQ(usage.rfind("usage: zib [OPTION]...\n", 0), 0U) << usage;
    // Every option on its own line, its help starting in the same column.
    std::size_t column = std::string::npos;
    for (const OptionRow& row : TABLE) {
        // Four blanks stand in for a missing short name, which has the width of "-q, ". The rows
        // thus read "-q, --quiet" and "    --script FILE".
        std::string left = std::string(row.shortName ? row.shortName : "") + (row.shortName ? ", " : "    ") + row.name;
        if (row.argument != nullptr) left += std::string(" ") + row.argument;
        // The blanks around the text make sure the whole left part is matched, not the beginning
        // of a longer one.
        const std::size_t at = usage.find("  " + left + " ");
        ASSERT_NE(at, std::string::npos) << left << "\n" << usage;
        // Offsets are counted from the start of the row's own line; positions in the whole text
        // could not be compared.
        const std::size_t lineStart = usage.rfind('\n', at) + 1;
        const std::size_t helpAt = usage.find(row.help, at) - lineStart;
        // The first row sets the column and the others are held to it, so the test does not depend
        // on a fixed width.
        if (column == std::string::npos) column = helpAt;
        EXPECT_EQ(helpAt, column) << row.name;
    }

    // Two names of unequal length, to show the padding: SDL_VIDEODRIVER has 15 characters and two
    // blanks after it, so ZIB with 3 needs 14.
    const zib::app::EnvironmentRow env[] = {{"ZIB", "program files"}, {"SDL_VIDEODRIVER", "the video driver"}};
    const std::string help = zib::app::helpText("What it is.", TABLE, env);
    EXPECT_EQ(help.rfind("usage: zib [OPTION]...\n\nWhat it is.\n\nOptions:\n", 0), 0U) << help;
    EXPECT_NE(help.find("\nEnvironment:\n  ZIB              program files\n  SDL_VIDEODRIVER  the video driver\n"),
              std::string::npos)
        << help;
    // From "Options:" on, the usage text must appear unchanged inside the help text, which keeps
    // the two option lists from drifting apart.
    EXPECT_NE(help.find(usage.substr(usage.find("Options:"))), std::string::npos);
}

}  // namespace
