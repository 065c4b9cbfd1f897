// The window's text console: a line longer than the screen's 80 columns goes on
// in the rows below, as on a text screen, so the end of a long start-up message
// (its "Hit any key to continue.") is seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/sdl/console_rows.h"

namespace {

using zib::host::consoleRows;

struct RowsCase {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
};

const std::string EIGHTY(80, 'a');

class ConsoleRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(ConsoleRows, TextIsCutIntoScreenRows) { EXPECT_EQ(consoleRows(GetParam().text, 80), GetParam().rows); }

INSTANTIATE_TEST_SUITE_P(
    Lines, ConsoleRows,
    ::testing::Values(RowsCase{"Empty", "", {""}}, RowsCase{"Short", "Press Enter to continue", {"Press Enter to continue"}},
                      RowsCase{"ExactlyOneRow", EIGHTY, {EIGHTY}},
                      RowsCase{"OneOver", EIGHTY + "b", {EIGHTY, "b"}},
                      RowsCase{"ThreeRows", EIGHTY + EIGHTY + "Hit any key to continue.",
                               {EIGHTY, EIGHTY, "Hit any key to continue."}}),
    [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

}  // namespace
