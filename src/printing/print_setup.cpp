// The print set-up from the settings, the glyph file and the destination.
#include "printing/print_setup.h"

#include "printing/pdf_pages.h"

namespace zib {

// The plotter density keeps its default here, since it does not come from the settings.
PrintSetup printSetupFromSettings(const Settings& settings) {
    PrintSetup setup;
    setup.printer.kind = settings.printerDriver;
    setup.printer.wideCarriage = settings.printWidth == Carriage::Wide;
    setup.destination = settings.printDestination;
    // Anything other than the configured port counts as a disk file.
    setup.toDiskFile = settings.printDestination != settings.printerPort;
    // The PDF choice comes before the printer type, but the printer kind stays as set and still
    // decides the layout of strips and pages. A port is not tested for a PDF name.
    if (setup.toDiskFile && namesPdfFile(setup.destination))
        setup.output = PrintOutput::Pdf;
    else if (setup.printer.kind == PrinterKind::Laser)
        setup.output = PrintOutput::Laser;
    else
        setup.output = PrintOutput::DotMatrix;
    return setup;
}

std::string diskFileWarning(const PrintSetup& setup) { return "Warning - printing to disk file " + setup.destination; }

// Missing and unreadable files give different messages. The byte count passed to the load belongs
// to the chosen file, so name and size must be picked by the same test.
std::string loadPrinterGlyphs(const dos::Dos& dosLayer, const ProgramLocation& where, PrinterKind kind,
                              GlyphFile& glyphs) {
    const bool laser = kind == PrinterKind::Laser;
    const std::string name = laser ? LASER_GLYPH_FILE : DOT_GLYPH_FILE;
    const std::filesystem::path path = findProgramFile(dosLayer, where, name);
    if (path.empty()) return glyphFileMissingMessage(name);
    if (const dos::Error e = glyphs.load(path, laser ? LASER_GLYPH_FILE_BYTES : DOT_GLYPH_FILE_BYTES);
        e != dos::Error::None)
        return glyphFileErrorMessage(name, e);
    return "";
}

std::unique_ptr<dos::OutputChannel> openPrintDestination(dos::Dos& dosLayer, const PrintSetup& setup,
                                                         dos::Error& error) {
    std::unique_ptr<dos::OutputChannel> channel;
    error = dosLayer.openPrinter(setup.destination, channel);
    // Makes sure that a null channel always comes with an error, so the caller has something to
    // report.
    if (channel == nullptr && error == dos::Error::None) error = dos::Error::DeviceUnavailable;
    return channel;
}

}  // namespace zib
