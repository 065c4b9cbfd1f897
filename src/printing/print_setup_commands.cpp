// The shared print conversation: warning, plotter question, glyph file, output.
#include "printing/print_setup_commands.h"

#include "files/error_report_commands.h"
#include "printing/print_commands.h"
#include "screen/dialogs.h"

namespace zib {

void warnOfDiskFile(Program& program, const PrintSetup& setup) {
    if (setup.toDiskFile) showMessage(program, diskFileWarning(setup));
}

bool askPlotterDensity(Program& program, PrintSetup& setup) {
    if (setup.printer.kind == PrinterKind::Laser) return true;
    const Answer answer = askYesNo(program, prompt_at::PRINT_QUESTION, "Do you want to print using plotter density?:");
    if (answer == Answer::Cancelled)
        return false;
    setup.printer.plotter = answer == Answer::Yes;
    return true;
}

bool loadGlyphsFor(Program& program, const PrintSetup& setup, GlyphFile& glyphs) {
    const std::string message = loadPrinterGlyphs(program.dos, program.location, setup.printer.kind, glyphs);
    if (message.empty()) return true;
    showMessage(program, message);
    return false;
}

std::unique_ptr<dos::OutputChannel> openPrintOutput(Program& program, const PrintSetup& setup) {
    dos::Error error = dos::Error::None;
    std::unique_ptr<dos::OutputChannel> channel = openPrintDestination(program.dos, setup, error);
    if (channel == nullptr) {
        reportPrinterError(program, error);
        return channel;
    }
    // While a printer or spooler is slow to take the bytes, the keyboard is read as
    // between two bands of a chart: the window keeps showing, and a Q gives the
    // output up instead of waiting for the printer.
    auto stop = std::make_shared<KeyboardStop>(program);
    channel->whileWaiting([stop] { return !stop->stopRequested(); });
    return channel;
}

dos::Error closePrintOutput(Program& program, std::unique_ptr<dos::OutputChannel> channel, dos::Error jobError) {
    const dos::Error closed = channel->close();
    channel.reset();
    const dos::Error error = jobError != dos::Error::None ? jobError : closed;
    if (error != dos::Error::None) reportPrinterError(program, error);
    return error;
}

}  // namespace zib
