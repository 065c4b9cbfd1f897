// Showing the disk and printer messages.
#include "files/error_report_commands.h"

#include "files/error_messages.h"
#include "screen/dialogs.h"

namespace zib {

// Fetches the text for a failed disk or printer operation and shows it as a message; an empty text
// means nothing is shown.
void reportDiskError(Program& program, dos::Error error) {
    const std::string text = diskErrorMessage(error);
    if (!text.empty()) showMessage(program, text);
}

void reportPrinterError(Program& program, dos::Error error) {
    const std::string text = printerErrorMessage(error);
    if (!text.empty()) showMessage(program, text);
}

}  // namespace zib
