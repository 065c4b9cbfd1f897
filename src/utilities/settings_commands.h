// The settings commands: data drive and path, printer type and port, view start,
// display type, capacities.
#pragma once

#include <string>

#include "screen/command.h"

namespace zib {

// Changes the data drive; when completed the whole screen is redrawn.
DialogResult dataDriveCommand(CommandContext& context, int arg);
// Changes the data drive and directory to a typed path.
DialogResult dataPathCommand(CommandContext& context, int arg);
// Chooses the printer type and, for dot-matrix printers, the carriage width.
DialogResult printerTypeCommand(CommandContext& context, int arg);
// Edits the four view start values.
DialogResult viewStartCommand(CommandContext& context, int arg);
// Chooses the printer port, or a disk file to print to.
DialogResult printerPortCommand(CommandContext& context, int arg);
// Chooses the display type and sets the display up again; then the whole screen
// is redrawn.
DialogResult displayModeCommand(CommandContext& context, int arg);
// Edits the four capacity settings for the next start.
DialogResult capacitiesCommand(CommandContext& context, int arg);

// One entry of the view-start list: the label cut or padded with blanks to 21
// characters, followed by the value in the number form.
std::string viewStartEntry(const std::string& label, int value);

// The print-to-disk file name rule: no "/", "\" or ":", at most 8 characters
// before the first dot (8 in all without one) and at most 3 after it.
bool validPrintFileName(const std::string& name);

}  // namespace zib
