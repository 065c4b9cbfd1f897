// The save-graph and recall-graph commands: the conversations around the graph
// file format, the safe replacement of the graph file with its backup, and the
// merge of a recalled graph into the active blackboard.
#include <string>

#include "files/catalogue.h"
#include "files/commands.h"
#include "files/error_report.h"
#include "files/graph_format.h"
#include "files/graph_merge.h"
#include "files/graph_store.h"
#include "files/list_input.h"
#include "screen/dialogs.h"
#include "model/grid_coords.h"
#include "screen/view.h"

namespace zib {

namespace {

constexpr const char* NAME_MASK = "!!!!!!!!";
constexpr std::size_t GRAPH_NAME_MAX = 8;

}  // namespace

DialogResult saveGraphCommand(CommandContext& context, int) {
    Program& program = context.program;
    Settings& s = program.settings;
    Blackboard& board = program.board();
    const bool longPath = s.dataPath.size() > 3;
    std::string name = trimRight(board.graphName);
    const std::string prompt = "Enter name to be saved:" + s.dataPath + (longPath ? "\\" : "");
    if (inputField(program, 15, 2, prompt, name, NAME_MASK) != DIALOG_DONE || name.empty())
        return DialogResult::Cancelled;
    const std::string base = longPath ? s.dataPath + "\\" + name : s.dataDrive + ":\\" + name;
    if (board.lastLine < 0 && board.lastSpecial < 0) {
        showMessage(program, "There is no graph to save");
        return DialogResult::Cancelled;
    }
    std::string answer;
    if (askYesNo(program, 14, 2, "Are you sure?", answer) != DIALOG_DONE || answer != "Y")
        return DialogResult::Cancelled;
    recomputeExtent(board, program.layout.sqW, program.layout.sqH);
    drawSizeField(program);

    std::vector<int> invalidKinds;
    const std::vector<std::uint8_t> bytes = writeGraphFile(board, &invalidKinds);
    for (int kind : invalidKinds) showMessage(program, "Invalid stitch type:" + numberText(kind) + ". Program error.");
    if (const int err = storeGraphFile(program.dos, base, bytes); err != dos::ERR_OK) {
        reportDiskError(program, err);
        return DialogResult::Cancelled;
    }
    markSaved(board);
    return DialogResult::Done;
}

DialogResult recallGraphCommand(CommandContext& context, int which) {
    Program& program = context.program;
    // The screen is drawn anew whatever the recall comes to.
    context.requestRedraw();
    const std::string ext = which == BACKUP_FILE ? "BKS" : "SPL";
    std::string name;
    chooseGraph(program, ext, name);
    name = trimRight(name);
    if (name.empty()) return DialogResult::Cancelled;
    Blackboard& board = program.board();
    const int sqW = program.layout.sqW, sqH = program.layout.sqH;
    const std::string fileName = name + "." + ext;
    if (!program.dos.exists(fileName)) {
        showMessage(program, "The graph cannot be found. Hit any key to continue.");
        recomputeExtent(board, sqW, sqH);
        return DialogResult::Cancelled;
    }

    // The square the graph's top-left corner goes to.
    showPrompt(program, "click the grid square where the graph is to be loaded");
    int targetCol = 0, targetRow = 0;
    for (;;) {
        const ClickResult click = waitForClick(program);
        if (click.cancelled != 0) {
            showPrompt(program, "");
            return DialogResult::Cancelled;
        }
        if (click.region != REGION_GRID) continue;
        const GridPoint square = pixelToPoint(click.x, click.y, program.layout).point;
        targetRow = board.viewTop + square.row;
        targetCol = board.viewLeft + square.col;
        break;
    }
    showPrompt(program, "");

    MergePreference preference = MergePreference::None;
    // A board that holds nothing at all takes the file as it is: afterwards it is
    // the graph on disk, unchanged.
    const bool replacesNothing = board.hasNoElements() && board.areas.count() == 0 && board.colours.lastColour < 0;
    if (!board.hasNoElements()) {
        for (;;) {
            std::string answer;
            if (inputField(program, 15, 5, "There is an existing graph. Use (N)ew or (O)ld lines and symbols?", answer,
                           "!") != DIALOG_DONE)
                return DialogResult::Cancelled;
            if (answer == "N" || answer == "O") {
                preference = answer == "N" ? MergePreference::New : MergePreference::Old;
                break;
            }
        }
    }

    std::vector<std::uint8_t> bytes;
    if (const int err = program.dos.readFile(fileName, bytes); err != dos::ERR_OK) {
        reportDiskError(program, err);
        recomputeExtent(board, sqW, sqH);
        return DialogResult::Cancelled;
    }
    GraphData data;
    const GraphStatus status = readGraphFile(bytes, data);
    // The checks come in the order the file announces its parts: version, then the
    // two counts, then whether the rest is whole.
    const auto refuse = [&](const std::string& text) {
        showMessage(program, text);
        recomputeExtent(board, sqW, sqH);
        return DialogResult::Cancelled;
    };
    // A damaged file (shorter than its counts announce, with a count below -1, or
    // with records far off the board or of impossible styles) is refused as a
    // whole, so the board never takes half of it.  Like every file failure it is
    // reported through the disk table, as the read past the end of the file that
    // reading it would come to.
    const auto damaged = [&] {
        reportDiskError(program, dos::ERR_READ_PAST_END);
        recomputeExtent(board, sqW, sqH);
        return DialogResult::Cancelled;
    };
    if (status == GraphStatus::EarlierRelease) return refuse("This file is for an earlier release=" + numberText(data.version));
    if (!data.headerRead) return damaged();
    switch (checkRecallCapacity(board, data.lastLine, data.lastSpecial)) {
        case RecallCapacity::TooManyLines: return refuse("There are too many lines in the graph being read.");
        case RecallCapacity::TooManySpecials: return refuse("There are too many special stitches in the graph being read.");
        case RecallCapacity::Fits: break;
    }
    if (status != GraphStatus::Ok) return damaged();

    const MergeOutcome outcome = mergeGraph(board, data, targetCol, targetRow, preference, sqW, sqH);
    if (outcome.specialsDropped) showMessage(program, "Maximum special stitches reached. Some were dropped.");
    if (board.graphName.empty() && ext == "SPL") setGraphName(board, name.substr(0, GRAPH_NAME_MAX));
    if (replacesNothing && !outcome.specialsDropped && outcome.linesDropped == 0) markSaved(board);
    return DialogResult::Done;
}

}  // namespace zib
