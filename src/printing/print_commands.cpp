// The print command: the preconditions, the border, the printer's questions and
// the choice of a strip or page, then the job to the port or disk file, with the
// printer messages for whatever fails on the way.
#include "printing/print_commands.h"

#include <cctype>
#include <chrono>
#include <cstdlib>

#include "files/budget.h"
#include "files/program_files.h"
#include "files/error_report_commands.h"
#include "platform/gx/keys.h"
#include "printing/glyphs.h"
#include "printing/page_images.h"
#include "printing/pdf_pages.h"
#include "printing/print_job.h"
#include "printing/printer_output.h"
#include "screen/dialogs.h"
#include "screen/view.h"

namespace zib {

namespace {

constexpr long long STOP_READ_INTERVAL_MS = 50;

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The memory left for large buffers: the budget less the element arrays of both
// boards as they were allocated.
long freeArrayMemory(const Program& program) {
    const std::array<int, 2> lines{program.boards[0].lineLimit, program.boards[1].lineLimit};
    const std::array<int, 2> specials{program.boards[0].specialLimit, program.boards[1].specialLimit};
    return budgetRemaining(memoryBudget(program.memoryPool), lines, specials);
}

int typedNumber(const std::string& text) { return std::atoi(text.c_str()); }

// Clears the message line and redraws the status line, as every print job ends.
void endJobScreen(Program& program) {
    showPrompt(program, "");
    drawStatusRow(program);
}

// The strip (and on the laser page) to print; false when the command is to end.
bool chooseSelection(Program& program, bool laser, const JobGeometry& g, PrintSelection& selection) {
    const int row = laser ? 11 : 15, col = laser ? 20 : 10;
    std::string answer = "N";
    const std::string question = laser ? "Do you want to print a selected page?" : "Do you want to print a selected strip?:";
    if (askYesNo(program, row, col, question, answer) != DialogResult::Done) return false;
    if (answer != "Y") return true;
    std::string strip;
    if (inputField(program, row, col, "Please enter the Strip number:", strip, "9") != DialogResult::Done) return false;
    const int s = typedNumber(strip);
    if (s <= 0) return false;
    if (s > g.stripCount()) {
        showMessage(program, "This exceeds the number of strips in the graph");
        return false;
    }
    selection.strip = s;
    if (!laser) return true;
    std::string page;
    if (inputField(program, 11, 20, "Please enter the Page number:", page, "9") != DialogResult::Done || page.empty())
        return false;
    const int p = typedNumber(page);
    if (p > g.pageCount()) {
        showMessage(program, "This exceeds the number of pages long in the graph");
        return false;
    }
    selection.page = p > 0 ? p : 0;
    return true;
}

}  // namespace

bool KeyboardStop::stopRequested() {
    const long long now = nowMs();
    if (readOnce_ && now - lastReadMs_ < STOP_READ_INTERVAL_MS) return false;
    readOnce_ = true;
    lastReadMs_ = now;
    int key = program_.kit.pollKey();
    program_.kit.discardKeys();
    if (key >= 0 && key < 256) key = std::toupper(key);
    return key == 'Q';
}

DialogResult printChartCommand(CommandContext& context, int) {
    Program& program = context.program;
    Blackboard& board = program.board();
    const Settings& settings = program.settings;
    if (board.hasNoElements()) return DialogResult::Cancelled;
    recomputeExtent(board, program.layout.sqW, program.layout.sqH);
    drawSizeField(program);

    if (settings.printDestination != settings.printerPort)
        showMessage(program, "Warning - printing to disk file " + settings.printDestination);

    std::string border;
    if (inputField(program, 15, 10, "Enter the number of squares for the border.:", border, "99") != DialogResult::Done)
        return DialogResult::Cancelled;
    const int doubledBorder = doubledBorderFromText(border);

    PrinterSetup printer;
    printer.kind = printerKindFromDriver(settings.printerDriver);
    printer.wideCarriage = settings.printWidth == 13;
    const bool laser = printer.kind == PrinterKind::Laser;

    const std::string glyphName = laser ? LASER_GLYPH_FILE : DOT_GLYPH_FILE;
    const std::filesystem::path glyphPath = findProgramFile(program.dos, program.location, glyphName);
    if (glyphPath.empty()) {
        showMessage(program, glyphFileMissingMessage(glyphName));
        return DialogResult::Cancelled;
    }
    GlyphFile glyphs;
    if (const int e = glyphs.load(glyphPath, laser ? LASER_GLYPH_FILE_BYTES : DOT_GLYPH_FILE_BYTES); e != 0) {
        showMessage(program, glyphFileErrorMessage(glyphName, e));
        return DialogResult::Cancelled;
    }

    if (!laser) {
        std::string answer = "N";
        if (askYesNo(program, 15, 10, "Do you want to print using plotter density?:", answer) != DialogResult::Done)
            return DialogResult::Cancelled;
        printer.plotter = answer == "Y";
    }
    const JobGeometry g = jobGeometry(board, printer, doubledBorder);
    const PrinterGeometry pg = printerGeometry(printer, g.printedWidth);
    if (!enoughMemoryFor(freeArrayMemory(program), static_cast<long>(pg.bufferBytes))) {
        showMessage(program, "Not enough memory to print in this configuration.");
        return DialogResult::Cancelled;
    }

    PrintSelection selection;
    if (g.stripCount() > 1 && !chooseSelection(program, laser, g, selection)) return DialogResult::Cancelled;

    showPrompt(program, "Press Q to stop printing");
    int error = dos::ERR_OK;
    std::unique_ptr<dos::OutputChannel> channel = program.dos.openPrinter(settings.printDestination, error);
    if (channel == nullptr) {
        reportPrinterError(program, error != dos::ERR_OK ? error : dos::ERR_DEVICE_UNAVAILABLE);
        endJobScreen(program);
        return DialogResult::Cancelled;
    }
    KeyboardStop stop(program);
    JobResult result;
    if (settings.printDestination != settings.printerPort && namesPdfFile(settings.printDestination)) {
        // A disk file named NAME.PDF takes the pages as a PDF document instead of
        // the printer's bytes.
        PdfPages pdf([&](const std::uint8_t* data, std::size_t size) { return channel->write(data, size); },
                     printTitle(board.graphName));
        PageImageConsumer pages(pdf);
        result = runPrintJob(board, printer, doubledBorder, selection, glyphs, pages, stop);
    } else if (laser) {
        LaserEncoder encoder(*channel);
        result = runPrintJob(board, printer, doubledBorder, selection, glyphs, encoder, stop);
    } else {
        DotMatrixEncoder encoder(*channel);
        result = runPrintJob(board, printer, doubledBorder, selection, glyphs, encoder, stop);
    }
    const int closeError = channel->close();
    channel.reset();
    if (result.end == JobEnd::Failed)
        reportPrinterError(program, result.error);
    else if (closeError != dos::ERR_OK)
        reportPrinterError(program, closeError);
    endJobScreen(program);
    return result.end == JobEnd::Completed ? DialogResult::Done : DialogResult::Cancelled;
}

}  // namespace zib
