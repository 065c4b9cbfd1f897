// Keeping unsaved work when the program is ended from outside (SIGTERM, SIGHUP)
// or by an unexpected fault: each blackboard with unsaved changes is written as
// a graph file under a recovery name that never replaces a file already there,
// and a note is left beside it so that the next start says once where the work is.
//
// The first place tried is the directory of drive C: at the start (where the
// user's graphs are and Load Graph looks); when that cannot take the file
// (read-only, full, gone), the user's data directory ($XDG_DATA_HOME/zib/rescue,
// else ~/.local/share/zib/rescue), then a directory of the user's own in the
// temporary directory.
//
// Recovery names are RESCUE01.SPL to RESCUE99.SPL, then RESC0100.SPL to
// RESC9999.SPL: the first whose graph file, backup (.BKS) and temporary file
// ($$$) are all absent, compared without regard to case as DOS names are.  They
// are plain DOS graph names, so the recall command reads them back like any
// other graph.  The file is created only if no file of that name exists at that
// moment, so even a graph saved under that name by another program meanwhile is
// never replaced.
//
// The writing works only on RescueCopy values (state/rescue_copies.h), never on
// the boards, so it may run on any thread while the program is busy.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "state/program.h"
#include "state/rescue_copies.h"

namespace zib::app {

// The note of what was kept, read and removed by the next start.  A name no DOS
// graph can have (it starts with a dot), so it is never listed as a graph.
constexpr const char* RESCUE_NOTE = ".zib-rescued";

// The n-th recovery base name (n from 1), or empty past the last.
std::string rescueName(int n);

// A directory a rescue may write to.  `graphs` marks the one behind drive C:,
// whose files Load Graph lists, so the notice names only the file there.
// `shared` marks one in a directory other users may write in (the temporary
// directory): it is used, for writing and for reading a note, only when it is
// this user's own directory and no one else may write in it.
struct RescuePlace {
    std::filesystem::path dir;
    bool graphs = false;
    bool shared = false;
};

// The places in the order they are tried: `driveC`, the user's data directory,
// the temporary directory.  The environment gives the last two.
std::vector<RescuePlace> rescuePlaces(const std::filesystem::path& driveC);

struct RescuedFile {
    int board = 0;          // 1 or 2
    std::string graphName;  // the board's graph name, empty when it has none
    std::filesystem::path path;
};

struct RescueReport {
    std::vector<RescuedFile> kept;
    std::vector<std::string> failures;  // one line per board that could not be kept
};

// Writes each copy in the first place that takes it whole (a place that is not
// there yet is made, except the one behind drive C:), and appends it to that
// place's note.
RescueReport writeRescueCopies(const RescueCopyList& copies, const std::vector<RescuePlace>& places);

// Writes every board of `program` that has unsaved changes and holds something to
// save (the same bytes the save command would write) into `dir` alone.
RescueReport rescueUnsavedBoards(const Program& program, const std::filesystem::path& dir);

// The lines standard error shows for a rescue.
std::vector<std::string> rescueReportLines(const RescueReport& report);

// What the notes say of one recovery file still there: a message for the
// window, and the file's name ("RESCUE01.SPL") when it lies behind drive C:,
// where the start can offer to load it; empty elsewhere.
struct RescueNotice {
    std::string text;
    std::string file;
};

// Reads and removes the notes left in the places by an earlier rescue: one or
// two notices for each recovery file that is still there (none when there was no
// rescue), each short enough for the message row.
std::vector<RescueNotice> takeRescues(const std::vector<RescuePlace>& places);
std::vector<RescueNotice> takeRescues(const std::filesystem::path& dir);
// The same, the messages only.
std::vector<std::string> takeRescueNotices(const std::vector<RescuePlace>& places);
std::vector<std::string> takeRescueNotices(const std::filesystem::path& dir);

}  // namespace zib::app
