// The colour chart command: the screen pages of all 27 line styles and symbols,
// and the printed form to a disk file (printer bytes or a PDF), with the printer
// questions, the glyph file and the output failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "colours/colour_chart_commands.h"
#include "colours/colour_chart_output.h"
#include "colours/screen_text.h"
#include "files/program_files.h"
#include "files/command_fixture.h"
#include "printing/page_picture_support.h"
#include "printing/pdf_pages.h"
#include "printing/print_support.h"

namespace {

using namespace zib;
namespace fs = std::filesystem;
using printtest::gp;

// Runs the chart command against one small board and checks what leaves it: screen frames, port or
// disk bytes, a rendered PDF, or nothing at all. A test sets the printer, queues every key the
// command will ask for, and only then calls chart(), because the script cannot be added to while
// the command runs. Expected print output comes from calling printColourChart on the same board,
// so these tests check the command's choice of setup, glyphs and destination rather than the
// chart's layout. Settings, beeps and environment variables carry over between the cases of a
// loop.
class ColourChartCommand : public zibtest::ProgramFixture<zibtest::FrameHost> {
protected:
    ColourChartCommand() : ProgramFixture("zib_colour_chart", zibtest::commandSetup()) {
        // The glyph files are copied into the test's own directory, so a test can rename one away
        // without touching the runtime directory.
        for (const char* f : {LASER_GLYPH_FILE, DOT_GLYPH_FILE}) fs::copy_file(fs::path(ZIB_RUNTIME_DIR) / f, dir / f);
        ::unsetenv("ZIB");
        ::setenv("ZIB_LPT1", (dir / "LPT1.OUT").c_str(), 1);
        ::unsetenv("ZIB_LPT2");
        Blackboard& b = board();
        setGraphName(b, "SHOWN");
        // The styles and the symbol used here, 0, 20 and 26, are the ones given colours below.
        // They fall on both screen pages of the lines and on the last entry of the symbols.
        appendLine(b, LineRecord{gp(1, 1, 5), gp(5, 1, 5), 0});
        appendLine(b, LineRecord{gp(1, 2, 5), gp(5, 2, 5), 20});
        appendSpecial(b, makeStitchRecord(KIND_STITCH, 1, gp(2, 4, 5), gp(4, 5, 5), 7));
        appendSpecial(b, makeSymbol(6, 6, 26));
        appendSpecial(b, makeStitchRecord(KIND_FRENCH_KNOT, 1, gp(8, 8, 5), gp(8, 8, 5), FRENCH_KNOT_GLYPH));
        ColourTable t;
        // This is the index of the last name, not a count: 2 goes with the three names 0 to 2.
        t.lastColour = 2;
        t.colourName[0] = "RED";
        t.colourName[1] = "DARK BLUE";
        t.colourName[2] = "GREEN";
        t.styleColour[0] = 0;
        t.styleColour[20] = 1;
        t.symbolColour[26] = 2;
        replaceColours(b, t);
    }
    // The environment belongs to the process and outlives the fixture, so the port must not keep
    // pointing into this test's directory.
    ~ColourChartCommand() override { ::unsetenv("ZIB_LPT1"); }

