// The web page's program: the designer with the browser page as its host.  The
// page's script has mounted drive C: (kept in the browser's storage) as the
// current directory and set ZIB to the packed program files before this starts.
// This is the web build's only place that chooses a host.
#include <emscripten.h>

#include <iostream>
#include <memory>

#include "app/window_title.h"
#include "files/budget.h"
#include "core/startup.h"
#include "platform/dos/dos.h"
#include "platform/host/web/browser.h"
#include "platform/host/web/web_host.h"
#include "state/program.h"

namespace {

zib::Program* running = nullptr;

}  // namespace

namespace zib {
// The running program, for the page's measurements (the web bench build).
Program* webProgram() { return running; }
}  // namespace zib

// Whether a blackboard holds changes not yet saved: the page asks before it is
// left or reloaded.
extern "C" EMSCRIPTEN_KEEPALIVE int zib_web_unsaved() {
    if (running == nullptr) return 0;
    for (const zib::Blackboard& board : running->boards)
        if (board.changed) return 1;
    return 0;
}

int main() {
    zib::web::WebHost host;
    auto program = std::make_unique<zib::Program>(host, dos::Dos::fromEnvironment());
    program->location = {"/zib/zib", "/zib"};
    program->memoryPool = zib::measureMemoryPool();
    zib::Program* p = program.get();
    host.setTitleSource([p] { return zib::app::windowTitle(*p); });
    running = p;
    int status = 0;
    try {
        status = zib::runProgram(*program);
    } catch (const std::exception& e) {
        std::cerr << "zib: " << e.what() << '\n';
        status = 1;
    }
    running = nullptr;
    zib::web::consoleLine("The designer has ended. Reload the page to start it again.");
    return status;
}
