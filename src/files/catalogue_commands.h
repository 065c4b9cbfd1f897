// The catalogue of graph files in the data directory and the graph chooser that
// the recall, delete and load-palette commands let the user pick a name with.
#pragma once

#include <string>
#include <vector>

#include "screen/dialogs.h"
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
// cancelled or chose nothing; the result is Cancelled after a cancel,
// Done otherwise.
DialogResult chooseGraph(Program& program, const std::string& ext, std::string& name);

}  // namespace zib
