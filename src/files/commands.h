// The file commands of the menus: saving and recalling graphs, the graph list,
// deleting a graph, saving the settings and loading a palette.
#pragma once

#include <string>

#include "core/program.h"

namespace zib {

// Writes the active blackboard's graph to NAME.SPL, keeping the previous file as
// NAME.BKS.
void saveGraphCommand(Program& program);
// Reads NAME.<ext> ("SPL" or "BKS") into the active blackboard at a clicked square.
// The caller redraws the whole screen afterwards.
void recallGraphCommand(Program& program, const std::string& ext);
// Shows the graphs of the data directory.
void showGraphListCommand(Program& program);
// Deletes a graph's file, and its backup when the user says so.
void deleteGraphCommand(Program& program);
// Writes ZIB.PRM from the current settings.
void saveSettingsCommand(Program& program);
// Reads a palette file for the 256-colour screens.
void loadPaletteCommand(Program& program);

}  // namespace zib
