// Keeping unsaved work when the program is ended from outside (SIGTERM, SIGHUP)
// or by an unexpected fault: each blackboard with unsaved changes is written as
// a graph file in the directory of drive C: at the start (where the user's graphs
// are and Load Graph looks), under a recovery name that never replaces
// a file already there, and a note is left so that the next start says once where
// the work is.
//
// Recovery names are RESCUE01.SPL to RESCUE99.SPL, then RESC0100.SPL to
// RESC9999.SPL: the first whose graph file, backup (.BKS) and temporary file
// ($$$) are all absent, compared without regard to case as DOS names are.  They
// are plain DOS graph names, so the recall command reads them back like any
// other graph.  The file is created only if no file of that name exists at that
// moment, so even a graph saved under that name by another program meanwhile is
// never replaced.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "state/program.h"

namespace zib::app {

// The note of what was kept, read and removed by the next start.  A name no DOS
// graph can have (it starts with a dot), so it is never listed as a graph.
constexpr const char* RESCUE_NOTE = ".zib-rescued";

// The n-th recovery base name (n from 1), or empty past the last.
std::string rescueName(int n);

struct RescuedFile {
    int board = 0;          // 1 or 2
    std::string graphName;  // the board's graph name, empty when it has none
    std::filesystem::path path;
};

struct RescueReport {
    std::vector<RescuedFile> kept;
    std::vector<std::string> failures;  // one line per board that could not be kept
};

// Writes every board that has unsaved changes and holds something to save (the
// same bytes the save command would write), and appends them to the note.
// Boards without changes write nothing.
RescueReport rescueUnsavedBoards(const Program& program, const std::filesystem::path& dir);

// The lines standard error shows for a rescue.
std::vector<std::string> rescueReportLines(const RescueReport& report);

// What the note says of one recovery file still there: the message, and the
// file's name in `dir` ("RESCUE01.SPL").
struct RescueNotice {
    std::string text;
    std::string file;
};

// Reads and removes the note left in `dir` by an earlier rescue: one notice for
// each recovery file that is still there (none when there was no rescue).
std::vector<RescueNotice> takeRescues(const std::filesystem::path& dir);
// The same, the messages only.
std::vector<std::string> takeRescueNotices(const std::filesystem::path& dir);

}  // namespace zib::app
