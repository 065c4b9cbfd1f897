// Exit: the confirmation and the return to the start-up drive and directory.
#include "files/exit_commands.h"

#include "screen/dialogs.h"

namespace zib {

bool confirmExit(Program& program) {
    std::string answer;
    askYesNo(program, 9, 20, "Are you sure?", answer);
    if (answer != "Y") return false;
    // Leave the drive and directory as they were when the program started.
    std::string drive = program.settings.startDrive;
    if (!drive.empty()) program.dos.changeDrive(drive);
    if (!program.settings.startPath.empty()) program.dos.changeDirectory(program.settings.startPath);
    return true;
}

DialogResult exitCommand(CommandContext& context, int) {
    if (!confirmExit(context.program)) {
        context.highlightItem(9);
        return DialogResult::Cancelled;
    }
    context.requestExit();
    return DialogResult::Done;
}

}  // namespace zib
