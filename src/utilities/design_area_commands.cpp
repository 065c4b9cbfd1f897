// Asking where the design-area report goes, and showing or printing it.
#include "utilities/design_area_commands.h"

#include "files/error_report_commands.h"
#include "printing/pdf_pages.h"
#include "printing/printer_text.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "screen/view.h"
#include "utilities/design_area.h"

namespace zib {

namespace {

constexpr int REPORT_FG = 7, REPORT_BG = 0;

void showReport(CommandContext& context, int width, int height) {
    Program& program = context.program;
    gx::Kit& kit = program.kit;
    kit.hideCursor();
    kit.clearDisplay(REPORT_BG);
    for (const PlacedText& t : screenReport(program.board().graphName, width, height))
        writeTextAt(program, TEXT_FONT, REPORT_FG, REPORT_BG, t.row, t.col, t.text);
    waitForKeyOrClick(program);
    context.requestRedraw();
    kit.showCursor();
}

void printReport(Program& program, int width, int height) {
    const Settings& s = program.settings;
    if (s.printDestination != s.printerPort) showMessage(program, "Warning - printing to disk file " + s.printDestination);
    int err = 0;
    std::unique_ptr<dos::OutputChannel> out = program.dos.openPrinter(s.printDestination, err);
    if (out == nullptr) {
        reportPrinterError(program, err);
        return;
    }
    const std::string& name = program.board().graphName;
    if (s.printDestination != s.printerPort && namesPdfFile(s.printDestination)) {
        // A disk file named NAME.PDF takes the report as a PDF page.
        PdfPages pdf([&](const std::uint8_t* data, std::size_t size) { return out->write(data, size); },
                     "Design Area for Graph: " + name);
        PrinterSetup printer;
        printer.kind = printerKindFromDriver(s.printerDriver);
        err = pdf.page(printedTextPage(printedReportLines(name, width, height), printer), PageLabel{});
        if (err == 0) err = pdf.finish();
    } else {
        err = out->write(printedReport(name, width, height, s.printerDriver));
    }
    const int closed = out->close();
    if (err == 0) err = closed;
    if (err != 0) reportPrinterError(program, err);
}

}  // namespace

DialogResult designAreaCommand(CommandContext& context, int) {
    Program& program = context.program;
    Blackboard& board = program.board();
    if (board.hasNoElements()) {
        program.kit.beep();
        return DialogResult::Cancelled;
    }
    recomputeExtent(board, program.layout.sqW, program.layout.sqH);
    drawSizeField(program);
    const int width = board.extentRight - board.extentLeft + 1;
    const int height = board.extentBottom - board.extentTop + 1;
    std::string answer;
    if (askYesNo(program, 15, 10, "Print to printer?", answer) != DialogResult::Done) return DialogResult::Cancelled;
    if (answer == "Y") printReport(program, width, height);
    else showReport(context, width, height);
    return DialogResult::Done;
}

}  // namespace zib
