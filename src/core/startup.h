// Start-up and shut-down: the memory budget, settings, allocation, display
// set-up, the banner, the main loop, and the orderly end.
#pragma once

#include <string>

#include "state/program.h"

namespace zib {

constexpr const char* PROGRAM_NAME = "ZIB needlework chart designer";
constexpr const char* PROGRAM_VERSION = "1.2";

// The exit status when the program's own menu texts (ZIB.DAT) cannot be read.
constexpr int EXIT_NO_MENU_TEXTS = 1;

// Runs the whole program on the context; returns when the user has confirmed Exit
// or start-up could not go on.  The result is the process exit status: 0, or
// EXIT_NO_MENU_TEXTS.
int runProgram(Program& program);

}  // namespace zib
