// Putting a new graph file in place of the old one, keeping the old one as the
// backup, so that a failure or a kill at any moment leaves a whole NAME.SPL; and
// finding what a save that never ended left behind.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dos/dos.h"

namespace zib {

// The steps of a save, in order, each done when it is reported.
enum class SaveStep {
    NewFileWritten,  // base.$$$ holds the new graph, whole and flushed
    BackupMade,      // base.BKS is another name of the old base.SPL
    Placed,          // base.$$$ has been renamed over base.SPL
};
using SaveStepHook = std::function<void(SaveStep)>;

// Writes base.SPL with `bytes`.  The new file is written whole as base.$$$ (under
// a temporary name first, so base.$$$ is never half a file); then, when base.SPL
// exists, base.BKS becomes another name of it (a hard link, or a copy where links
// fail); then base.$$$ is renamed over base.SPL.  base.SPL is there at every
// moment.  `afterStep` hears of each step done.  Returns the error of the first
// step that failed.
dos::Error storeGraphFile(dos::Dos& dosLayer, const std::string& base, const std::vector<std::uint8_t>& bytes,
                   const SaveStepHook& afterStep = {});

// A base.$$$ left by a save that did not end: a whole graph file (any other file
// of that name is not a save's).  It is restorable when base.SPL is missing, or
// holds other bytes and is older; otherwise it is stale.
struct UnfinishedSave {
    std::string base;  // the directory as given, then the name: "C:\GRAPHS\FLOWER"
    std::string name;  // "FLOWER"
    bool restorable = false;
};

// The unfinished saves in a DOS directory ("" for the current one).
std::vector<UnfinishedSave> findUnfinishedSaves(const dos::Dos& dosLayer, const std::string& directory);

// Puts an unfinished save in place: base.SPL, when there, is kept as base.BKS as
// a save keeps it, and base.$$$ becomes base.SPL.
dos::Error restoreUnfinishedSave(dos::Dos& dosLayer, const std::string& base);

}  // namespace zib
