// The full-view redraw measured inside the web page: the page's bench build
// exports these, and tools/bench_web.mjs calls them in Chromium.  The board is
// the one the native view benchmark draws (1,500 lines and 999 special records
// spread a little past the view), on the running program's own display.
#include <emscripten.h>

#include <cstdio>

#include "busy_view.h"
#include "screen/view.h"
#include "state/program.h"

namespace zib {
// The running page program (main_web.cpp).
Program* webProgram();
}  // namespace zib

extern "C" EMSCRIPTEN_KEEPALIVE double zib_web_bench_redraw(int times) {
    zib::Program* p = zib::webProgram();
    if (p == nullptr || times <= 0) return -1;
    zib::Program& program = *p;
    zibbench::fillBusyView(program, 1500, 999);
    const zib::Blackboard& b = program.board();
    std::printf("web redraw bench: %d lines, %d special records\n", b.lastLine + 1, b.lastSpecial + 1);
    zib::drawGrid(program);
    zib::drawBoardContents(program);
    const double start = emscripten_get_now();
    for (int i = 0; i < times; ++i) {
        zib::drawGrid(program);
        zib::drawBoardContents(program);
    }
    return (emscripten_get_now() - start) / times;
}
