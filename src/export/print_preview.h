// The print preview: a graph file printed to page pictures instead of a
// printer, through the same print job and rasteriser, as PNG files (one per
// laser page or dot-matrix strip) and as a PDF document.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/program_files.h"
#include "platform/dos/dos.h"
#include "printing/printer_model.h"

namespace zib {

struct PreviewRequest {
    std::filesystem::path graph;    // a graph file (NAME.SPL), host path
    PrinterSetup printer;
    std::string border;             // the border as it would be typed; empty for none
    std::filesystem::path outDir;   // PNG files go here; empty for none
    std::filesystem::path pdfFile;  // the PDF document; empty for none
};

struct PreviewResult {
    bool ok = false;
    std::filesystem::path subject;  // the file a failure concerns; empty when none
    std::string message;            // what went wrong, when not ok
    std::vector<std::filesystem::path> written;  // the files made, PNG pages first
};

// The printer a preview names: "laser", "9pin" or "24pin".
std::optional<PrinterKind> previewPrinterKind(const std::string& name);
// A border as the border field takes it: a number of squares from 0 to 99,
// whole or with a fraction ("2.5").
bool validBorderText(const std::string& text);
// A PDF document's name ends in ".pdf" (any case).
bool isPdfFileName(const std::filesystem::path& file);

// Prints the graph to pictures.  The graph is read as the export reads it (every
// element of the file, with the program's messages for a missing or damaged
// file); the printer glyph file is found as the print command finds it (the
// current directory, the program's directory, ZIB).
PreviewResult runPrintPreview(const PreviewRequest& request, const dos::Dos& dosLayer, const ProgramLocation& where);

}  // namespace zib
