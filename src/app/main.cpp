// The command line: `zib` opens the window; `zib --script FILE [--shots DIR]` runs
// headless from an event script.  This is the only place that chooses a host.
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

namespace {

namespace fs = std::filesystem;

constexpr int EXIT_USAGE = 2;
constexpr int EXIT_FAILURE_TO_START = 1;

struct Options {
    std::optional<std::string> script;
    std::optional<std::string> shots;
};

void usage() { std::cerr << "usage: zib [--script FILE [--shots DIR]]\n"; }

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--script" || arg == "--shots") && i + 1 < argc) {
            (arg == "--script" ? o.script : o.shots) = argv[++i];
        } else {
            return false;
        }
    }
    return !(o.shots && !o.script);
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
            // A start-up that cannot go on ends the run with its own status.
            if (const int status = zib::runProgram(*program); status != 0) return status;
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
        return options.script ? runHeadless(options, argv[0]) : runWindow(argv[0]);
    } catch (const std::exception& e) {
        std::cerr << "zib: " << e.what() << '\n';
        return EXIT_FAILURE_TO_START;
    }
}
