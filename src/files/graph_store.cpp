// The safe replacement of a graph file and its backup, and the leftovers of a
// save that did not end.
#include "files/graph_store.h"

#include "files/graph_format.h"

namespace zib {

namespace {

// The backup step and the last rename, shared by a save and a restore.
dos::Error placeKeepingBackup(dos::Dos& d, const std::string& base, const SaveStepHook& afterStep) {
    const std::string spl = base + ".SPL";
    if (d.exists(spl)) {
        if (const dos::Error err = d.linkFile(spl, base + ".BKS"); err != dos::Error::None) return err;
    }
    if (afterStep) afterStep(SaveStep::BackupMade);
    if (const dos::Error err = d.replaceFile(base + ".$$$", spl); err != dos::Error::None) return err;
    if (afterStep) afterStep(SaveStep::Placed);
    return dos::Error::None;
}

}  // namespace

dos::Error storeGraphFile(dos::Dos& d, const std::string& base, const std::vector<std::uint8_t>& bytes,
                   const SaveStepHook& afterStep) {
    const std::string tmp = base + ".$$$";
    if (const dos::Error err = d.writeFileSafely(tmp, bytes); err != dos::Error::None) return err;
    if (afterStep) afterStep(SaveStep::NewFileWritten);
    const dos::Error err = placeKeepingBackup(d, base, afterStep);
    if (err != dos::Error::None) d.removeFile(tmp);
    return err;
}

std::vector<UnfinishedSave> findUnfinishedSaves(const dos::Dos& d, const std::string& directory) {
    std::vector<UnfinishedSave> found;
    std::string prefix = directory;
    if (!prefix.empty() && prefix.back() != '\\' && prefix.back() != ':') prefix += '\\';
    std::vector<std::string> files;
    d.findFiles(prefix + "*.$$$", files);
    for (const std::string& file : files) {
        UnfinishedSave u;
        u.name = file.substr(0, file.find('.'));
        u.base = prefix + u.name;
        const std::string spl = u.base + ".SPL";
        std::vector<std::uint8_t> bytes, graph;
        GraphData data;
        // A save writes base.$$$ whole, so a file of that name that is not a whole
        // graph is none of its leftovers, and is left alone.
        if (d.readFile(u.base + ".$$$", bytes) != dos::Error::None || readGraphFile(bytes, data) != GraphStatus::Ok)
            continue;
        if (!d.exists(spl)) {
            u.restorable = true;
        } else if (d.readFile(spl, graph) == dos::Error::None && graph != bytes) {
            std::filesystem::file_time_type left, placed;
            u.restorable = d.modificationTime(u.base + ".$$$", left) == dos::Error::None &&
                           d.modificationTime(spl, placed) == dos::Error::None && left > placed;
        }
        found.push_back(u);
    }
    return found;
}

dos::Error restoreUnfinishedSave(dos::Dos& d, const std::string& base) { return placeKeepingBackup(d, base, {}); }

}  // namespace zib
