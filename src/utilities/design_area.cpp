// The design-area report's sizes, texts, screen layout and printer bytes.
#include "utilities/design_area.h"

#include "model/text.h"

namespace zib {

namespace {

// Works out the finished size of a design at each count and lays the results out as text. Sizes
// travel as whole ten-thousandths of an inch with half a hundredth already added: reportSize adds
// it, decimalText relies on it for rounding, and eighthsText takes it off again. reportLines runs
// all three for each count, and both the screen and the printed layout are built from its lines.
// printedReport then turns the printed lines into bytes; nothing is drawn or sent here.
constexpr long UNIT = 10000;       // ten-thousandths of an inch
// Added once so that cutting a size to hundredths rounds it: 7 squares at 11 per inch give 6364,
// then 6414, which is shown as 0.64 where a plain cut would give 0.63.
constexpr long HALF_HUNDREDTH = 50;

constexpr char ESC = 27;
constexpr char FORM_FEED = 12;
const std::string CRLF = "\r\n";
const std::string QUOTE = "\"";

// The suffix for the fraction of a size (in ten-thousandths, without the half
// hundredth that was added), from the largest eighth down.
struct Eighth {
    long atLeast;
    const char* suffix;
};
constexpr Eighth EIGHTHS[] = {
    {7500, "-7/8"}, {6250, "-3/4"}, {5000, "-5/8"}, {3750, "-1/2"}, {2500, "-3/8"}, {1250, "-1/4"},
};
constexpr long WHOLE_INCH_ABOVE = 8750;
const std::string NO_FRACTION = "    ";

// The print zones of the printer's plain-text output are 14 columns wide.
constexpr std::size_t PRINT_ZONE = 14;

// Holds for 0 to 99 only; a larger value would give a first character beyond '9'.
std::string twoDigits(long v) { return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10); }

std::string sizeLine(int width, int height) {
    return "Size: " + std::to_string(width) + "X" + std::to_string(height);
}

}  // namespace

long reportSize(int squares, int count) {
    // Guards the division below; the result is a size of zero, which decimalText writes as "
    // 0.00".
    if (count <= 0) return HALF_HUNDREDTH;
    const long num = static_cast<long>(squares) * UNIT;
    // Rounded to the nearest ten-thousandth; no count of 11 to 22 gives a tie.
    return (2 * num + count) / (2L * count) + HALF_HUNDREDTH;
}

std::string decimalText(long size) {
    const long whole = size / UNIT;
    const long hundredths = (size % UNIT) / 100;
    std::string text = " " + std::to_string(whole) + "." + twoDigits(hundredths);
    if (size < 10 * UNIT) text = " " + text;
    return text;
}

std::string eighthsText(long size) {
    long whole = size / UNIT;
    // Without the half hundredth an exact whole inch leaves 0 here; with it, 28 squares at 14
    // would leave 50 and be raised to an eighth.
    const long fraction = size % UNIT - HALF_HUNDREDTH;
    std::string suffix = "-1/8";
    // The last eighth has no suffix of its own: from 8750 on, the size moves up to the next whole
    // inch, so 10 squares at 11 (9091) become one inch.
    if (fraction >= WHOLE_INCH_ABOVE) {
        ++whole;
        suffix = NO_FRACTION;
    } else if (fraction <= 0) {
        suffix = NO_FRACTION;
    } else {
        // The first bound reached wins, so the table must keep falling. 76 squares at 14 leave
        // 4286, which passes 5000 by and stops at 3750 with "-1/2". A fraction below 1250 matches
        // nothing and keeps "-1/8".
        for (const Eighth& e : EIGHTHS) {
            if (fraction >= e.atLeast) {
                suffix = e.suffix;
                break;
            }
        }
    }
    return (whole < 10 ? " " : "") + numberText(whole) + suffix;
}

std::vector<ReportLine> reportLines(int width, int height) {
    std::vector<ReportLine> lines;
    for (int c = FIRST_COUNT; c <= LAST_COUNT; ++c) {
        const long h = reportSize(height, c), w = reportSize(width, c);
        lines.push_back(ReportLine{c, decimalText(h), eighthsText(h), decimalText(w), eighthsText(w)});
    }
    return lines;
}

std::vector<PlacedText> screenReport(const std::string& graphName, int width, int height) {
    std::vector<PlacedText> out{
        {1, 1, "Design Area for Graph: " + graphName},
        {2, 1, sizeLine(width, height)},
        {4, 1, "Count(/in)     Height(" + QUOTE + ")      Width(" + QUOTE + ")"},
    };
    for (const ReportLine& l : reportLines(width, height)) {
        // Counts 11 to 22 land on rows 5 to 16, directly under the heading on row 4.
        const int row = l.count - 6;
        out.push_back({row, 1, numberText(l.count) + " "});
        out.push_back({row, 14, l.heightDecimal});
        out.push_back({row, 20, l.heightEighths});
        out.push_back({row, 29, l.widthDecimal});
        out.push_back({row, 35, l.widthEighths});
    }
    out.push_back({24, 1, "Press any key to continue"});
    return out;
}

std::vector<std::string> printedReportLines(const std::string& graphName, int width, int height) {
    std::vector<std::string> lines{"Design Area for Graph: " + graphName, sizeLine(width, height), " ",
                                   "Count(/in)      Height(" + QUOTE + ")        Width(" + QUOTE + ")"};
    for (const ReportLine& l : reportLines(width, height)) {
        std::string count = " " + numberText(l.count);
        // Padding to a full zone makes the height start in column 15 on each line.
        if (count.size() < PRINT_ZONE) count.resize(PRINT_ZONE, ' ');
        lines.push_back(count + l.heightDecimal + " " + l.heightEighths + "   " + l.widthDecimal + " " + l.widthEighths);
    }
    return lines;
}

std::vector<std::uint8_t> printedReport(const std::string& graphName, int width, int height, PrinterKind printer) {
    const bool laser = printer == PrinterKind::Laser;
    std::string text;
    if (laser) {
        // Portrait, the PC-8 character set, 10 characters per inch, 12 point.
        text += std::string(1, ESC) + "&l0O" + ESC + "(10U" + ESC + "(s10H" + ESC + "(s12V";
    }
    for (const std::string& line : printedReportLines(graphName, width, height)) text += line + CRLF;
    if (laser) text += std::string(1, ESC) + "&l0H";  // eject the page
    else text += FORM_FEED;
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace zib
