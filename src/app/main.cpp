// The command line and the ways of running: `zib [GRAPH.SPL]` opens the window
// (with that graph in blackboard 1), `zib --script
// FILE [--shots DIR]` runs headless from an event script, `zib --export ...`
// draws a graph to a picture file, `zib --print-preview ...` prints a graph to
// page pictures, `--help` and `--version` print and end.  A new way of running is a row of OPTIONS and the
// function it runs.  This is the only place that chooses a host, and the one that
// keeps unsaved work when the program is ended from outside or by a fault.
#include <unistd.h>

#include <csignal>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/rescue.h"
#include "app/window_title.h"
#include "files/budget.h"
#include "core/startup.h"
#include "export/export_command.h"
#include "platform/dos/dos.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/sdl/sdl_host.h"
#include "export/print_preview.h"
#include "state/program.h"
#include "state/rescue_copies.h"

namespace {

namespace fs = std::filesystem;
using zib::app::Invocation;
using zib::app::RunContext;

constexpr int EXIT_USAGE = 2;
constexpr int EXIT_FAILURE_TO_START = 1;
constexpr int EXIT_FAULT = 1;
constexpr int EXIT_PREVIEW_FAILED = 1;
// How long the watchdog lets the rescue write before ending the process anyway.
constexpr std::uint32_t RESCUE_GRACE_MS = 5000;

int runWindow(const Invocation&, const RunContext&);
int runScript(const Invocation&, const RunContext&);
int printHelp(const Invocation&, const RunContext&);
int printVersion(const Invocation&, const RunContext&);
int runExport(const Invocation&, const RunContext&);
int runPreview(const Invocation&, const RunContext&);

const zib::app::OptionRow OPTIONS[] = {
    {"--script", nullptr, "FILE", "run without a window, taking the input from the event script FILE", runScript,
     nullptr},
    {"--shots", nullptr, "DIR", "with --script: write the script's screenshots into DIR", nullptr, "--script"},
    {"--export", nullptr, "GRAPH.SPL", "draw the graph file as a picture, without a window (needs --to)", runExport,
     nullptr},
    {"--to", nullptr, "FILE", "with --export: the picture to write, FILE.svg, FILE.png or the chart FILE.pdf", nullptr,
     "--export"},
    {"--scale", nullptr, "N", "with --export: units (pixels in a PNG) a square, 4 to 100 (default 20)", nullptr,
     "--export"},
    {"--board", nullptr, nullptr, "with --export: draw the whole board, not only the design", nullptr, "--export"},
    {"--mono", nullptr, nullptr, "with --export: black on white instead of the screen colours", nullptr, "--export"},
    {"--paper", nullptr, "a4|letter", "with --export to a PDF: the paper (default: the locale's, else a4)", nullptr,
     "--export"},
    {"--count", nullptr, "N", "with --export to a PDF: squares an inch of the fabric, 6 to 40 (default 14)", nullptr,
     "--export"},
    {"--margin", nullptr, "MM", "with --export to a PDF: the paper's margin in millimetres (default 10)", nullptr,
     "--export"},
    {"--print-preview", nullptr, "GRAPH.SPL",
     "print the graph file to page pictures (needs --printer, and --out or --pdf)", runPreview,
     nullptr},
    {"--printer", nullptr, "laser|9pin|24pin", "with --print-preview: the printer whose pages are made", nullptr,
     "--print-preview"},
    {"--plotter", nullptr, nullptr, "with --print-preview: the dot-matrix printer's plotter density", nullptr,
     "--print-preview"},
    {"--wide", nullptr, nullptr, "with --print-preview: the dot-matrix printer's wide carriage", nullptr,
     "--print-preview"},
    {"--border", nullptr, "N", "with --print-preview: the border in squares, 0 to 99 (2.5 allowed)", nullptr,
     "--print-preview"},
    {"--out", nullptr, "DIR", "with --print-preview: one 1-bit PNG per page or strip into DIR", nullptr,
     "--print-preview"},
    {"--pdf", nullptr, "FILE", "with --print-preview: the pages as one PDF document at true size", nullptr,
     "--print-preview"},
    {"--help", "-h", nullptr, "print this help and end", printHelp, nullptr},
    {"--version", nullptr, nullptr, "print the version and end", printVersion, nullptr},
    {"GRAPH.SPL", nullptr, nullptr,
     "open this graph file in blackboard 1; its directory is drive C: (with the window or --script)", nullptr,
     "--script"},
};

const zib::app::EnvironmentRow ENVIRONMENT[] = {
    {"ZIB", "a directory with the program's own files (ZIB.DAT, the fonts)"},
    {"ZIB_DRIVE_A ... ZIB_DRIVE_Z", "host directories behind DOS drive letters (C: is the start directory)"},
    {"ZIB_LPT1 ... ZIB_LPT3", "where a printer port goes: a device or file path, or |command"},
    {"ZIB_COM1, ZIB_COM2", "the same for the serial ports"},
    {"ZIB_MEMORY", "the memory pool in bytes that sizes the blackboards (default 1 MiB)"},
    {"SDL_VIDEODRIVER", "the SDL video driver for the window (x11, wayland, ...)"},
};

constexpr const char* SUMMARY =
    "The needlework chart designer.  Without options it opens its window; graphs\n"
    "and settings are kept in the directory it is started in, or in the directory\n"
    "of the graph file it is given.";

// The graph named on the command line: the host directory put behind drive C:
// (empty: C: as the environment gives it) and the graph's name there.
struct StartGraph {
    fs::path directory;
    std::string name;
};

// Reads the command line's graph file into `graph`; false, the reason and the
// usage written on standard error, for a name that is not a graph file the
// designer can keep under its name (NAME.SPL, NAME a DOS name).  A file or
// directory that does not exist is no error here: the program says so in its
// window.
bool readStartGraph(const Invocation& invocation, StartGraph& graph) {
    if (!invocation.has("GRAPH.SPL")) return true;
    const auto refuse = [](const std::string& error) {
        std::cerr << "zib: " << error << '\n' << zib::app::usageText(OPTIONS);
        return false;
    };
    const fs::path path = invocation.value("GRAPH.SPL");
    const std::string fileName = path.filename().string();
    if (dos::upperCase(path.extension().string()) != ".SPL") return refuse(path.string() + " is not a graph file (NAME.SPL)");
    if (!dos::validFileName(fileName))
        return refuse(path.string() + ": a graph's name is 1 to 8 letters, digits or signs such as - and _");
    graph.name = dos::upperCase(path.stem().string());
    std::error_code ec;
    const fs::path directory = fs::absolute(path, ec).parent_path();
    if (!ec && fs::is_directory(directory, ec)) graph.directory = directory;
    return true;
}

// --- keeping unsaved work ---------------------------------------------------

// The boards' unsaved work as the last whole command left it (state/rescue_copies.h),
// and where it is kept: first the directory behind drive C: at the start (the
// start directory unless ZIB_DRIVE_C names another), where Load Graph finds the
// recovery files among the user's graphs, then the fallbacks of app/rescue.h.
// A signal keeps them from the signal-watching thread, a fault from the
// program's own thread; neither reads the live boards.  Never destroyed, so the
// signal side may read them until the process is gone.
struct Rescue {
    std::shared_ptr<zib::RescueCopies> copies = std::make_shared<zib::RescueCopies>();
    std::mutex lock;  // held while the places change and while the work is written
    std::vector<zib::app::RescuePlace> places;
    bool done = false;
};
Rescue& rescue() {
    static Rescue* const kept = new Rescue;
    return *kept;
}
fs::path startDirectory;

void setRescueDirectory(const fs::path& driveC) {
    std::vector<zib::app::RescuePlace> places = zib::app::rescuePlaces(driveC);
    const std::lock_guard<std::mutex> hold(rescue().lock);
    rescue().places = std::move(places);
}

// Writes the published copies once, whichever side comes first; the other waits
// for it to finish.  The report goes to standard error with plain writes.
void keepUnsavedWork() {
    Rescue& r = rescue();
    const std::lock_guard<std::mutex> hold(r.lock);
    if (r.done) return;
    r.done = true;
    const zib::app::RescueReport report = zib::app::writeRescueCopies(r.copies->taken(), r.places);
    for (const std::string& line : zib::app::rescueReportLines(report)) {
        const std::string text = "zib: " + line + "\n";
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
    }
}

void keepUnsavedWorkOnSignal(int) { keepUnsavedWork(); }

// An unexpected fault: keep what the last whole command left.
[[noreturn]] void onTerminate() {
    std::cerr << "zib: the program failed unexpectedly\n";
    keepUnsavedWork();
    std::abort();
}

// SIGTERM and SIGHUP keep the unsaved work at once, from the signal-watching
// thread, whatever the program is busy with.
void watchTermination(bool window) {
    zib::host::setTerminationAction(keepUnsavedWorkOnSignal, RESCUE_GRACE_MS);
    if (window)
        zib::host::installSignalHandlers();
    else
        zib::host::installTerminationHandlers();
}

// The running binary and its directory, where the program's own files are
// looked for after the current directory.
zib::ProgramLocation programLocation(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    return {exe.string(), exe.parent_path().string()};
}

// Owns the program for a run: takes the notices of an earlier rescue, and lets
// a fault keep its boards for as long as it lives.
class RunningProgram {
public:
    RunningProgram(gx::Host& host, const char* argv0, const StartGraph& graph)
        : program_(std::make_unique<zib::Program>(host, dos::Dos::fromEnvironment(graph.directory))) {
        program_->location = programLocation(argv0);
        program_->startGraph = graph.name;
        program_->memoryPool = zib::measureMemoryPool();
        if (fs::path dataDirectory = program_->dos.currentHostDirectory(); !dataDirectory.empty())
            startDirectory = std::move(dataDirectory);
        setRescueDirectory(startDirectory);
        std::vector<zib::app::RescuePlace> places;
        {
            const std::lock_guard<std::mutex> hold(rescue().lock);
            places = rescue().places;
        }
        // The recovery files behind drive C: are in its current directory of this
        // moment, where the offer to load one finds it by its DOS path.
        std::string here;
        program_->dos.currentDirectory("", here);
        if (!here.empty() && here.back() != '\\') here += '\\';
        for (const zib::app::RescueNotice& notice : zib::app::takeRescues(places)) {
            std::cerr << "zib: " << notice.text << '\n';
            program_->startNotices.push_back(
                {notice.text, here.empty() || notice.file.empty() ? std::string() : here + notice.file});
        }
        program_->rescueCopies = rescue().copies;
    }
    ~RunningProgram() {
        // The boards go: nothing of this run is kept by a later signal or fault.
        for (std::size_t b = 0; b < program_->boards.size(); ++b) rescue().copies->publish(b, nullptr);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    zib::Program& operator*() { return *program_; }
    zib::Program* operator->() { return program_.get(); }

private:
    std::unique_ptr<zib::Program> program_;
};

// --- the ways of running ------------------------------------------------------

int runWindow(const Invocation& options, const RunContext& context) {
    StartGraph graph;
    if (!readStartGraph(options, graph)) return EXIT_USAGE;
    watchTermination(true);
    std::unique_ptr<zib::host::SdlHost> host;
    try {
        host = std::make_unique<zib::host::SdlHost>();
    } catch (const zib::host::NoDisplay& e) {
        std::cerr << "zib: " << e.what() << "; zib --script FILE runs without a window\n";
        return EXIT_FAILURE_TO_START;
    } catch (const std::exception& e) {
        std::cerr << "zib: " << e.what() << '\n';
        return EXIT_FAILURE_TO_START;
    }
    RunningProgram program(*host, context.argv0, graph);
    zib::host::SdlHost* window = host.get();
    zib::Program* p = &*program;
    window->setTitleSource([p] { return zib::app::windowTitle(*p); });
    try {
        return zib::runProgram(*program);
    } catch (const zib::host::WindowClosed&) {
        // Closed while start-up was still on the text screen: nothing to keep.
        return 0;
    } catch (const zib::host::Terminated&) {
        // The signal-watching thread keeps the work and ends the process.
        zib::host::awaitEnding();
    } catch (const std::exception& e) {
        std::cerr << "zib: " << e.what() << '\n';
        keepUnsavedWork();
        return EXIT_FAULT;
    }
}

int runScript(const Invocation& options, const RunContext& context) {
    StartGraph graph;
    if (!readStartGraph(options, graph)) return EXIT_USAGE;
    const std::string scriptPath = options.value("--script");
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
        std::cerr << "zib: the script " << scriptPath << " cannot be read\n";
        return zib::host::EXIT_SCRIPT_ERROR;
    }
    std::ostringstream text;
    text << in.rdbuf();
    zib::host::EventScript script;
    const zib::host::ScriptParseResult parsed = zib::host::parseEventScript(text.str(), script);
    if (!parsed.ok) {
        std::cerr << parsed.message << '\n';
        return zib::host::EXIT_SCRIPT_ERROR;
    }
    fs::path shots;
    if (options.has("--shots")) {
        shots = options.value("--shots");
        std::error_code ec;
        fs::create_directories(shots, ec);
    }

