// Asking where the design-area report goes, and showing or printing it.
#include "utilities/design_area_commands.h"

#include "printing/pdf_pages.h"
#include "printing/print_setup_commands.h"
#include "printing/printer_text.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "screen/view.h"
#include "utilities/design_area.h"

namespace zib {

namespace {

// Measures the active design, asks where the report should go, and then shows it or prints it.
// measureDesign has to run first, because the width and height are read from the extent it leaves
// in the board. The screen path takes over the whole display and waits for the user, while the
// print path opens an output, writes to it and closes it with the error it met.
constexpr int REPORT_FG = 7, REPORT_BG = 0;

void showReport(CommandContext& context, int width, int height) {
    Program& program = context.program;
    gx::Kit& kit = program.kit;
    const gx::CursorHidden hidden(kit);
    kit.clearDisplay(REPORT_BG);
    for (const PlacedText& t : screenReport(program.board().graphName, width, height))
        writeTextAt(program, TEXT_FONT, REPORT_FG, REPORT_BG, t.row, t.col, t.text);
    waitForKeyOrClick(program);
    // The report wiped the whole display, so the normal screen has to be drawn again afterwards.
    context.requestRedraw();
}

void printReport(Program& program, int width, int height) {
    const PrintSetup setup = printSetupFromSettings(program.settings);
    warnOfDiskFile(program, setup);
    std::unique_ptr<dos::OutputChannel> out = openPrintOutput(program, setup);
    // Without an output there is nothing to write or close.
    if (out == nullptr) return;
    const std::string& name = program.board().graphName;
    dos::Error err = dos::Error::None;
    if (setup.output == PrintOutput::Pdf) {
        // A disk file named NAME.PDF takes the report as a PDF page.
        PdfPages pdf([&](const std::uint8_t* data, std::size_t size) { return out->write(data, size); },
                     "Design Area for Graph: " + name);
        err = pdf.page(printedTextPage(printedReportLines(name, width, height), setup.printer), PageLabel{});
        // The PDF is finished only after its page went through, so the first error is the one
        // passed on.
        if (err == dos::Error::None) err = pdf.finish();
    } else {
        err = out->write(printedReport(name, width, height, setup.printer.kind));
    }
    // The PDF writer holds a reference to out, so its block must have ended before out is moved
    // away here.
    closePrintOutput(program, std::move(out), err);
}

}  // namespace

bool measureDesign(Program& program) {
    Blackboard& board = program.board();
    if (board.hasNoElements()) {
        program.kit.beep();
        return false;
    }
    recomputeExtent(board, program.layout.sqW, program.layout.sqH);
    drawSizeField(program);
    return true;
}

DialogResult designAreaCommand(CommandContext& context, int) {
    Program& program = context.program;
    if (!measureDesign(program)) return DialogResult::Cancelled;
    const Blackboard& board = program.board();
    // Both edges belong to the design, hence the 1: an extent from 10 to 19 is 10 squares wide.
    const int width = board.extentRight - board.extentLeft + 1;
    const int height = board.extentBottom - board.extentTop + 1;
    const Answer answer = askYesNo(program, prompt_at::PRINT_QUESTION, "Print to printer?");
    if (answer == Answer::Cancelled) return DialogResult::Cancelled;
    // Answering no is not a cancel: it selects the report on the screen.
    if (answer == Answer::Yes) printReport(program, width, height);
    else showReport(context, width, height);
    return DialogResult::Done;
}

}  // namespace zib
