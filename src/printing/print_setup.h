// The print set-up every printed output starts from: the printer and the
// destination taken from the settings, the output that destination and printer
// choose (a PDF document, the laser printer's bytes or the dot-matrix printer's),
// and the printer's glyph file.
#pragma once

#include <memory>
#include <string>

#include "files/program_files.h"
#include "files/settings.h"
#include "platform/dos/dos.h"
#include "printing/glyphs.h"
#include "printing/printer_model.h"

namespace zib {

enum class PrintOutput { Pdf, Laser, DotMatrix };

struct PrintSetup {
    PrinterSetup printer;     // the kind and carriage of the settings; plotter density is asked
    std::string destination;  // the port, or the print-to-disk file
    bool toDiskFile = false;  // the destination is not the port
    PrintOutput output = PrintOutput::DotMatrix;
};

// The set-up the settings give: a disk file named NAME.PDF takes a PDF document,
// any other destination the bytes of the printer type.
PrintSetup printSetupFromSettings(const Settings& settings);

// "Warning - printing to disk file " and the file's name.
std::string diskFileWarning(const PrintSetup& setup);

// Reads the glyph file of the printer kind whole; an empty text when it is
// loaded, else the message that names the missing or unreadable file.
std::string loadPrinterGlyphs(const dos::Dos& dosLayer, const ProgramLocation& where, PrinterKind kind,
                              GlyphFile& glyphs);

// Opens the destination for the job's bytes; on failure `error` is the DOS error,
// "device unavailable" when the DOS layer gave none.
std::unique_ptr<dos::OutputChannel> openPrintDestination(dos::Dos& dosLayer, const PrintSetup& setup,
                                                         dos::Error& error);

}  // namespace zib
