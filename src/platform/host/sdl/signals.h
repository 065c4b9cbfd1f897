// The terminal's and the system's requests to a program: Ctrl+C in the terminal
// (SIGINT) asks to close the window, as its close button does; SIGTERM and SIGHUP
// (kill, logout, shutdown) end the program.  The signals are blocked in every
// thread but one that waits for them, so they reach it even when the program's
// own thread cannot take a signal (a write to a disk that hangs).  That thread
// notes Ctrl+C for the window, and for SIGTERM and SIGHUP runs the termination
// action (keeping the unsaved work) at once, whatever the program's own thread is
// doing, then ends the process.
#pragma once

#include <cstdint>

namespace zib::host {

// Thrown out of an input read after SIGTERM or SIGHUP, so that the program's own
// thread stops where it is while the watching thread ends the process.
// Deliberately not a std::exception, so that no failure handler of the program
// stops it.
struct Terminated {
    int signal = 0;
};

// Runs on the watching thread when SIGTERM or SIGHUP comes; the process ends with
// status 128 + signal when it returns, or after `graceMs` if it has not by then.
// It must touch nothing that the program's own thread may be changing.
using TerminationAction = void (*)(int signal);
void setTerminationAction(TerminationAction action, std::uint32_t graceMs);

// Blocks SIGINT, SIGTERM and SIGHUP and starts the watching thread (once per
// process).  Called before any other thread is started, which inherit the block.
// Programs started later must unblock them (childSignalMask).
void installSignalHandlers();
// The same for SIGTERM and SIGHUP only, for runs without a window to ask in.
void installTerminationHandlers();

// True once after each SIGINT.
bool takeInterruptRequest();

// The SIGTERM or SIGHUP received, or 0.
int terminationSignal();

// Waits for the watching thread to end the process; for the program's own thread
// once a termination has been asked for, so that it does not end the process
// first, nor free what the termination action reads.
[[noreturn]] void awaitEnding();

}  // namespace zib::host
