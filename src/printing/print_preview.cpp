// The print preview run: read the graph, find the glyph file, run the print job
// into page pictures and write them.
#include "printing/print_preview.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "files/graph_format.h"
#include "files/graph_merge.h"
#include "model/layout.h"
#include "printing/glyphs.h"
#include "printing/page_images.h"
#include "printing/pdf_pages.h"
#include "printing/png_pages.h"
#include "printing/print_job.h"

namespace zib {

namespace {

constexpr std::size_t GRAPH_NAME_LENGTH = 8;

// toupper is defined only for unsigned char values and EOF, so each char is converted first; a
// negative char would be undefined behaviour.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Streams need not set errno, so 0 gets a general text.
std::string hostError(int err) { return err != 0 ? std::strerror(err) : "write failed"; }

// What a graph file reading came to.
std::string graphProblem(GraphStatus status, const GraphData& data) {
    // Gives the end of a sentence that loadGraph starts with the file's name.
    switch (status) {
        case GraphStatus::EarlierRelease:
            return "is for an earlier release (version " + std::to_string(data.version) + ")";
        case GraphStatus::Truncated: return "is shorter than its counts announce";
        case GraphStatus::BadCount: return "has a damaged header";
        case GraphStatus::BadRecord: return "holds a damaged record";
        case GraphStatus::Ok: break;
    }
    return {};
}

// The graph on a board of its own, named after its file as a recall names it.
bool loadGraph(const std::filesystem::path& file, Blackboard& board, std::string& message) {
    // Cleared first, so that the message cannot report an error left by an earlier call.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        message = "cannot read " + file.string() + ": " + hostError(errno);
        return false;
    }
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    GraphData data;
    const GraphStatus status = readGraphFile(bytes, data);
    if (status != GraphStatus::Ok) {
        message = file.string() + " " + graphProblem(status, data);
        return false;
    }
    // Room for every record of the file, which the merge then takes as it is.
    board.lineLimit = static_cast<std::int16_t>(std::clamp(data.lastLine + 1, 1, 32767));
    // One more than the number of records: a last index of 4 means 5 records and a limit of 6.
    // Both limits stay within 1 to 32767, so an empty graph still gets room and the cast to 16
    // bits cannot overflow. They have to be set before the board is allocated.
    board.specialLimit = static_cast<std::int16_t>(std::clamp(data.lastSpecial + 2, 1, 32767));
    allocateBoard(board);
    const ScreenLayout layout;
    mergeGraph(board, data, 0, 0, MergePreference::None, layout.sqW, layout.sqH);
    // The name is the file name without its extension, in capitals and cut to 8 characters:
    // "rosegarden.x" becomes "ROSEGARD".
    setGraphName(board, upper(file.stem().string()).substr(0, GRAPH_NAME_LENGTH));
    return true;
}

// A host file as the PDF's byte writer.
class HostFile {
public:
    // Opening empties a file that already exists.
    explicit HostFile(const std::filesystem::path& path) : out_(path, std::ios::binary | std::ios::trunc) {
        if (!out_) error_ = errno;
    }
    // The first error sticks: once a write has failed, later ones are refused without touching the
    // stream. The PDF side sees only a device error, while error() keeps the host's number for the
    // message.
    int write(const std::uint8_t* data, std::size_t size) {
        if (error_ != 0 || !out_) return dos::ERR_DEVICE_IO;
        errno = 0;
        out_.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out_) {
            // EIO stands in when errno says nothing, because 0 in `error_` means no error.
            error_ = errno != 0 ? errno : EIO;
            return dos::ERR_DEVICE_IO;
        }
        return 0;
    }
    // Buffered bytes may reach the disk only here, so a full disk can show up as late as this. The
    // file counts as written only when this returns true. An earlier error is kept, and a second
    // call does not close again.
    bool close() {
        if (out_.is_open()) out_.close();
        if (!out_ && error_ == 0) error_ = errno != 0 ? errno : EIO;
        return error_ == 0;
    }
    bool opened() const { return error_ == 0; }
    int error() const { return error_; }

private:
    std::ofstream out_;
    int error_ = 0;
};

}  // namespace

