// The terminal's and the system's requests to a window program: Ctrl+C in the
// terminal (SIGINT) asks to close the window, as its close button does; SIGTERM
// and SIGHUP (kill, logout, shutdown) ask the program to end.  The handlers only
// note the request; the window host acts on it at the program's next input read,
// where the designs are whole.  A watchdog ends the process anyway when that read
// does not come within a second (a long computation, a stuck printer port).
#pragma once

#include <cstdint>

namespace zib::host {

// Thrown out of an input read after SIGTERM or SIGHUP.  Deliberately not a
// std::exception, so that no failure handler of the program stops it.
struct Terminated {
    int signal = 0;
};

// Installs the handlers and starts the watchdog (once per process).
void installSignalHandlers();

// True once after each SIGINT.
bool takeInterruptRequest();

// The SIGTERM or SIGHUP received, or 0.
int terminationSignal();

// Tells the watchdog that the program is ending on its own now (writing what it
// must keep), so it waits for that instead of ending the process after a second.
// The wait is bounded too: after `graceMs` more the process ends regardless.
void endingStarted(std::uint32_t graceMs);

}  // namespace zib::host