    // A key left in the script means the command asked fewer questions than expected. It fails
    // here, before it could answer a question of the next case.
    DialogResult chart() {
        host.idleReadsAllowed = 2000;
        const DialogResult r = zibtest::runDirect(prog(), colourChartCommand);
        EXPECT_TRUE(host.scriptDone()) << host.pending() << " script events left";
        return r;
    }
    void toDisk(int driver, const std::string& file) {
        prog().settings.printerDriver = printerKindFromDriver(driver);
        prog().settings.printDestination = file;
    }
    // The laser flag picks both the glyph file and the encoder, and the two must agree with the
    // printer kind.
    std::vector<std::uint8_t> expectedBytes(const PrinterSetup& printer) {
        printtest::MemoryChannel channel;
        const GlyphFile glyphs = printtest::runtimeGlyphs(printer.kind == PrinterKind::Laser);
        if (printer.kind == PrinterKind::Laser) {
            LaserColourChartEncoder e(channel);
            printColourChart(board(), printer, glyphs, e);
        } else {
            DotMatrixColourChartEncoder e(channel, printer);
            printColourChart(board(), printer, glyphs, e);
        }
        return channel.bytes;
    }
};

TEST_F(ColourChartCommand, TheScreenFormShowsEveryStyleAndSymbolOnPagesOfTwentyAndSeven) {
    zibtest::ScreenText text(prog(), 7, 0);
    host.frames.clear();
    host.type("n");                                 // "Print to printer?"
    // One key per page: 27 entries at 20 to a page take two pages for the lines and two for the
    // symbols.
    for (int page = 0; page < 4; ++page) host.key(gx::KEY_SPACE);
    EXPECT_EQ(chart(), DialogResult::Done);

    // These pointers reach into host.frames, so the frames must not change while the pages are
    // being read. Frames without the prompt on row 24 are passed over.
    std::vector<const std::vector<std::uint8_t>*> pages;
    for (const auto& f : host.frames)
        if (text.row(f, 24) == "Press any key to continue") pages.push_back(&f);
    ASSERT_EQ(pages.size(), 4u);
    struct Page {
        const char* heading;
        int first, count;
        const std::array<std::int16_t, 28>* assignments;
    };
    const Page expected[] = {{"Line No      Color", 0, 20, &board().colours.styleColour},
                             {"Line No      Color", 20, 7, &board().colours.styleColour},
                             {"Symbol       Color", 0, 20, &board().colours.symbolColour},
                             {"Symbol       Color", 20, 7, &board().colours.symbolColour}};
    const char* names[] = {"RED", "DARK BLUE", "GREEN"};
    for (int p = 0; p < 4; ++p) {
        const std::vector<std::uint8_t>& f = *pages[static_cast<std::size_t>(p)];
        EXPECT_EQ(text.row(f, 1), "Color Chart for Graph SHOWN") << p;
        EXPECT_EQ(text.row(f, 2), expected[p].heading) << p;
        EXPECT_EQ(text.row(f, 3), "") << p;
        // All twenty rows are read even on a short page. With first = 20 and count = 7, rows 4 to
        // 10 hold entries 21 to 27, and rows 11 to 23 must be empty.
        for (int j = 0; j < 20; ++j) {
            const int n = expected[p].first + j;
            std::string line;
            if (j < expected[p].count) {
                // A negative assignment means no colour; any other value is an index into the
                // names.
                const int a = (*expected[p].assignments)[static_cast<std::size_t>(n)];
                line = screenEntryNumber(n) + "      " + (a < 0 ? "no color assigned" : names[a]);
            }
            EXPECT_EQ(text.row(f, j + 4), line) << "page " << p << " entry " << n + 1;
        }
    }
    // Entry 21 of the lines is the style DARK BLUE was given to.
    EXPECT_EQ(text.row(*pages[1], 4), " 21       DARK BLUE");
    EXPECT_TRUE(prog().kit.cursorVisible());
}

TEST_F(ColourChartCommand, ACancelledQuestionShowsAndPrintsNothing) {
    struct Case {
        int driver;
        std::vector<int> keys;
    };
    // "Print to printer?" cancelled; the dot matrix's plotter question cancelled.
    for (const Case& c : {Case{3, {gx::KEY_ESCAPE}}, Case{1, {'y', gx::KEY_ESCAPE}}}) {
        prog().settings.printerDriver = printerKindFromDriver(c.driver);
        for (int k : c.keys) host.key(k);
        EXPECT_EQ(chart(), DialogResult::Cancelled);
        // Cancelling at either question must come before the port is opened, or the file would
        // already exist.
        EXPECT_FALSE(fs::exists(dir / "LPT1.OUT"));
    }
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(ColourChartCommand, PrintedToADiskFileItWarnsAndWritesThePrintersBytes) {
    struct Case {
        int driver;
        // Null means that no such question is expected, as for the laser; an answer typed anyway
        // would be left in the script.
        const char* plotter;  // the plotter question's answer
        PrinterSetup setup;
    };
    const Case cases[] = {{3, nullptr, {PrinterKind::Laser, false, false}},
                          {1, "n", {PrinterKind::NinePin, false, false}},
                          {1, "y", {PrinterKind::NinePin, true, false}},
                          {2, "y", {PrinterKind::TwentyFourPin, true, false}}};
    for (const Case& c : cases) {
        toDisk(c.driver, "COLOURS.PRN");
        host.beeps = 0;
        host.type("y");
        host.key(gx::KEY_SPACE);  // "Warning - printing to disk file COLOURS.PRN"
        if (c.plotter != nullptr) host.type(c.plotter);
        EXPECT_EQ(chart(), DialogResult::Done);
        EXPECT_EQ(host.beeps, 1);
        // Every case writes to the same file name, so an exact match also shows that the earlier
        // chart was replaced and not added to.
        EXPECT_EQ(zibtest::readBytes(dir / "COLOURS.PRN"), expectedBytes(c.setup)) << c.driver;
    }
}

// No disk file is set, so the output follows ZIB_LPT1 to LPT1.OUT, and the script holds no key for
// a warning.
TEST_F(ColourChartCommand, ToThePortNoWarningIsShown) {
    prog().settings.printerDriver = PrinterKind::TwentyFourPin;
    host.type("y");
    host.type("n");  // normal density
    EXPECT_EQ(chart(), DialogResult::Done);
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(zibtest::readBytes(dir / "LPT1.OUT"), expectedBytes({PrinterKind::TwentyFourPin, false, false}));
}

TEST_F(ColourChartCommand, ADiskFileNamedPdfTakesThePrintedSheetAsAPdf) {
    for (const auto& [driver, setup] : {std::pair{3, PrinterSetup{PrinterKind::Laser, false, false}},
                                        std::pair{1, PrinterSetup{PrinterKind::NinePin, false, false}},
                                        std::pair{2, PrinterSetup{PrinterKind::TwentyFourPin, false, false}}}) {
        toDisk(driver, "COLOURS.PDF");
        host.type("y");
        host.key(gx::KEY_SPACE);
        if (driver != 3) host.type("n");
        EXPECT_EQ(chart(), DialogResult::Done);
        printtest::PageCollector sheet;
        ColourChartPicture picture(sheet, setup);
        printColourChart(board(), setup, printtest::runtimeGlyphs(driver == 3), picture);
        ASSERT_EQ(sheet.pages.size(), 1u);
        // Rendering at the printer's own resolution lets the PDF page be compared with the
        // collected sheet, which is drawn from the same setup.
        const std::vector<PageImage> rendered = printtest::renderPdf(dir / "COLOURS.PDF", printerResolution(setup));
        ASSERT_EQ(rendered.size(), 1u) << driver;
        EXPECT_TRUE(printtest::samePicture(rendered[0], sheet.pages[0])) << driver;
        // Two blank pages would also match, so the sheet must carry some ink.
        EXPECT_GT(sheet.pages[0].inkCount(), 0u);
    }
}

TEST_F(ColourChartCommand, AMissingGlyphFileOrAFailingPrinterShowsItsMessageAndPrintsNothing) {
    struct Case {
        const char* what;
        // Null leaves the port on LPT1.OUT, where the constructor put it.
        const char* port;  // where LPT1 goes, when it changes
        bool glyphFile;
    };
    const Case cases[] = {
        {"no glyph file", nullptr, false},  // "Unable to find file ZIBFONT.DAT."
        {"not connected", "", true},        // the port leads nowhere
        {"disk full", "/dev/full", true},   // every write fails
    };
    for (const Case& c : cases) {
        prog().settings.printerDriver = PrinterKind::Laser;
        if (!c.glyphFile) fs::rename(dir / LASER_GLYPH_FILE, dir / "HIDDEN.DAT");
        if (c.port != nullptr) ::setenv("ZIB_LPT1", c.port, 1);
        host.beeps = 0;
        host.type("y");
        host.key(gx::KEY_SPACE);  // the message
        chart();
        EXPECT_EQ(host.beeps, 1) << c.what;
        // This matters most for the missing glyph file, the one case whose port still leads to
        // LPT1.OUT: the file must not be created before the glyphs are found.
        EXPECT_FALSE(fs::exists(dir / "LPT1.OUT")) << c.what;
        // The glyph file goes back because the following cases must get past loading it to reach
        // their port failure.
        if (!c.glyphFile) fs::rename(dir / "HIDDEN.DAT", dir / LASER_GLYPH_FILE);
        ::setenv("ZIB_LPT1", (dir / "LPT1.OUT").c_str(), 1);
    }
}

}  // namespace
