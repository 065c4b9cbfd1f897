// Reporting a failed disk or printer operation with the message of its table.
#pragma once

#include "state/program.h"

namespace zib {

// Shows the disk table's message for a DOS error number, if it has one.
void reportDiskError(Program& program, int error);
// Shows the printer table's message for a DOS error number, if it has one.
void reportPrinterError(Program& program, int error);

}  // namespace zib
