// The disk and printer message tables: the one message shown for a failed file
// or printer operation, keyed by its DOS error number.
#pragma once

#include <string>

namespace zib {

// The program's own number, which the printer reporter passes over.
constexpr int ERR_PROGRAM_OWN = 255;

// The disk table's message for an error number; empty when it has none (53).
std::string diskErrorMessage(int error);
// The printer table's message; empty when it has none (255).
std::string printerErrorMessage(int error);

}  // namespace zib
