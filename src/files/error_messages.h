// The disk and printer message tables: the one message shown for a failed file
// or printer operation, keyed by the number of its DOS error.  These tables are
// the one place where a DOS error becomes its number.
#pragma once

#include <string>

#include "platform/dos/dos.h"

namespace zib {

// The program's own number, which the printer reporter passes over.
constexpr dos::Error ERR_PROGRAM_OWN = static_cast<dos::Error>(255);

// The disk table's message for an error; empty when it has none (53).
std::string diskErrorMessage(dos::Error error);
// The printer table's message; empty when it has none (255).
std::string printerErrorMessage(dos::Error error);

}  // namespace zib