// Names must match exactly, in small letters; "Laser" gives no printer.
std::optional<PrinterKind> previewPrinterKind(const std::string& name) {
    if (name == "laser") return PrinterKind::Laser;
    if (name == "9pin") return PrinterKind::NinePin;
    if (name == "24pin") return PrinterKind::TwentyFourPin;
    return std::nullopt;
}

// The characters are checked before the value, since strtod would also take signs, exponents and
// hexadecimal. At most one point and at least one digit are needed: ".5" and "99." pass, "." and
// "1e1" do not, and "99.5" is over the limit. Empty text is allowed and later counts as no border.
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

// Nothing is created on the disk until the graph and the glyph file have been read. Each early
// return leaves `ok` unset and carries its reason in `message`; only the end of the run sets `ok`.
PreviewResult runPrintPreview(const PreviewRequest& request, const dos::Dos& dosLayer, const ProgramLocation& where) {
    PreviewResult result;
    Blackboard board;
    if (!loadGraph(request.graph, board, result.message)) return result;
    if (board.hasNoElements()) {
        result.message = request.graph.string() + " holds nothing to print";
        return result;
    }

    const bool laser = request.printer.kind == PrinterKind::Laser;
    const std::string glyphName = laser ? LASER_GLYPH_FILE : DOT_GLYPH_FILE;
    const std::filesystem::path glyphPath = findProgramFile(dosLayer, where, glyphName);
    if (glyphPath.empty()) {
        result.message = glyphFileMissingMessage(glyphName);
        return result;
    }
    GlyphFile glyphs;
    if (const int e = glyphs.load(glyphPath, laser ? LASER_GLYPH_FILE_BYTES : DOT_GLYPH_FILE_BYTES); e != 0) {
        result.message = glyphFileErrorMessage(glyphName, e);
        return result;
    }

    PageSinks sinks;
    // Declared outside the block because the sinks use it during the job and the list of written
    // files is read from it afterwards.
    std::optional<PngPageFiles> png;
    if (!request.outDir.empty()) {
        // With the error code this reports failure instead of throwing, and a directory that
        // already exists is no error.
        std::error_code ec;
        std::filesystem::create_directories(request.outDir, ec);
        if (ec) {
            result.message = "cannot make the directory " + request.outDir.string() + ": " + ec.message();
            return result;
        }
        png.emplace(request.outDir);
        sinks.add(*png);
    }
    std::optional<HostFile> pdfFile;
    // The writer given to it refers to `pdfFile`, so it is declared after it and is destroyed
    // first.
    std::optional<PdfPages> pdf;
    if (!request.pdfFile.empty()) {
        pdfFile.emplace(request.pdfFile);
        if (!pdfFile->opened()) {
            result.message = "cannot write " + request.pdfFile.string() + ": " + hostError(pdfFile->error());
            return result;
        }
        pdf.emplace([&](const std::uint8_t* data, std::size_t size) { return pdfFile->write(data, size); },
                    printTitle(board.graphName));
        sinks.add(*pdf);
    }

    PageImageConsumer consumer(sinks);
    NeverStop never;
    // The empty selection prints all strips and pages. The border text is turned into the doubled
    // border here: "1.5" gives 3 squares.
    const JobResult job = runPrintJob(board, request.printer, doubledBorderFromText(request.border), PrintSelection{},
                                      glyphs, consumer, never);
    // Taken before the outcome is judged, so a failed run still lists the page pictures that were
    // written.
    if (png) result.written = png->written();
    // Closes the PDF even when the job failed. A run without a PDF counts as written.
    const bool pdfWritten = !pdfFile || pdfFile->close();
    if (job.end == JobEnd::Failed || !pdfWritten) {
        if (png && !png->failedFile().empty())
            result.message = "cannot write " + png->failedFile().string();
        else
            result.message = "cannot write " + request.pdfFile.string() + ": " + hostError(pdfFile->error());
        return result;
    }
    // Listed only once the close has succeeded, after the page pictures.
    if (pdf) result.written.push_back(request.pdfFile);
    result.ok = true;
    return result;
}

}  // namespace zib
