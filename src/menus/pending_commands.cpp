// Menu commands whose subsystem is still missing answer with a short message, so
// every item of the dispatch table leads somewhere.
#include "menus/pending_commands.h"

#include "screen/dialogs.h"

namespace zib {

int notYetAvailable(Program& program, PullDown&) {
    showMessage(program, "This command is not available yet.");
    return DIALOG_CANCELLED;
}

}  // namespace zib
