// The command line of an export: `zib --export GRAPH.SPL --to FILE.svg|FILE.png
// [--scale N] [--board] [--mono]` or `zib --export GRAPH.SPL --to FILE.pdf
// [--paper a4|letter] [--count N] [--margin MM] [--mono]`, run without a window.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "export/chart_export.h"

namespace zib {

constexpr int EXPORT_DONE = 0;
constexpr int EXPORT_FAILED = 1;  // the graph could not be read or the picture not written
constexpr int EXPORT_USAGE = 2;   // the command line is wrong

// True when the arguments (after the program name) ask for an export.
bool isExportCommand(const std::vector<std::string>& args);

// The request the arguments make, or nothing (with the reason) when they make none.
std::optional<ExportRequest> parseExportArguments(const std::vector<std::string>& args, std::string& error);

// Runs the export the arguments ask for; messages go to `err`.  Returns the exit status.
int runExportCommand(const std::vector<std::string>& args, std::ostream& err);

}  // namespace zib
