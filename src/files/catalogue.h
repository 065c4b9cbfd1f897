// The catalogue of graph files in the data directory and the graph chooser that
// the recall, delete and load-palette commands let the user pick a name with.
#pragma once

#include <string>
#include <vector>

#include "state/program.h"

namespace zib {

// Number of files "*.<ext>" of the current directory; 0 on any failure (which is
// reported with the disk message).
int countFiles(Program& program, const std::string& ext);
// Their names without extension, in directory order; a failure is reported and
// the names found so far are kept.
std::vector<std::string> listFiles(Program& program, const std::string& ext);

// Lets the user type a name or pick one from the list of "*.<ext>" files.  The
// name comes back without leading or trailing blanks, empty when the user
// cancelled or chose nothing; the result is DIALOG_CANCELLED (1) after a cancel,
// DIALOG_DONE (3) otherwise.
int chooseGraph(Program& program, const std::string& ext, std::string& name);

}  // namespace zib
