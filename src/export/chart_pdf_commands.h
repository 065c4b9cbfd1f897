// The chart PDF command: the active blackboard's graph as a chart to stitch from,
// on the paper and at the count the user picks, written to NAME.PDF in the data
// directory.
#pragma once

#include <string>

#include "screen/command.h"

namespace zib {

// Menu 5, item 7.  An empty board only sounds the bell.
DialogResult chartPdfCommand(CommandContext& context, int arg);

// The file the chart of a graph is written to: NAME.PDF, CHART.PDF for a graph
// without a name.
inline std::string chartPdfFileName(const std::string& graphName) {
    return (graphName.empty() ? "CHART" : graphName) + ".PDF";
}

}  // namespace zib
