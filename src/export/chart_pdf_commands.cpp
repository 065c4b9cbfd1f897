// Asking for the paper and the count, and writing the active graph's chart PDF.
#include "export/chart_pdf_commands.h"

#include <charconv>

#include "export/chart_export.h"
#include "export/chart_pdf.h"
#include "files/error_report_commands.h"
#include "files/graph_format.h"
#include "screen/dialogs.h"
#include "utilities/design_area_commands.h"

namespace zib {

namespace {

constexpr int NOT_SORTED = 1;

// The paper picked in a chooser, the locale's first; nothing when cancelled.
std::optional<Paper> askPaper(Program& program) {
    int selection = localePaper() == Paper::Letter ? 2 : 1;
    if (chooseInBox(program, ListBox{5, 19, 8, 38}, selection, NOT_SORTED, {"A4 paper        ", "Letter paper    "}) !=
        DialogResult::Done)
        return std::nullopt;
    if (selection == 1) return Paper::A4;
    if (selection == 2) return Paper::Letter;
    return std::nullopt;
}

// Asks for the count until it lies in its range, an empty answer taking the
// usual one; 0 when cancelled.
int askCount(Program& program) {
    const std::string prompt = "Enter the count, squares per inch (" + std::to_string(MIN_FABRIC_COUNT) + "-" +
                               std::to_string(MAX_FABRIC_COUNT) + ", Enter for " +
                               std::to_string(DEFAULT_FABRIC_COUNT) + "):";
    for (;;) {
        std::string value;
        if (inputField(program, 15, 5, prompt, value, "99") != DialogResult::Done) return 0;
        if (value.empty()) return DEFAULT_FABRIC_COUNT;
        int count = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), count);
        if (ec == std::errc() && end == value.data() + value.size() && count >= MIN_FABRIC_COUNT &&
            count <= MAX_FABRIC_COUNT)
            return count;
        program.kit.beep();
    }
}

}  // namespace

DialogResult chartPdfCommand(CommandContext& context, int) {
    Program& program = context.program;
    if (!measureDesign(program)) return DialogResult::Cancelled;
    const Blackboard& board = program.board();
    ChartPdfOptions options;
    const std::optional<Paper> paper = askPaper(program);
    if (!paper) return DialogResult::Cancelled;
    options.paper = *paper;
    options.count = askCount(program);
    if (options.count == 0) return DialogResult::Cancelled;

    // The graph goes through its file form, as `zib --export` reads it, so the
    // chart counts its rows and columns from the design's top-left square.
    Blackboard chart;
    std::string message;
    const std::vector<SymbolDesign>* designs = nullptr;
    std::vector<std::uint8_t> pdf;
    if (!loadExportGraph(writeGraphFile(board), chart, message) || !builtInSymbolDesigns(designs, message) ||
        !renderChartPdf(chart, *designs, board.graphName, options, pdf, message)) {
        showMessage(program, message);
        return DialogResult::Cancelled;
    }
    const std::string name = chartPdfFileName(board.graphName);
    if (const dos::Error err = program.dos.writeFileSafely(name, pdf); err != dos::Error::None) {
        reportDiskError(program, err);
        return DialogResult::Cancelled;
    }
    showMessage(program, "Chart written to disk file " + name);
    return DialogResult::Done;
}

}  // namespace zib
