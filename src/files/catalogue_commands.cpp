// The catalogue of graph files, the graph chooser, the graph list and deleting a
// graph.
#include "files/catalogue_commands.h"

#include "files/file_commands.h"
#include "files/error_report_commands.h"
#include "model/text.h"
#include "screen/dialogs.h"
#include "screen/display.h"

namespace zib {

namespace {

// The box the graph list is shown in.
constexpr int LIST_TOP = 5, LIST_LEFT = 39, LIST_BOTTOM = 21, LIST_RIGHT = 48;
constexpr int SORTED = 0;

dos::Error findNames(Program& program, const std::string& ext, std::vector<std::string>& names) {
    return program.dos.findFiles("*." + ext, names);
}

// Cuts at the first dot: "ROSE.SPL" gives "ROSE", ".SPL" gives an empty name, and a name without a
// dot comes back whole.
std::string baseName(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

// Shows the names sorted in the catalogue box, with the screen under it kept;
// the picked name, or empty.
std::string pickFromCatalogue(Program& program, const std::vector<std::string>& names) {
    int selection = 0;
    const DialogResult status =
        chooseInBox(program, ListBox{LIST_TOP, LIST_LEFT, LIST_BOTTOM, LIST_RIGHT}, selection, SORTED, names);
    // The selection counts from 1, so 3 picks names[2]. A selection of 0 or past the end gives an
    // empty name instead of an index outside the list.
    if (status != DialogResult::Done || selection < 1 || selection > static_cast<int>(names.size())) return {};
    return trimSpacesAndTabs(names[static_cast<std::size_t>(selection - 1)]);
}

}  // namespace

int countFiles(Program& program, const std::string& ext) {
    std::vector<std::string> names;
    // An error discards whatever was found before it, so the count is 0 even after a partial
    // search.
    if (const dos::Error err = findNames(program, ext, names); err != dos::Error::None) {
        reportDiskError(program, err);
        return 0;
    }
    return static_cast<int>(names.size());
}

std::vector<std::string> listFiles(Program& program, const std::string& ext) {
    std::vector<std::string> names;
    if (const dos::Error err = findNames(program, ext, names); err != dos::Error::None) reportDiskError(program, err);
    // The extension has to go first, because a file named ".SPL" becomes empty only here and is
    // then erased below.
    for (std::string& n : names) n = baseName(n);
    // An empty name would end the chooser's list early.
    std::erase_if(names, [](const std::string& n) { return n.empty(); });
    return names;
}

// A typed name wins and ends the conversation without a look at the disk; only a blank field leads
// on to the list. The name is cleared first, so each early return without a choice leaves it
// empty.
DialogResult chooseGraph(Program& program, const std::string& ext, std::string& name) {
    name.clear();
    std::string typed;
    if (inputField(program, prompt_at::GRAPH_CHOOSER, "Enter the graph name:", typed, "!!!!!!!!") != DialogResult::Done)
        return DialogResult::Cancelled;
    typed = trimSpacesAndTabs(typed);
    if (!typed.empty()) {
        name = typed;
        return DialogResult::Done;
    }
    const Answer answer = askYesNo(program, prompt_at::GRAPH_CHOOSER, "Do you want a graph list?:");
    if (answer == Answer::Cancelled) return DialogResult::Cancelled;
    // Declining the list is a finished conversation without a choice, so callers have to test the
    // name and not just the result.
    if (answer != Answer::Yes) return DialogResult::Done;
    if (countFiles(program, ext) == 0) {
        showMessage(program, "There are no graphs on the disk. Hit any key to return");
        return DialogResult::Done;
    }
    name = pickFromCatalogue(program, listFiles(program, ext));
    // Unlike declining the list, opening it and picking nothing counts as a cancel.
    return name.empty() ? DialogResult::Cancelled : DialogResult::Done;
}

DialogResult showGraphListCommand(CommandContext& context, int) {
    Program& program = context.program;
    if (countFiles(program, "SPL") == 0) {
        showMessage(program, "There are no projects on the disk");
        return DialogResult::Cancelled;
    }
    // The picked name is dropped, as this command only shows the list.
    pickFromCatalogue(program, listFiles(program, "SPL"));
    return DialogResult::Done;
}

DialogResult deleteGraphCommand(CommandContext& context, int) {
    Program& program = context.program;
    std::string name;
    // The result can be ignored, because a cancel and an empty choice both leave the name empty,
    // which is tested below.
    chooseGraph(program, "SPL", name);
    name = trimRight(name);
    if (name.empty()) return DialogResult::Cancelled;
    if (askYesNo(program, prompt_at::PRINT_QUESTION, "Delete " + name) != Answer::Yes) return DialogResult::Cancelled;
    const std::string backup = name + ".BKS";
    // The backup question comes before any file is removed, so cancelling it still leaves both
    // files in place. Without a backup the question is skipped and counts as No.
    const bool hasBackup = program.dos.exists(backup);
    const Answer deleteBackup = hasBackup ? askYesNo(program, prompt_at::PRINT_QUESTION, "Delete backup?") : Answer::No;
    if (deleteBackup == Answer::Cancelled) return DialogResult::Cancelled;
    // A graph file that is not there ends the command without a message, and its
    // backup stays.
    if (const dos::Error err = program.dos.removeFile(name + ".SPL"); err != dos::Error::None) {
        reportDiskError(program, err);
        return DialogResult::Cancelled;
    }
    // Reached only once the graph file is gone. A backup that cannot be removed is reported, but
    // the command still ends as Done.
    if (deleteBackup == Answer::Yes) {
        if (const dos::Error err = program.dos.removeFile(backup); err != dos::Error::None) reportDiskError(program, err);
    }
    return DialogResult::Done;
}

}  // namespace zib
