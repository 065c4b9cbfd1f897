// The export's command line: what each set of arguments asks for, and the ones
// that ask for nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "export/export_command.h"

namespace {

// Feeds argument lists to the export's parser and checks the request that comes back, or that none
// comes back and an error text is set. Two tables drive two parameterised suites, one for the
// general options and one for those of a PDF chart; the plain tests at the end check one refusal's
// exact wording and how the export command is recognised. In a row marked invalid the expected
// values are mere fillers, since the test body returns before comparing them. The command itself
// is run only with arguments the parser has just refused, so no row exports a chart.
struct ArgsCase {
    const char* name;
    std::vector<std::string> args;
    bool valid;
    zib::ExportFormat format;
    int scale;
    bool board;
    bool mono;
};

// Holds no state of its own; it exists so that TEST_P can hand each row to the body through
// GetParam().
class ExportArguments : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(ExportArguments, MakeTheRequest) {
    const ArgsCase& c = GetParam();
    std::string error;
    const std::optional<zib::ExportRequest> r = zib::parseExportArguments(c.args, error);
    // A mismatch ends the body here and prints the parser's error. Past this line r holds a value
    // exactly when the row is valid, which the dereferences below rely on.
    ASSERT_EQ(r.has_value(), c.valid) << error;
    if (!r) {
        EXPECT_FALSE(error.empty());
        std::ostringstream err;
        // The same arguments go through the whole command, which must turn the parser's refusal
        // into the usage exit code and write the usage text to the stream it is given.
        EXPECT_EQ(zib::runExportCommand(c.args, err), zib::EXPORT_USAGE);
        EXPECT_NE(err.str().find("usage: zib --export"), std::string::npos);
        return;
    }
    // A constant rather than a field of the row, so every valid row has to name G.SPL as its
    // graph.
    EXPECT_EQ(r->graph, "G.SPL");
    EXPECT_EQ(r->format, c.format);
    EXPECT_EQ(r->scale, c.scale);
    EXPECT_EQ(r->wholeBoard, c.board);
    EXPECT_EQ(r->mono, c.mono);
}

using zib::ExportFormat;
// Expected by the valid rows without --scale, so they follow the default if it changes.
constexpr int D = zib::DEFAULT_EXPORT_SCALE;
// The scale rows pin the limits: 100 is accepted, 3 and 101 are refused, and "8x" is refused
// rather than read as 8. NoGraph ends with --export, leaving it no value. The row names become
// test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, ExportArguments,
    ::testing::Values(
        ArgsCase{"Svg", {"--export", "G.SPL", "--to", "c.svg"}, true, ExportFormat::Svg, D, false, false},
        ArgsCase{"PngUpperCase", {"--export", "G.SPL", "--to", "C.PNG"}, true, ExportFormat::Png, D, false, false},
        ArgsCase{"AllOptionsAnyOrder", {"--mono", "--to", "c.png", "--scale", "8", "--board", "--export", "G.SPL"},
                 true, ExportFormat::Png, 8, true, true},
        ArgsCase{"LargestScale", {"--export", "G.SPL", "--to", "c.svg", "--scale", "100"}, true, ExportFormat::Svg,
                 100, false, false},
        ArgsCase{"NoPicture", {"--export", "G.SPL"}, false, ExportFormat::Svg, 0, false, false},
        ArgsCase{"NoGraph", {"--to", "c.svg", "--export"}, false, ExportFormat::Svg, 0, false, false},
        ArgsCase{"OtherExtension", {"--export", "G.SPL", "--to", "c.txt"}, false, ExportFormat::Svg, 0, false, false},
        ArgsCase{"Pdf", {"--export", "G.SPL", "--to", "C.PDF", "--mono"}, true, ExportFormat::Pdf, D, false, true},
        ArgsCase{"ScaleTooSmall", {"--export", "G.SPL", "--to", "c.svg", "--scale", "3"}, false, ExportFormat::Svg, 0,
                 false, false},
        ArgsCase{"ScaleTooLarge", {"--export", "G.SPL", "--to", "c.svg", "--scale", "101"}, false, ExportFormat::Svg,
                 0, false, false},
        ArgsCase{"ScaleNotANumber", {"--export", "G.SPL", "--to", "c.svg", "--scale", "8x"}, false, ExportFormat::Svg,
                 0, false, false},
        ArgsCase{"TwoGraphs", {"--export", "G.SPL", "--export", "H.SPL", "--to", "c.svg"}, false, ExportFormat::Svg,
                 0, false, false},
        ArgsCase{"Unknown", {"--export", "G.SPL", "--to", "c.svg", "--colour"}, false, ExportFormat::Svg, 0, false,
                 false}),
    [](const ::testing::TestParamInfo<ArgsCase>& info) { return std::string(info.param.name); });

