// The disk and printer message tables.
#include <gtest/gtest.h>

#include "files/error_messages.h"
#include "platform/dos/dos.h"

namespace {

using namespace zib;

// Checks the two lookups from error number to message text, one for disks and one for the printer,
// each against a table of pairs. The same number can read differently in the two, and a number
// without a text of its own falls back to a general sentence that quotes it.
TEST(ErrorMessages, DiskTable) {
    // 53 gives an empty text, so a caller has nothing to show for it. In the general sentence a
    // minus sign takes the place of the space before the number: "is 75" but "is-2".
    const std::pair<int, const char*> cases[] = {
        {52, "The graph name is not a valid DOS file name. Correct and try again."},
        {53, ""},
        {61, "The disk is full. Correct and try again."},
        {64, "The graph name is not a valid DOS file name. Correct and try again."},
        {70, "The disk is write protected. Correct and try again."},
        {71, "The disk is not ready. Correct and try again."},
        {72, "The disk is bad. Try again. If the error persists, use another disk."},
        {76, "The path could not be found."},
        {dos::errorNumber(dos::Error::OutsideDrive), "The name leads outside the drive. Correct and try again."},
        {75, "An unusual error has happened. The error code is 75"},
        {24, "An unusual error has happened. The error code is 24"},
        {255, "An unusual error has happened. The error code is 255"},
        {-2, "An unusual error has happened. The error code is-2"},
    };
    // The tables are keyed by the errors' numbers.
    for (const auto& [error, text] : cases) EXPECT_EQ(diskErrorMessage(static_cast<dos::Error>(error)), text) << error;
}

TEST(ErrorMessages, PrinterTable) {
    // Where the printer differs: 24 has its own text here and the general one for disks, 52 is the
    // other way round, and 255 is the silent number instead of 53.
    const std::pair<int, const char*> cases[] = {
        {24, "Printer time out. Please check the printer and try again."},
        {25, "Printer problem. Please check the printer and try again."},
        {27, "Printer out of paper. Correct and try again."},
        {57, "Printer error. Please check the printer and try again."},
        {61, "The disk is full. Changge disks and try again."},
        {64, "The graph name is not a valid DOS file name. Correct and try again."},
        {68, "Printer not connected properly to the computer."},
        {70, "The disk is write protected. Correct and try again."},
        {71, "The disk is not ready. Correct and try again."},
        {72, "The disk is bad. Try again. If the error persists, use another disk."},
        {76, "The path could not be found."},
        {dos::errorNumber(dos::Error::OutsideDrive), "The name leads outside the drive. Correct and try again."},
        {255, ""},
        {52, "An unusual error has happened. The error code is 52"},
        {53, "An unusual error has happened. The error code is 53"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(printerErrorMessage(static_cast<dos::Error>(error)), text) << error;
}

}  // namespace
