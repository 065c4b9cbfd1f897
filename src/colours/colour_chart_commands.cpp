// The colour chart's conversation: the choice of screen or printer, the screen
// pages, and the printed form to the port, a disk file or a PDF document.
#include "colours/colour_chart_commands.h"

#include <algorithm>

#include "colours/colour_chart_form.h"
#include "colours/colour_chart_output.h"
#include "printing/pdf_pages.h"
#include "printing/print_job.h"
#include "printing/print_setup_commands.h"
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
    const gx::CursorHidden hidden(program.kit);
    showList(program, "Line No      Color", program.colourTable().styleColour);
    showList(program, "Symbol       Color", program.colourTable().symbolColour);
}

// Opens the destination and prints the chart there: the printer's bytes, or a
// PDF document for a disk file named NAME.PDF.  A failure of the output shows
// the printer message and ends the chart where it was, without the reset.
void printTo(Program& program, const PrintSetup& setup, const GlyphFile& glyphs) {
    std::unique_ptr<dos::OutputChannel> channel = openPrintOutput(program, setup);
    if (channel == nullptr) return;
    const Blackboard& board = program.board();
    const PrinterSetup& printer = setup.printer;
    dos::Error error = dos::Error::None;
    if (setup.output == PrintOutput::Pdf) {
        PdfPages pdf([&](const std::uint8_t* data, std::size_t size) { return channel->write(data, size); },
                     "Color Chart for Graph: " + board.graphName);
        ColourChartPicture picture(pdf, printer);
        error = printColourChart(board, printer, glyphs, picture);
    } else if (setup.output == PrintOutput::Laser) {
        LaserColourChartEncoder encoder(*channel);
        error = printColourChart(board, printer, glyphs, encoder);
    } else {
        DotMatrixColourChartEncoder encoder(*channel, printer);
        error = printColourChart(board, printer, glyphs, encoder);
    }
    closePrintOutput(program, std::move(channel), error);
}

DialogResult printColourChartCommand(Program& program) {
    PrintSetup setup = printSetupFromSettings(program.settings);
    warnOfDiskFile(program, setup);
    if (!askPlotterDensity(program, setup)) return DialogResult::Cancelled;
    GlyphFile glyphs;
    if (!loadGlyphsFor(program, setup, glyphs)) return DialogResult::Cancelled;
    printTo(program, setup, glyphs);
    return DialogResult::Done;
}

}  // namespace

DialogResult colourChartCommand(CommandContext& context, int) {
    Program& program = context.program;
    const Answer answer = askYesNo(program, prompt_at::PRINT_QUESTION, "Print to printer?");
    if (answer == Answer::Cancelled) return DialogResult::Cancelled;
    if (answer == Answer::Yes) return printColourChartCommand(program);
    showColourChart(program);
    return DialogResult::Done;
}

}  // namespace zib
