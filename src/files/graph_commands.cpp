// The save-graph and recall-graph commands: the conversations around the graph
// file format, the safe replacement of the graph file with its backup, and the
// merge of a recalled graph into the active blackboard.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/catalogue_commands.h"
#include "files/file_commands.h"
#include "files/error_report_commands.h"
#include "files/graph_format.h"
#include "files/graph_merge.h"
#include "files/graph_store.h"
#include "model/text.h"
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
    if (inputField(program, prompt_at::LOWER_LEFT, prompt, name, NAME_MASK) != DialogResult::Done || name.empty())
        return DialogResult::Cancelled;
    const std::string base = longPath ? s.dataPath + "\\" + name : s.dataDrive + ":\\" + name;
    if (board.hasNoElements()) {
        showMessage(program, "There is no graph to save");
        return DialogResult::Cancelled;
    }
    std::string answer;
    if (askYesNo(program, prompt_at::SAVE_QUESTION, "Are you sure?") != Answer::Yes)
        return DialogResult::Cancelled;
    recomputeExtent(board, program.layout.sqW, program.layout.sqH);
    drawSizeField(program);

    std::vector<int> invalidKinds;
    const std::vector<std::uint8_t> bytes = writeGraphFile(board, &invalidKinds);
    for (int kind : invalidKinds) showMessage(program, "Invalid stitch type:" + numberText(kind) + ". Program error.");
    if (const dos::Error err = storeGraphFile(program.dos, base, bytes); err != dos::Error::None) {
        reportDiskError(program, err);
        return DialogResult::Cancelled;
    }
    markSaved(board);
    return DialogResult::Done;
}

namespace {

// The directories a save writes to and a recall reads from, each once: the data
// directory and the current one.
std::vector<std::string> graphDirectories(const Program& program) {
    std::vector<std::string> dirs;
    std::vector<std::filesystem::path> seen;
    for (const std::string& dir : {program.settings.dataPath, std::string()}) {
        std::filesystem::path host = program.dos.currentHostDirectory();
        const dos::Error err = dir.empty() ? dos::Error::None : program.dos.resolve(dir, host);
        if (err != dos::Error::None || host.empty() || std::find(seen.begin(), seen.end(), host) != seen.end()) continue;
        seen.push_back(host);
        dirs.push_back(dir);
    }
    return dirs;
}

// Asks whether an unfinished save is to be restored, and does what the answer says.
void offerRestore(Program& program, const UnfinishedSave& save) {
    const std::string question = "The save of " + save.name + " did not end. Restore it? (N deletes it)";
    const Answer answer = askYesNo(program, prompt_at::RESTORE_QUESTION, question);
    if (answer == Answer::Cancelled) return;
    const dos::Error err = answer == Answer::Yes ? restoreUnfinishedSave(program.dos, save.base)
                                                 : program.dos.removeFile(save.base + ".$$$");
    if (err != dos::Error::None) reportDiskError(program, err);
}

}  // namespace

void offerUnfinishedSaves(Program& program) {
    for (const std::string& dir : graphDirectories(program)) {
        program.dos.removeLeftoverTemporaries(dir);
        for (const UnfinishedSave& save : findUnfinishedSaves(program.dos, dir)) {
            if (save.restorable)
                offerRestore(program, save);
            else
                program.dos.removeFile(save.base + ".$$$");
        }
    }
}

