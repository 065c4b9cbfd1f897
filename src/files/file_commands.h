// The file commands of the menus: saving and recalling graphs, the graph list,
// deleting a graph, saving the settings and loading a palette.
#pragma once

#include "screen/command.h"

namespace zib {

// The arguments of recallGraphCommand: which file of a graph it reads.
constexpr int GRAPH_FILE = 0;   // NAME.SPL
constexpr int BACKUP_FILE = 1;  // NAME.BKS, the backup a save keeps

// Writes the active blackboard's graph to NAME.SPL, keeping the previous file as
// NAME.BKS.
DialogResult saveGraphCommand(CommandContext& context, int arg);
// Reads NAME.SPL (GRAPH_FILE) or NAME.BKS (BACKUP_FILE) into the active blackboard
// at a clicked square; the whole screen is redrawn afterwards.
DialogResult recallGraphCommand(CommandContext& context, int which);
// Reads the graph named by the program's startGraph (NAME.SPL on the current
// drive) into the active blackboard with its top-left square at the board's top
// left, as the recall would place it there, and forgets the name.  A missing or
// damaged file is reported as the recall reports it and the board stays empty.
DialogResult openGraphCommand(CommandContext& context, int arg);
// Looks in the data directory and the current directory for what saves that did
// not end left behind: offers to restore each unfinished save that holds newer
// work than its graph (Y restores it, N deletes it, Escape leaves it for the next
// time) and removes the stale ones.  Run at the start and by Load Graph.
void offerUnfinishedSaves(Program& program);
// The board a graph offered at the start goes to: the first that holds no
// elements (blackboard 1 at the start), -1 when neither is empty.
int rescuedGraphBoard(const Program& program);
// Reads the graph file that start notice `notice` offers (program.startNotices)
// into the board rescuedGraphBoard names, which becomes active, as the recall
// reads a graph.
DialogResult loadStartGraphCommand(CommandContext& context, int notice);
// Shows the graphs of the data directory.
DialogResult showGraphListCommand(CommandContext& context, int arg);
// Deletes a graph's file, and its backup when the user says so.
DialogResult deleteGraphCommand(CommandContext& context, int arg);
// Writes ZIB.PRM from the current settings.
DialogResult saveSettingsCommand(CommandContext& context, int arg);
// Reads a palette file for the 256-colour screens.
DialogResult loadPaletteCommand(CommandContext& context, int arg);

}  // namespace zib
