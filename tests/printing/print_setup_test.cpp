// The print set-up the settings give, which Print Chart, the colour chart, the
// design-area report and the print preview all start from; and the glyph file
// each printer kind loads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "printing/print_setup.h"
#include "support/test_files.h"

namespace {

using namespace zib;
namespace fs = std::filesystem;

// Each row goes through the same path as real settings: raw numbers become a printer kind and
// carriage, then printSetupFromSettings combines them with the port and destination.
TEST(PrintSetup, TheSettingsChooseThePrinterTheCarriageAndTheOutput) {
    struct Case {
        // Driver 3 is the laser, 1 nine pins, 2 twenty-four pins. Width 13 gives the wide
        // carriage, while 8 and 12 do not.
        int driver, width;
        const char* port;
        const char* destination;
        PrinterKind kind;
        // True in the rows whose destination differs from the port: LPT1 with CHART.PRN is a disk
        // file, LPT2 with LPT2 is not.
        bool wide, toDisk;
        // A disk file ending in .PDF, in either case, overrides the printer's own output, but the
        // printer kind stays as chosen.
        PrintOutput output;
    };
    const Case cases[] = {
        {3, 8, "LPT1", "LPT1", PrinterKind::Laser, false, false, PrintOutput::Laser},
        {1, 13, "LPT2", "LPT2", PrinterKind::NinePin, true, false, PrintOutput::DotMatrix},
        {2, 8, "LPT1", "CHART.PRN", PrinterKind::TwentyFourPin, false, true, PrintOutput::DotMatrix},
        {3, 8, "LPT1", "CHART.PDF", PrinterKind::Laser, false, true, PrintOutput::Pdf},
        {1, 8, "COM1", "chart.pdf", PrinterKind::NinePin, false, true, PrintOutput::Pdf},
        {7, 12, "LPT1", "LPT1", PrinterKind::NinePin, false, false, PrintOutput::DotMatrix},  // any other type: 9-pin
    };
    for (const Case& c : cases) {
        Settings s;
        s.printerDriver = printerKindFromDriver(c.driver);
        s.printWidth = carriageFromInches(c.width);
        s.printerPort = c.port;
        s.printDestination = c.destination;
        const PrintSetup setup = printSetupFromSettings(s);
        EXPECT_EQ(setup.printer.kind, c.kind) << c.destination;
        EXPECT_EQ(setup.printer.wideCarriage, c.wide) << c.destination;
        EXPECT_FALSE(setup.printer.plotter) << c.destination;  // asked, never taken from the settings
        EXPECT_EQ(setup.toDiskFile, c.toDisk) << c.destination;
        EXPECT_EQ(setup.output, c.output) << c.destination;
        EXPECT_EQ(setup.destination, c.destination);
    }
    // The port keeps its default here, so the warning depends on A.PRN differing from it.
    Settings s;
    s.printDestination = "A.PRN";
    EXPECT_EQ(diskFileWarning(printSetupFromSettings(s)), "Warning - printing to disk file A.PRN");
}

// The steps build on each other: the directory starts empty, then gains the dot-matrix file, then
// a bad laser file.
TEST(PrintSetup, EachPrinterKindLoadsItsOwnGlyphFileOrNamesIt) {
    const fs::path dir = zibtest::freshTestDirectory("zib_print_setup");
    ::unsetenv("ZIB");
    const dos::Dos layer({{'C', dir}}, 'C');
    const ProgramLocation where{(dir / "zib").string(), dir.string()};
    GlyphFile glyphs;
    EXPECT_EQ(loadPrinterGlyphs(layer, where, PrinterKind::Laser, glyphs), "Unable to find file ZIBFONT.DAT.");
    EXPECT_EQ(loadPrinterGlyphs(layer, where, PrinterKind::NinePin, glyphs), "Unable to find file ZIBDFONT.DAT.");
    // Only the dot-matrix file arrives, and the 24-pin load then succeeds, so both pin printers
    // share the file the nine-pin load missed. An empty result means success.
    fs::copy_file(fs::path(ZIB_RUNTIME_DIR) / DOT_GLYPH_FILE, dir / DOT_GLYPH_FILE);
    EXPECT_EQ(loadPrinterGlyphs(layer, where, PrinterKind::TwentyFourPin, glyphs), "");
    // The laser file now exists but holds 400 filler bytes, so the message changes from a missing
    // file to a read error.
    zibtest::writeBytes(dir / LASER_GLYPH_FILE, std::vector<std::uint8_t>(400, 0xFF));
    EXPECT_EQ(loadPrinterGlyphs(layer, where, PrinterKind::Laser, glyphs), "Error reading file ZIBFONT.DAT code= 62");
    // The checks above are EXPECTs, so a failed one still reaches this clean-up.
    zibtest::removeTestDirectory(dir);
}

}  // namespace