namespace {

// The graph file as read before the target square is chosen.  Its failures are
// reported only later, in the order the file announces its parts, after the
// questions the recall asks first.
struct RecalledFile {
    dos::Error readError = dos::Error::None;
    GraphStatus status = GraphStatus::Truncated;
    GraphData data;
};

RecalledFile readRecalledFile(Program& program, const std::string& fileName) {
    RecalledFile file;
    std::vector<std::uint8_t> bytes;
    file.readError = program.dos.readFile(fileName, bytes);
    if (file.readError == dos::Error::None) file.status = readGraphFile(bytes, file.data);
    return file;
}

// Waits for a click on the grid square the graph's top-left corner is to go to
// (board coordinates); false when cancelled.  A square at which the graph would
// reach past the board's right or bottom edge is refused with a message, and the
// user clicks again.
bool clickTargetSquare(Program& program, const RecalledFile& file, int& col, int& row) {
    showPrompt(program, "click the grid square where the graph is to be loaded");
    for (;;) {
        const ClickResult click = waitForClick(program);
        if (click.outcome == ClickOutcome::Cancelled) {
            showPrompt(program, "");
            return false;
        }
        if (click.region != REGION_GRID) continue;
        const GridPoint square = toBoard(program, pixelToPoint(click.x, click.y, program.layout).point);
        if (file.status == GraphStatus::Ok) {
            const RecallPlace place = recallPlace(file.data, square.col, square.row);
            if (place.tooWide) showMessage(program, "The graph is too wide to load at point chosen.");
            if (place.tooTall) showMessage(program, "The graph is too tall to load at point chosen.");
            if (!place.fits()) continue;
        }
        col = square.col;
        row = square.row;
        showPrompt(program, "");
        return true;
    }
}

// How the recalled graph joins a board that holds lines or special records:
// asked until the answer is N or O; false when cancelled.
bool askMergePreference(Program& program, MergePreference& preference) {
    preference = MergePreference::None;
    if (program.board().hasNoElements()) return true;
    for (;;) {
        std::string answer;
        if (inputField(program, prompt_at::RECALL_QUESTION, "There is an existing graph. Use (N)ew or (O)ld lines and symbols?", answer,
                       "!") != DialogResult::Done)
            return false;
        if (answer == "N" || answer == "O") {
            preference = answer == "N" ? MergePreference::New : MergePreference::Old;
            return true;
        }
    }
}

// Reports what the file read gave, and makes the tests before anything goes
// onto the board; false (the failure shown) when the recall cannot go on.
bool checkRecalledFile(Program& program, const std::string& fileName, const RecalledFile& file) {
    // The disk table has no words of its own for the read past the end (62): the
    // prompt row says what it means for a graph, naming the file, while the
    // table's message waits for its key.
    const auto report = [&](dos::Error error) {
        if (error == dos::Error::ReadPastEnd) showPrompt(program, fileName + " is damaged or is not a graph file.");
        reportDiskError(program, error);
        if (error == dos::Error::ReadPastEnd) showPrompt(program, "");
    };
    if (file.readError != dos::Error::None) {
        report(file.readError);
        return false;
    }
    const GraphData& data = file.data;
    // The checks come in the order the file announces its parts: version, then the
    // two counts, then whether the rest is whole.  A damaged file (shorter than its
    // counts announce, or with a count below -1) is refused as a whole, so the
    // board never takes half of it.  Like every file failure it is reported
    // through the disk table, as the read past the end of the file that reading it
    // would come to.
    const auto refuse = [&](const std::string& text) {
        showMessage(program, text);
        return false;
    };
    const auto damaged = [&] {
        report(dos::Error::ReadPastEnd);
        return false;
    };
    if (file.status == GraphStatus::EarlierRelease)
        return refuse("This file is for an earlier release=" + numberText(data.version));
    if (!data.headerRead) return damaged();
    switch (checkRecallCapacity(program.board(), data.lastLine, data.lastSpecial)) {
        case RecallCapacity::TooManyLines: return refuse("There are too many lines in the graph being read.");
        case RecallCapacity::TooManySpecials: return refuse("There are too many special stitches in the graph being read.");
        case RecallCapacity::Fits: break;
    }
    if (file.status != GraphStatus::Ok) return damaged();
    return true;
}

// Puts a checked file onto the board with its top-left square at (col, row), says
// what could not be placed, names the board after the graph when it had no name
// and it is NAME.SPL, and marks it unchanged when it took the file as it is.
void placeRecalledFile(Program& program, const RecalledFile& file, int col, int row, MergePreference preference,
                       const std::string& name, bool isGraphFile, bool replacesNothing) {
    Blackboard& board = program.board();
    const MergeOutcome outcome =
        mergeGraph(board, file.data, col, row, preference, program.layout.sqW, program.layout.sqH);
    if (outcome.specialsDropped) showMessage(program, "Maximum special stitches reached. Some were dropped.");
    if (outcome.offBoard > 0)
        showMessage(program, "Elements that lay off the blackboard were dropped:" + numberText(outcome.offBoard));
    if (board.graphName.empty() && isGraphFile) setGraphName(board, name.substr(0, GRAPH_NAME_MAX));
    if (replacesNothing && !outcome.specialsDropped && outcome.linesDropped == 0 && outcome.offBoard == 0)
        markSaved(board);
}

// The recall of the graph `name` with extension `ext` from the directory
// `directory` (DOS form with its closing "\", or empty for the current one),
// from the click on its square to the merge.
DialogResult recallGraphFile(CommandContext& context, const std::string& directory, const std::string& name,
                             const std::string& ext) {
    Program& program = context.program;
    // The screen is drawn anew whatever the recall comes to.
    context.requestRedraw();
    Blackboard& board = program.board();
    const int sqW = program.layout.sqW, sqH = program.layout.sqH;
    const std::string fileName = directory + name + "." + ext;
    // A recall that ends early leaves the extent as the board's elements give it.
    const auto stop = [&] {
        recomputeExtent(board, sqW, sqH);
        return DialogResult::Cancelled;
    };
    if (!program.dos.exists(fileName)) {
        showMessage(program, "The graph cannot be found. Hit any key to continue.");
        return stop();
    }
    const RecalledFile file = readRecalledFile(program, fileName);
    int targetCol = 0, targetRow = 0;
    if (!clickTargetSquare(program, file, targetCol, targetRow)) return DialogResult::Cancelled;
    // A board that holds nothing at all takes the file as it is: afterwards it is
    // the graph on disk, unchanged.
    const bool replacesNothing = board.hasNoElements() && board.areas.count() == 0 && board.colours.lastColour < 0;
    MergePreference preference = MergePreference::None;
    if (!askMergePreference(program, preference)) return DialogResult::Cancelled;
    if (!checkRecalledFile(program, fileName, file)) return stop();

    placeRecalledFile(program, file, targetCol, targetRow, preference, name, ext == "SPL", replacesNothing);
    return DialogResult::Done;
}

}  // namespace

