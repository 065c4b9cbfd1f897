// The print command: the preconditions, the border, the printer's questions and
// the choice of a strip or page, then the job to the port or disk file, with the
// printer messages for whatever fails on the way.
#include "printing/print_commands.h"

#include <cctype>
#include <chrono>
#include <cstdlib>

#include "files/budget.h"
#include "platform/gx/keys.h"
#include "printing/page_images.h"
#include "printing/pdf_pages.h"
#include "printing/print_job.h"
#include "printing/print_setup_commands.h"
#include "printing/printer_output.h"
#include "screen/dialogs.h"
#include "screen/view.h"

namespace zib {

namespace {

constexpr long long STOP_READ_INTERVAL_MS = 50;
// Strip and page numbers take two digits: a chart as wide as the board has ten
// strips on a nine-pin printer.  The border takes three characters, so that a
// half square such as "2.5" can be typed.
constexpr const char* NUMBER_MASK = "99";
constexpr const char* BORDER_MASK = "999";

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
    const PromptPosition at = laser ? prompt_at::LASER_CHOICE : prompt_at::PRINT_QUESTION;
    const std::string question = laser ? "Do you want to print a selected page?" : "Do you want to print a selected strip?:";
    const Answer answer = askYesNo(program, at, question);
    if (answer == Answer::Cancelled) return false;
    if (answer != Answer::Yes) return true;
    std::string strip;
    if (inputField(program, at, "Please enter the Strip number:", strip, NUMBER_MASK) != DialogResult::Done)
        return false;
    const int s = typedNumber(strip);
    if (s <= 0) return false;
    if (s > g.stripCount()) {
        showMessage(program, "This exceeds the number of strips in the graph");
        return false;
    }
    selection.strip = s;
    if (!laser) return true;
    std::string page;
    if (inputField(program, prompt_at::LASER_CHOICE, "Please enter the Page number:", page, NUMBER_MASK) != DialogResult::Done || page.empty())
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
    if (stopped_) return true;
    const long long now = nowMs();
    if (readOnce_ && now - lastReadMs_ < STOP_READ_INTERVAL_MS) return false;
    readOnce_ = true;
    lastReadMs_ = now;
    int key = program_.kit.pollKeyWhileBusy();
    program_.kit.discardKeys();
    if (key >= 0 && key < 256) key = std::toupper(key);
    stopped_ = key == 'Q';
    return stopped_;
}

DialogResult printChartCommand(CommandContext& context, int) {
    Program& program = context.program;
    Blackboard& board = program.board();
    const Settings& settings = program.settings;
    if (board.hasNoElements()) return DialogResult::Cancelled;
    recomputeExtent(board, program.layout.sqW, program.layout.sqH);
    drawSizeField(program);

    PrintSetup setup = printSetupFromSettings(settings);
    warnOfDiskFile(program, setup);

    std::string border;
    if (inputField(program, prompt_at::PRINT_QUESTION, "Enter the number of squares for the border.:", border, BORDER_MASK) !=
        DialogResult::Done)
        return DialogResult::Cancelled;
    const int doubledBorder = doubledBorderFromText(border);

    GlyphFile glyphs;
    if (!loadGlyphsFor(program, setup, glyphs) || !askPlotterDensity(program, setup)) return DialogResult::Cancelled;
    const PrinterSetup& printer = setup.printer;
    const bool laser = printer.kind == PrinterKind::Laser;
    const JobGeometry g = jobGeometry(board, printer, doubledBorder);
    const PrinterGeometry pg = printerGeometry(printer, g.printedWidth);
    if (!enoughMemoryFor(freeArrayMemory(program), static_cast<long>(pg.bufferBytes))) {
        showMessage(program, "Not enough memory to print in this configuration.");
        return DialogResult::Cancelled;
    }

    PrintSelection selection;
    if (g.stripCount() > 1 && !chooseSelection(program, laser, g, selection)) return DialogResult::Cancelled;

    showPrompt(program, "Press Q to stop printing");
    std::unique_ptr<dos::OutputChannel> channel = openPrintOutput(program, setup);
    if (channel == nullptr) {
        endJobScreen(program);
        return DialogResult::Cancelled;
    }
    KeyboardStop stop(program);
    // While the printer or spooler is slow to take the bytes, the keyboard is read
    // as between two bands: the window keeps showing and a Q stops the job at once,
    // dropping what was not sent.
    channel->whileWaiting([&stop] { return !stop.stopRequested(); });
    JobResult result;
    if (setup.output == PrintOutput::Pdf) {
        // A disk file named NAME.PDF takes the pages as a PDF document instead of
        // the printer's bytes.
        PdfPages pdf([&](const std::uint8_t* data, std::size_t size) { return channel->write(data, size); },
                     printTitle(board.graphName));
        PageImageConsumer pages(pdf);
        result = runPrintJob(board, printer, doubledBorder, selection, glyphs, pages, stop);
    } else if (setup.output == PrintOutput::Laser) {
        LaserEncoder encoder(*channel);
        result = runPrintJob(board, printer, doubledBorder, selection, glyphs, encoder, stop);
    } else {
        DotMatrixEncoder encoder(*channel);
        result = runPrintJob(board, printer, doubledBorder, selection, glyphs, encoder, stop);
    }
    closePrintOutput(program, std::move(channel), result.end == JobEnd::Failed ? result.error : dos::Error::None);
    // A Q typed while the output was closed stopped the job too.
    if (result.end == JobEnd::Completed && stop.stopped()) result.end = JobEnd::Stopped;
    endJobScreen(program);
    return result.end == JobEnd::Completed ? DialogResult::Done : DialogResult::Cancelled;
}

}  // namespace zib