struct PdfArgsCase {
    const char* name;
    std::vector<std::string> extra;  // after --export G.SPL --to c.pdf
    bool valid;
    zib::Paper paper;
    int count;
    // In millimetres, as it is compared with marginMm.
    int margin;
};

class ChartPdfArguments : public ::testing::TestWithParam<PdfArgsCase> {};

// Where no paper is given, the locale's is taken: A4 in this test's locale.
TEST_P(ChartPdfArguments, MakeTheRequest) {
    const PdfArgsCase& c = GetParam();
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    std::vector<std::string> args{"--export", "G.SPL", "--to", "c.pdf"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    std::string error;
    // LC_ALL has to be set before this call, because the parser settles the paper here. It is
    // cleared straight after, ahead of the ASSERT, whose failure would leave the body early and
    // let the setting reach later tests.
    const std::optional<zib::ExportRequest> r = zib::parseExportArguments(args, error);
    ::unsetenv("LC_ALL");
    ASSERT_EQ(r.has_value(), c.valid) << error;
    if (!r) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_EQ(r->format, ExportFormat::Pdf);
    EXPECT_EQ(r->pdf.paper, c.paper);
    EXPECT_EQ(r->pdf.count, c.count);
    EXPECT_EQ(r->pdf.marginMm, c.margin);
}

using zib::Paper;
// Counts run from 6 to 40 and margins from 0 to 50, both ends included: 5, 41, 51 and -1 are
// refused. The last two rows use options that are accepted for a picture, so it is the .pdf output
// that rules them out.
INSTANTIATE_TEST_SUITE_P(
    Lines, ChartPdfArguments,
    ::testing::Values(PdfArgsCase{"Defaults", {}, true, Paper::A4, 14, 10},
                      PdfArgsCase{"Letter", {"--paper", "letter"}, true, Paper::Letter, 14, 10},
                      PdfArgsCase{"A4UpperCase", {"--paper", "A4"}, true, Paper::A4, 14, 10},
                      PdfArgsCase{"CountsAtBothEnds", {"--count", "6", "--margin", "0"}, true, Paper::A4, 6, 0},
                      PdfArgsCase{"LargestCountAndMargin", {"--count", "40", "--margin", "50"}, true, Paper::A4, 40, 50},
                      PdfArgsCase{"CountTooSmall", {"--count", "5"}, false, Paper::A4, 0, 0},
                      PdfArgsCase{"CountTooLarge", {"--count", "41"}, false, Paper::A4, 0, 0},
                      PdfArgsCase{"MarginTooLarge", {"--margin", "51"}, false, Paper::A4, 0, 0},
                      PdfArgsCase{"NegativeMargin", {"--margin", "-1"}, false, Paper::A4, 0, 0},
                      PdfArgsCase{"OtherPaper", {"--paper", "a3"}, false, Paper::A4, 0, 0},
                      PdfArgsCase{"ScaleIsForPictures", {"--scale", "8"}, false, Paper::A4, 0, 0},
                      PdfArgsCase{"BoardIsForPictures", {"--board"}, false, Paper::A4, 0, 0}),
    [](const ::testing::TestParamInfo<PdfArgsCase>& info) { return std::string(info.param.name); });

TEST(ExportCommand, PaperCountAndMarginAreForAPdf) {
    std::string error;
    for (const char* option : {"--paper", "--count", "--margin"}) {
        // Each value is one a PDF chart accepts, 12 being within the limits of both count and
        // margin, so the refusal can only come from the .svg output.
        const std::string value = std::string(option) == "--paper" ? "a4" : "12";
        EXPECT_FALSE(zib::parseExportArguments({"--export", "G.SPL", "--to", "c.svg", option, value}, error)) << option;
        EXPECT_EQ(error, "--paper, --count and --margin are for a .pdf chart");
    }
}

// The option counts wherever it stands in the list, and an empty list is not an export.
TEST(ExportCommand, IsChosenByTheExportOption) {
    EXPECT_TRUE(zib::isExportCommand({"--export", "G.SPL", "--to", "c.svg"}));
    EXPECT_TRUE(zib::isExportCommand({"--to", "c.svg", "--export", "G.SPL"}));
    EXPECT_FALSE(zib::isExportCommand({"--script", "s.txt"}));
    EXPECT_FALSE(zib::isExportCommand({}));
}

}  // namespace