DialogResult openGraphCommand(CommandContext& context, int) {
    Program& program = context.program;
    context.requestRedraw();
    const std::string name = program.startGraph;
    program.startGraph.clear();
    Blackboard& board = program.board();
    const std::string fileName = name + ".SPL";
    if (name.empty() || !program.dos.exists(fileName)) {
        showMessage(program, "The graph cannot be found. Hit any key to continue.");
        return DialogResult::Cancelled;
    }
    const RecalledFile file = readRecalledFile(program, fileName);
    if (!checkRecalledFile(program, fileName, file)) {
        recomputeExtent(board, program.layout.sqW, program.layout.sqH);
        return DialogResult::Cancelled;
    }
    const RecallPlace place = recallPlace(file.data, 0, 0);
    if (place.tooWide) showMessage(program, "The graph is too wide to load at point chosen.");
    if (place.tooTall) showMessage(program, "The graph is too tall to load at point chosen.");
    if (!place.fits()) return DialogResult::Cancelled;
    const bool replacesNothing = board.hasNoElements() && board.areas.count() == 0 && board.colours.lastColour < 0;
    placeRecalledFile(program, file, 0, 0, MergePreference::None, name, true, replacesNothing);
    return DialogResult::Done;
}

DialogResult recallGraphCommand(CommandContext& context, int which) {
    const std::string ext = which == BACKUP_FILE ? "BKS" : "SPL";
    offerUnfinishedSaves(context.program);
    std::string name;
    chooseGraph(context.program, ext, name);
    name = trimRight(name);
    if (name.empty()) {
        context.requestRedraw();
        return DialogResult::Cancelled;
    }
    return recallGraphFile(context, "", name, ext);
}

int rescuedGraphBoard(const Program& program) {
    for (std::size_t k = 0; k < program.boards.size(); ++k)
        if (program.boards[k].hasNoElements()) return static_cast<int>(k);
    return -1;
}

DialogResult loadStartGraphCommand(CommandContext& context, int notice) {
    Program& program = context.program;
    if (notice < 0 || static_cast<std::size_t>(notice) >= program.startNotices.size()) return DialogResult::Cancelled;
    const std::string path = program.startNotices[static_cast<std::size_t>(notice)].graphFile;
    const int board = rescuedGraphBoard(program);
    const std::size_t slash = path.find_last_of('\\'), dot = path.find_last_of('.');
    if (board < 0 || dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return DialogResult::Cancelled;
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    program.activeBoard = board;
    return recallGraphFile(context, path.substr(0, start), path.substr(start, dot - start), path.substr(dot + 1));
}

}  // namespace zib
