// The chart PDF command of the web page, which has no export to draw the chart
// with: it says where the chart is made.
#include "export/chart_pdf_commands.h"

#include "screen/dialogs.h"

namespace zib {

DialogResult chartPdfCommand(CommandContext& context, int) {
    showMessage(context.program, "The chart PDF is made by the desktop program.");
    return DialogResult::Cancelled;
}

}  // namespace zib
