// The design-area report: sizes and their decimal and eighths texts for the
// worked examples and every eighth, the screen layout, and the printed bytes for
// the dot-matrix and laser drivers.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "utilities/design_area.h"

namespace zib {
namespace {

// A size is squares divided by count, in inches. The expected texts include their padding, six
// characters for the decimal one and seven for the eighths, so a lost or extra blank fails the
// case.
struct SizeCase {
    const char* what;
    int squares;
    int count;
    const char* decimal;
    const char* eighths;
};
// GoogleTest finds this by the argument's type when it prints a failing case, so it has to stay in
// the namespace of SizeCase.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.what; }

class ReportSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ReportSize, DecimalAndEighthsTexts) {
    const SizeCase& c = GetParam();
    // Both texts come from this one value, which already holds the added half hundredth: 18
    // squares at count 16 are 1.125 inches, raised to 1.13. The decimal text shows that, and the
    // eighths text, now just past 1-1/8, goes up to 1-1/4.
    const long v = reportSize(c.squares, c.count);
    EXPECT_EQ(decimalText(v), c.decimal);
    EXPECT_EQ(eighthsText(v), c.eighths);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ReportSize,
    ::testing::Values(SizeCase{"44 high at count 11", 44, 11, "  4.00", "  4    "},
                      SizeCase{"110 wide at count 11", 110, 11, " 10.00", " 10    "},
                      SizeCase{"44 high at count 22", 44, 22, "  2.00", "  2    "},
                      SizeCase{"110 wide at count 22", 110, 22, "  5.00", "  5    "},
                      SizeCase{"33 wide at count 22", 33, 22, "  1.50", "  1-5/8"},
                      SizeCase{"1 high at count 11", 1, 11, "  0.09", "  0-1/8"}));

// Sizes in whole sixteenths at count 16, so each lies exactly on or between eighths:
// a fraction is raised to the next eighth above it.
INSTANTIATE_TEST_SUITE_P(
    Eighths, ReportSize,
    ::testing::Values(SizeCase{"1 inch", 16, 16, "  1.00", "  1    "},
                      SizeCase{"1 1/16", 17, 16, "  1.06", "  1-1/8"},
                      SizeCase{"1 1/8 exactly", 18, 16, "  1.13", "  1-1/4"},
                      SizeCase{"1 3/16", 19, 16, "  1.19", "  1-1/4"},
                      SizeCase{"1 1/4", 20, 16, "  1.25", "  1-3/8"},
                      SizeCase{"1 3/8", 22, 16, "  1.38", "  1-1/2"},
                      SizeCase{"1 1/2", 24, 16, "  1.50", "  1-5/8"},
                      SizeCase{"1 5/8", 26, 16, "  1.63", "  1-3/4"},
                      SizeCase{"1 3/4", 28, 16, "  1.75", "  1-7/8"},
                      SizeCase{"1 13/16", 29, 16, "  1.81", "  1-7/8"},
                      SizeCase{"1 7/8 rounds up to 2", 30, 16, "  1.88", "  2    "},
                      SizeCase{"9 15/16 rounds up to 10", 159, 16, "  9.94", " 10    "},
                      SizeCase{"the whole board at count 11", 400, 11, " 36.36", " 36-3/8"},
                      SizeCase{"3/4 inch at a count of 200", 150, 200, "  0.75", "  0-7/8"}));

TEST(DesignArea, TheHalfHundredthIsAddedBeforeCutting) {
    // 5.4321 - 0.005 inches written as its decimal text.
    EXPECT_EQ(decimalText(54321), "  5.43");
    // Values are in ten-thousandths of an inch, so this is 0.7500 plus the 0.0050 added
    // beforehand.
    EXPECT_EQ(decimalText(7550), "  0.75");
    // The last two digits are dropped, not rounded: 12.3456 gives 12.34.
    EXPECT_EQ(decimalText(123456), " 12.34");
    // 1.1, 1.2 and 1.9 inches and the worked eighths.
    EXPECT_EQ(eighthsText(11050), "  1-1/8");
    // The fraction 0.205 lies between 1/8 and 1/4 and goes up to 1/4.
    EXPECT_EQ(eighthsText(12050), "  1-1/4");
    // 0.905 is past 7/8, so the next eighth is the whole number 2, written without a fraction.
    EXPECT_EQ(eighthsText(19050), "  2    ");
    // Only the added half hundredth lies above 2 here, and that must not raise the text to 2-1/8.
    EXPECT_EQ(eighthsText(20050), "  2    ");
    // Within 0.005 below a whole number the whole number is already raised.
    EXPECT_EQ(eighthsText(30010), "  3    ");
}

TEST(DesignArea, ScreenReportPlacesEveryCountOnItsRow) {
    // The width is passed first and the height second, yet each row shows the height before the
    // width.
    const std::vector<PlacedText> t = screenReport("ROSES", 110, 44);
    // Three heading texts, five texts for each of twelve counts and the closing prompt make 64.
    // The assertion stops the test before a shorter list is indexed.
    ASSERT_EQ(t.size(), 3u + 12 * 5 + 1);
    EXPECT_EQ(t[0], (PlacedText{1, 1, "Design Area for Graph: ROSES"}));
    EXPECT_EQ(t[1], (PlacedText{2, 1, "Size: 110X44"}));
    EXPECT_EQ(t[2], (PlacedText{4, 1, "Count(/in)     Height(\")      Width(\")"}));
    EXPECT_EQ(t[3], (PlacedText{5, 1, " 11 "}));
    EXPECT_EQ(t[4], (PlacedText{5, 14, "  4.00"}));
    // The six-character decimal text at column 14 ends at 19, so the eighths text follows it
    // directly; the width pair does the same from 29 to 35.
    EXPECT_EQ(t[5], (PlacedText{5, 20, "  4    "}));
    EXPECT_EQ(t[6], (PlacedText{5, 29, " 10.00"}));
    EXPECT_EQ(t[7], (PlacedText{5, 35, " 10    "}));
    // Count 22 is the twelfth, so its five texts start at index 3 + 11 * 5 = 58, and its row is 5
    // + 11 = 16.
    EXPECT_EQ(t[3 + 11 * 5], (PlacedText{16, 1, " 22 "}));
    EXPECT_EQ(t[3 + 11 * 5 + 1], (PlacedText{16, 14, "  2.00"}));
    EXPECT_EQ(t[3 + 11 * 5 + 4], (PlacedText{16, 35, "  5    "}));
    EXPECT_EQ(t.back(), (PlacedText{24, 1, "Press any key to continue"}));
}

std::string printedText(const std::string& name, int w, int h, PrinterKind printer) {
    const std::vector<std::uint8_t> b = printedReport(name, w, h, printer);
    return std::string(b.begin(), b.end());
}

// Holds the four heading lines alone, with the size fixed at 33X1, so it only matches reports
// printed for that width and height.
std::string reportBody(const std::string& name) {
    std::string s = "Design Area for Graph: " + name + "\r\n" + "Size: 33X1\r\n" + " \r\n" +
                    "Count(/in)      Height(\")        Width(\")\r\n";
    return s;
}

TEST(DesignArea, PrintedReportForADotMatrixDriverEndsWithAFormFeed) {
    for (PrinterKind printer : {PrinterKind::NinePin, PrinterKind::TwentyFourPin}) {
        const std::string t = printedText("TULIP", 33, 1, printer);
        EXPECT_EQ(t.find('\x1b'), std::string::npos) << printerDriverNumber(printer);
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t.back(), '\f');
        EXPECT_EQ(t.substr(0, reportBody("TULIP").size()), reportBody("TULIP"));
    }
    const std::string t = printedText("TULIP", 33, 1, PrinterKind::NinePin);
    // Count 11 and count 22: the count in its print zone, then height and width.
    EXPECT_NE(t.find("\r\n  11            0.09   0-1/8     3.00   3    \r\n"), std::string::npos) << t;
    // One square at count 22 is 0.045 inches, and the added half hundredth brings it to 0.05. The
    // form feed comes straight after the last line's end.
    EXPECT_NE(t.find("\r\n  22            0.05   0-1/8     1.50   1-5/8\r\n\f"), std::string::npos) << t;
    // Four heading lines, twelve counts, then the form feed.
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 16);
}

TEST(DesignArea, PrintedReportForTheLaserIsFramedInItsEscapes) {
    const std::string t = printedText("TULIP", 33, 1, PrinterKind::Laser);
    const std::string start = "\x1b&l0O\x1b(10U\x1b(s10H\x1b(s12V";
    ASSERT_EQ(t.substr(0, start.size()), start);
    EXPECT_EQ(t.substr(start.size(), reportBody("TULIP").size()), reportBody("TULIP"));
    const std::string end = "\r\n\x1b&l0H";
    // Without this check a shorter text would make the unsigned subtraction below wrap round.
    ASSERT_GE(t.size(), end.size());
    EXPECT_EQ(t.substr(t.size() - end.size()), end);
    EXPECT_EQ(t.find('\f'), std::string::npos);
    // The same lines as the dot-matrix report between the escapes.
    const std::string dot = printedText("TULIP", 33, 1, PrinterKind::NinePin);
    // The 5 is the length of the closing escape without the line end before it, and the 1 drops
    // the form feed from the dot-matrix text.
    EXPECT_EQ(t.substr(start.size(), t.size() - start.size() - 5), dot.substr(0, dot.size() - 1));
}

}  // namespace
}  // namespace zib
