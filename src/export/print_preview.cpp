// The print preview run: read the graph, find the glyph file, run the print job
// into page pictures and write them.
#include "export/print_preview.h"

#include <cctype>
#include <memory>

#include "export/chart_export.h"
#include "files/error_messages.h"
#include "printing/glyphs.h"
#include "printing/page_images.h"
#include "printing/pdf_pages.h"
#include "printing/png_pages.h"
#include "printing/print_job.h"
#include "printing/print_setup.h"

namespace zib {

namespace {

// Prints a graph file through the print job into PNG pages, a PDF document or both. The graph and
// the printer glyphs are loaded first, so a failure there comes before any output is created. The
// requested outputs are then added to one set of sinks, which a consumer passes to a single run of
// the job. When the job has not failed, the PDF is closed and then the PNG pages are placed. Every
// early exit returns a result whose ok is still false.
constexpr std::size_t GRAPH_NAME_LENGTH = 8;

// The cast keeps toupper defined for characters that are negative as plain char.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

PreviewResult failure(const std::filesystem::path& subject, const std::string& message) {
    PreviewResult r;
    r.subject = subject;
    r.message = message;
    return r;
}

}  // namespace

// Names match exactly, so "Laser" gives nothing.
std::optional<PrinterKind> previewPrinterKind(const std::string& name) {
    if (name == "laser") return PrinterKind::Laser;
    if (name == "9pin") return PrinterKind::NinePin;
    if (name == "24pin") return PrinterKind::TwentyFourPin;
    return std::nullopt;
}

// Accepts digits with at most one point, so "2.", ".5" and "99.0" pass, while "99.5", "." and "-1"
// do not. Empty text passes because it means no border.
bool validBorderText(const std::string& text) {
    if (text.empty()) return true;
    int digits = 0, points = 0;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    if (digits == 0 || points > 1) return false;
    return std::strtod(text.c_str(), nullptr) <= 99.0;
}

// A file named just ".pdf" is refused: its leading dot makes the whole name the stem and leaves
// the extension empty.
bool isPdfFileName(const std::filesystem::path& file) {
    return file.has_stem() && upper(file.extension().string()) == ".PDF";
}

PreviewResult runPrintPreview(const PreviewRequest& request, const dos::Dos& dosLayer, const ProgramLocation& where) {
    std::vector<std::uint8_t> bytes;
    if (const dos::Error err = dos::readHostFile(request.graph, bytes); err != dos::Error::None)
        return failure(request.graph, graphFileMessage(err));
    Blackboard board;
    std::string message;
    if (!loadExportGraph(bytes, board, message)) return failure(request.graph, message);
    // Named after its file, as a recall names a board that has no name.
    setGraphName(board, upper(request.graph.stem().string()).substr(0, GRAPH_NAME_LENGTH));
    // Tested before the glyphs are looked for and the outputs opened, so an empty graph creates no
    // directory or document.
    if (board.hasNoElements()) return failure(request.graph, "The graph holds nothing to print.");

    GlyphFile glyphs;
    // The loader returns a message, and an empty one means success.
    if (const std::string m = loadPrinterGlyphs(dosLayer, where, request.printer.kind, glyphs); !m.empty())
        return failure({}, m);

    // With both destinations empty no sink is added, and the job still runs.
    PageSinks sinks;
    std::optional<PngPageFiles> png;
    if (!request.outDir.empty()) {
        std::error_code ec;
        // A directory that already exists is no error here.
        std::filesystem::create_directories(request.outDir, ec);
        if (ec) return failure(request.outDir, pictureFileMessage(dos::errorFromErrno(ec.value())));
        png.emplace(request.outDir);
        sinks.add(*png);
    }
    // The PDF is written under a temporary name and takes its own only when whole.
    std::unique_ptr<dos::OutputChannel> pdfFile;
    // Declared after pdfFile so that it is destroyed first, since its writer holds a reference to
    // that pointer.
    std::optional<PdfPages> pdf;
    if (!request.pdfFile.empty()) {
        if (const dos::Error err = dos::createHostFile(request.pdfFile, pdfFile); err != dos::Error::None)
            return failure(request.pdfFile, pictureFileMessage(err));
        pdf.emplace([&](const std::uint8_t* data, std::size_t size) { return pdfFile->write(data, size); },
                    printTitle(board.graphName));
        sinks.add(*pdf);
    }

    PageImageConsumer consumer(sinks);
    NeverStop never;
    const JobResult job = runPrintJob(board, request.printer, doubledBorderFromText(request.border), PrintSelection{},
                                      glyphs, consumer, never);
    PreviewResult result;
    // A failure the PNG writer can name is reported against that page's file; other job failures
    // go on to the check below.
    if (job.end == JobEnd::Failed && png && !png->failedFile().empty()) {
        result.subject = png->failedFile();
        result.message = pictureFileMessage(job.error);
        return result;
    }
    // Nothing takes its name unless the whole job was written: the PDF first, then
    // the pages.
    const dos::Error pdfError = job.end == JobEnd::Failed || !pdfFile ? dos::Error::None : pdfFile->close();
    // The two errors can't compete: close is skipped for a failed job, leaving pdfError at None so
    // that job.error supplies the message.
    if (job.end == JobEnd::Failed || pdfError != dos::Error::None) {
        result.subject = request.pdfFile;
        result.message = pictureFileMessage(pdfError != dos::Error::None ? pdfError : job.error);
        return result;
    }
    if (png) {
        const dos::Error placeError = png->place();
        // Taken before the error is tested, so a failed placement still returns the list the PNG
        // writer reports.
        result.written = png->written();
        if (placeError != dos::Error::None) {
            result.subject = png->failedFile();
            result.message = pictureFileMessage(placeError);
            return result;
        }
    }
    if (pdf) result.written.push_back(request.pdfFile);
    result.ok = true;
    return result;
}

}  // namespace zib
