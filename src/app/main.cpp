// The command line: `zib` opens the window; `zib --script FILE [--shots DIR]` runs
// headless from an event script; `zib --print-preview GRAPH.SPL ...` prints a
// graph to page pictures.  This is the only place that chooses a host.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "core/budget.h"
#include "state/program.h"
#include "core/startup.h"
#include "platform/dos/dos.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/sdl/sdl_host.h"
#include "printing/print_preview.h"

namespace {

namespace fs = std::filesystem;

constexpr int EXIT_USAGE = 2;
constexpr int EXIT_FAILURE_TO_START = 1;
constexpr int EXIT_PREVIEW_FAILED = 1;

struct Options {
    std::optional<std::string> script;
    std::optional<std::string> shots;
    // The print preview and the options that qualify it.
    std::optional<std::string> preview, printer, border, out, pdf;
    bool plotter = false, wide = false;
};

void usage() {
    std::cerr << "usage: zib [--script FILE [--shots DIR]]\n"
                 "       zib --print-preview GRAPH.SPL --printer laser|9pin|24pin [--plotter] [--wide]\n"
                 "           [--border N] [--out DIR] [--pdf FILE]\n";
}

// The options with an argument, and where each one's value goes.
std::optional<std::string>* valueOption(Options& o, const std::string& arg) {
    if (arg == "--script") return &o.script;
    if (arg == "--shots") return &o.shots;
    if (arg == "--print-preview") return &o.preview;
    if (arg == "--printer") return &o.printer;
    if (arg == "--border") return &o.border;
    if (arg == "--out") return &o.out;
    if (arg == "--pdf") return &o.pdf;
    return nullptr;
}

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (std::optional<std::string>* value = valueOption(o, arg); value != nullptr && i + 1 < argc) {
            if (value->has_value()) return false;
            *value = argv[++i];
        } else if (arg == "--plotter" || arg == "--wide") {
            (arg == "--plotter" ? o.plotter : o.wide) = true;
        } else {
            return false;
        }
    }
    if (o.shots && !o.script) return false;
    if (o.preview && o.script) return false;
    // The preview's own options go with it alone.
    const bool previewOptions = o.printer || o.border || o.out || o.pdf || o.plotter || o.wide;
    return o.preview.has_value() || !previewOptions;
}

zib::ProgramLocation programLocation(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    return {exe.string(), exe.parent_path().string()};
}

void prepare(zib::Program& program, const char* argv0) {
    program.location = programLocation(argv0);
    program.memoryPool = zib::measureMemoryPool();
}

// Prints the graph to page pictures; 0 when every file was written, 1 when the
// preview failed, 2 for options it cannot take.
int runPreview(const Options& o, const char* argv0) {
    zib::PreviewRequest request;
    request.graph = *o.preview;
    const std::optional<zib::PrinterKind> kind = zib::previewPrinterKind(o.printer.value_or(""));
    if (!kind) {
        std::cerr << "zib: --printer takes laser, 9pin or 24pin\n";
        return EXIT_USAGE;
    }
    if (*kind == zib::PrinterKind::Laser && (o.plotter || o.wide)) {
        std::cerr << "zib: --plotter and --wide are for the dot-matrix printers\n";
        return EXIT_USAGE;
    }
    request.printer = {*kind, o.plotter, o.wide};
    request.border = o.border.value_or("");
    if (!zib::validBorderText(request.border)) {
        std::cerr << "zib: --border takes a number of squares from 0 to 99\n";
        return EXIT_USAGE;
    }
    if (!o.out && !o.pdf) {
        std::cerr << "zib: --print-preview needs --out DIR, --pdf FILE or both\n";
        return EXIT_USAGE;
    }
    if (o.out) request.outDir = *o.out;
    if (o.pdf) request.pdfFile = *o.pdf;
    const zib::PreviewResult result = zib::runPrintPreview(request, dos::Dos::fromEnvironment(), programLocation(argv0));
    for (const fs::path& file : result.written) std::cout << file.string() << '\n';
    if (!result.ok) {
        std::cerr << "zib: " << result.message << '\n';
        return EXIT_PREVIEW_FAILED;
    }
    return 0;
}

int runHeadless(const Options& o, const char* argv0) {
    std::ifstream in(*o.script, std::ios::binary);
    if (!in) {
        std::cerr << "zib: the script " << *o.script << " cannot be read\n";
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
    if (o.shots) {
        shots = *o.shots;
        std::error_code ec;
        fs::create_directories(shots, ec);
    }

    zib::host::HeadlessHost host(std::move(script), shots, std::cerr);
    int left = 0;
    {
        auto program = std::make_unique<zib::Program>(host, dos::Dos::fromEnvironment());
        prepare(*program, argv0);
        try {
            zib::runProgram(*program);
        } catch (const zib::host::ScriptFinished& finished) {
            return finished.status;
        }
        left = host.linesLeft();
    }
    if (left == 0) return zib::host::EXIT_SCRIPT_DONE;
    std::cerr << left << (left == 1 ? " script line was" : " script lines were") << " left\n";
    return zib::host::EXIT_SCRIPT_LEFT_OVER;
}

int runWindow(const char* argv0) {
    std::unique_ptr<zib::host::SdlHost> host;
    try {
        host = std::make_unique<zib::host::SdlHost>();
    } catch (const std::exception& e) {
        std::cerr << "zib: " << e.what() << '\n';
        return EXIT_FAILURE_TO_START;
    }
    auto program = std::make_unique<zib::Program>(*host, dos::Dos::fromEnvironment());
    prepare(*program, argv0);
    zib::host::SdlHost* window = host.get();
    program->quitRequested = [window] { return window->quitRequested(); };
    try {
        return zib::runProgram(*program);
    } catch (const zib::host::WindowClosed&) {
        // Closed while start-up was still on the text screen: nothing to keep.
        return 0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        usage();
        return EXIT_USAGE;
    }
    try {
        if (options.preview) return runPreview(options, argv[0]);
        return options.script ? runHeadless(options, argv[0]) : runWindow(argv[0]);
    } catch (const std::exception& e) {
        std::cerr << "zib: " << e.what() << '\n';
        return EXIT_FAILURE_TO_START;
    }
}
