// The colour chart's conversation: the choice of screen or printer, the screen
// pages, and the printed form to the port, a disk file or a PDF document.
#include "colours/colour_chart_commands.h"

#include <algorithm>

#include "colours/colour_chart_form.h"
#include "colours/colour_chart_output.h"
#include "files/program_files.h"
#include "files/error_report_commands.h"
#include "printing/pdf_pages.h"
#include "printing/print_job.h"
#include "screen/dialogs.h"
#include "screen/display.h"

namespace zib {

namespace {

constexpr int CHART_FG = 7, CHART_BG = 0;
constexpr int ENTRIES_PER_PAGE = 20;

// One list (line styles or symbols) in pages of 20 entries, each page waiting
// for a key or a click.
void showList(Program& program, const std::string& heading, const std::array<std::int16_t, 28>& assignments) {
    gx::Kit& kit = program.kit;
    const ColourTable& table = program.colourTable();
    for (int first = 0; first < COLOUR_CHART_ENTRIES; first += ENTRIES_PER_PAGE) {
        kit.clearDisplay(CHART_BG);
        writeTextAt(program, TEXT_FONT, CHART_FG, CHART_BG, 1, 1, "Color Chart for Graph " + program.board().graphName);
        writeTextAt(program, TEXT_FONT, CHART_FG, CHART_BG, 2, 1, heading);
        const int last = std::min(first + ENTRIES_PER_PAGE, COLOUR_CHART_ENTRIES);
        for (int n = first; n < last; ++n) {
            const int row = n - first + 4;
            writeTextAt(program, TEXT_FONT, CHART_FG, CHART_BG, row, 1, screenEntryNumber(n));
            writeTextAt(program, TEXT_FONT, CHART_FG, CHART_BG, row, 11,
                        colourChartText(table, assignments[static_cast<std::size_t>(n)]));
        }
        writeTextAt(program, TEXT_FONT, CHART_FG, CHART_BG, 24, 1, "Press any key to continue ");
        kit.showCursor();
        waitForKeyOrClick(program);
        kit.hideCursor();
    }
}

void showColourChart(Program& program) {
    program.kit.hideCursor();
    showList(program, "Line No      Color", program.colourTable().styleColour);
    showList(program, "Symbol       Color", program.colourTable().symbolColour);
    program.kit.showCursor();
}

// The printer's glyph file, read whole; false (its message shown) when it is
// missing or cannot be read.
bool loadGlyphs(Program& program, bool laser, GlyphFile& glyphs) {
    const std::string name = laser ? LASER_GLYPH_FILE : DOT_GLYPH_FILE;
    const std::filesystem::path path = findProgramFile(program.dos, program.location, name);
    if (path.empty()) {
        showMessage(program, glyphFileMissingMessage(name));
        return false;
    }
    if (const int e = glyphs.load(path, laser ? LASER_GLYPH_FILE_BYTES : DOT_GLYPH_FILE_BYTES); e != 0) {
        showMessage(program, glyphFileErrorMessage(name, e));
        return false;
    }
    return true;
}

// Opens the destination and prints the chart there: the printer's bytes, or a
// PDF document for a disk file named NAME.PDF.  A failure of the output shows
// the printer message and ends the chart where it was, without the reset.
void printTo(Program& program, const PrinterSetup& printer, const GlyphFile& glyphs) {
    const Settings& s = program.settings;
    int error = dos::ERR_OK;
    std::unique_ptr<dos::OutputChannel> channel = program.dos.openPrinter(s.printDestination, error);
    if (channel == nullptr) {
        reportPrinterError(program, error != dos::ERR_OK ? error : dos::ERR_DEVICE_UNAVAILABLE);
        return;
    }
    const Blackboard& board = program.board();
    if (s.printDestination != s.printerPort && namesPdfFile(s.printDestination)) {
        PdfPages pdf([&](const std::uint8_t* data, std::size_t size) { return channel->write(data, size); },
                     "Color Chart for Graph: " + board.graphName);
        ColourChartPicture picture(pdf, printer);
        error = printColourChart(board, printer, glyphs, picture);
    } else if (printer.kind == PrinterKind::Laser) {
        LaserColourChartEncoder encoder(*channel);
        error = printColourChart(board, printer, glyphs, encoder);
    } else {
        DotMatrixColourChartEncoder encoder(*channel, printer);
        error = printColourChart(board, printer, glyphs, encoder);
    }
    const int closed = channel->close();
    if (error == dos::ERR_OK) error = closed;
    if (error != dos::ERR_OK) reportPrinterError(program, error);
}

DialogResult printColourChartCommand(Program& program) {
    const Settings& s = program.settings;
    if (s.printDestination != s.printerPort) showMessage(program, "Warning - printing to disk file " + s.printDestination);
    PrinterSetup printer;
    printer.kind = printerKindFromDriver(s.printerDriver);
    printer.wideCarriage = s.printWidth == 13;
    const bool laser = printer.kind == PrinterKind::Laser;
    if (!laser) {
        std::string answer = "N";
        if (askYesNo(program, 15, 10, "Do you want to print using plotter density?:", answer) != DialogResult::Done)
            return DialogResult::Cancelled;
        printer.plotter = answer == "Y";
    }
    GlyphFile glyphs;
    if (!loadGlyphs(program, laser, glyphs)) return DialogResult::Cancelled;
    printTo(program, printer, glyphs);
    return DialogResult::Done;
}

}  // namespace

DialogResult colourChartCommand(CommandContext& context, int) {
    Program& program = context.program;
    std::string answer;
    if (askYesNo(program, 15, 10, "Print to printer?", answer) != DialogResult::Done) return DialogResult::Cancelled;
    if (answer == "Y") return printColourChartCommand(program);
    showColourChart(program);
    return DialogResult::Done;
}

}  // namespace zib
