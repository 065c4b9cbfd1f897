// The design-area report's arithmetic and texts: the size of a design of w by h
// squares in inches for the counts 11 to 22 squares per inch, written once as a
// decimal number and once raised to the next eighth of an inch, laid out for the
// screen and as the bytes sent to the printer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "printing/printer_model.h"

namespace zib {

constexpr int FIRST_COUNT = 11;
constexpr int LAST_COUNT = 22;

// Sizes are held in ten-thousandths of an inch: squares / count with half a
// hundredth added, rounded to four decimal places.  Integers keep the eighths
// exact where a binary fraction would land a size of exactly 1/8 below it.
long reportSize(int squares, int count);

// The decimal text of a size: six characters for sizes below 100 inches, the
// hundredths cut off ("  5.43", "  0.75", " 12.34").
std::string decimalText(long size);

// The eighths text: the whole inches and the eighth the fraction is raised to,
// seven characters for sizes below 100 inches ("  1-5/8", "  2    ").
std::string eighthsText(long size);

// One line of the report: a count and the height and width texts it gives.
struct ReportLine {
    int count = 0;
    std::string heightDecimal, heightEighths, widthDecimal, widthEighths;
};
// The twelve lines for a design `width` squares wide and `height` high.
std::vector<ReportLine> reportLines(int width, int height);

// A text at a text cell (rows and columns from 1).
struct PlacedText {
    int row = 0;
    int col = 0;
    std::string text;
    bool operator==(const PlacedText&) const = default;
};
// What the screen report writes, in order.
std::vector<PlacedText> screenReport(const std::string& graphName, int width, int height);

// The lines of the printed report, without their line ends.
std::vector<std::string> printedReportLines(const std::string& graphName, int width, int height);

// The bytes of the printed report for a printer: the LaserJet II's is framed in its
// own escape sequences; every other printer's ends with a form feed.
std::vector<std::uint8_t> printedReport(const std::string& graphName, int width, int height, PrinterKind printer);

}  // namespace zib