    watchTermination(false);
    zib::host::HeadlessHost host(std::move(script), shots, std::cerr);
    int left = 0;
    {
        RunningProgram program(host, context.argv0, graph);
        try {
            // A start-up that cannot go on ends the run with its own status.
            if (const int status = zib::runProgram(*program); status != 0) return status;
        } catch (const zib::host::ScriptFinished& finished) {
            return finished.status;
        } catch (const std::exception& e) {
            std::cerr << "zib: " << e.what() << '\n';
            keepUnsavedWork();
            return EXIT_FAULT;
        }
        left = host.linesLeft();
    }
    if (left == 0) return zib::host::EXIT_SCRIPT_DONE;
    std::cerr << left << (left == 1 ? " script line was" : " script lines were") << " left\n";
    return zib::host::EXIT_SCRIPT_LEFT_OVER;
}

int printHelp(const Invocation&, const RunContext&) {
    std::cout << zib::app::helpText(SUMMARY, OPTIONS, ENVIRONMENT);
    return 0;
}

int printVersion(const Invocation&, const RunContext&) {
    std::cout << "zib (" << zib::PROGRAM_NAME << ") " << zib::PROGRAM_VERSION << '\n';
    return 0;
}

// The export reads its own arguments, so the table's options are handed back to it
// in its own order.
int runExport(const Invocation& invocation, const RunContext&) {
    std::vector<std::string> args{"--export", invocation.value("--export")};
    for (const char* name : {"--to", "--scale", "--paper", "--count", "--margin"})
        if (invocation.has(name)) args.insert(args.end(), {name, invocation.value(name)});
    for (const char* flag : {"--board", "--mono"})
        if (invocation.has(flag)) args.emplace_back(flag);
    return zib::runExportCommand(args, std::cerr);
}

// Prints the graph to page pictures: 0 when every file was written, 1 when the
// preview failed, 2 for options it cannot take.
int runPreview(const Invocation& invocation, const RunContext& context) {
    zib::PreviewRequest request;
    request.graph = invocation.value("--print-preview");
    const std::optional<zib::PrinterKind> kind = zib::previewPrinterKind(invocation.value("--printer"));
    const bool plotter = invocation.has("--plotter"), wide = invocation.has("--wide");
    if (!kind) {
        std::cerr << "zib: --printer takes laser, 9pin or 24pin\n";
        return EXIT_USAGE;
    }
    if (*kind == zib::PrinterKind::Laser && (plotter || wide)) {
        std::cerr << "zib: --plotter and --wide are for the dot-matrix printers\n";
        return EXIT_USAGE;
    }
    request.printer = {*kind, plotter, wide};
    request.border = invocation.value("--border");
    if (!zib::validBorderText(request.border)) {
        std::cerr << "zib: --border takes a number of squares from 0 to 99\n";
        return EXIT_USAGE;
    }
    if (!invocation.has("--out") && !invocation.has("--pdf")) {
        std::cerr << "zib: --print-preview needs --out DIR, --pdf FILE or both\n";
        return EXIT_USAGE;
    }
    request.outDir = invocation.value("--out");
    request.pdfFile = invocation.value("--pdf");
    if (invocation.has("--pdf") && !zib::isPdfFileName(request.pdfFile)) {
        std::cerr << "zib: --pdf takes a file name ending in .pdf\n";
        return EXIT_USAGE;
    }
    const zib::PreviewResult result =
        zib::runPrintPreview(request, dos::Dos::fromEnvironment(), programLocation(context.argv0));
    for (const fs::path& file : result.written) std::cout << file.string() << '\n';
    if (!result.ok) {
        std::cerr << "zib: " << (result.subject.empty() ? "" : result.subject.string() + ": ") << result.message << '\n';
        return EXIT_PREVIEW_FAILED;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::set_terminate(onTerminate);
    // A write past the file-size limit fails with EFBIG and is reported like a
    // full disk, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const zib::app::ParseResult parsed =
        zib::app::parseCommandLine(OPTIONS, std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok) {
        std::cerr << "zib: " << parsed.error << '\n' << zib::app::usageText(OPTIONS);
        return EXIT_USAGE;
    }
    std::error_code ec;
    startDirectory = fs::current_path(ec);
    const RunContext context{argc > 0 ? argv[0] : "zib"};
    int status = EXIT_FAILURE_TO_START;
    try {
        status = parsed.invocation.mode != nullptr ? parsed.invocation.mode->run(parsed.invocation, context)
                                                   : runWindow(parsed.invocation, context);
    } catch (const std::exception& e) {
        std::cerr << "zib: " << e.what() << '\n';
    }
    // A signal that came while the run was ending: its rescue ends the process.
    if (zib::host::terminationSignal() != 0) zib::host::awaitEnding();
    return status;
}
