// Reporting a failed disk or printer operation with the message of its table.
#pragma once

#include "state/program.h"

namespace zib {

// Shows the disk table's message for a DOS error, if it has one.
void reportDiskError(Program& program, dos::Error error);
// Shows the printer table's message for a DOS error, if it has one.
void reportPrinterError(Program& program, dos::Error error);

}  // namespace zib
