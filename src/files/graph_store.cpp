// The safe replacement of a graph file and its backup.
#include "files/graph_store.h"

namespace zib {

// Stores through a temporary file and renames; each step runs only while err is ERR_OK, so the
// first failure skips the later ones.
int storeGraphFile(dos::Dos& d, const std::string& base, const std::vector<std::uint8_t>& bytes) {
    const std::string spl = base + ".SPL";
    const std::string bks = base + ".BKS";
    const std::string tmp = base + ".$$$";
    if (const int err = d.writeFileSafely(tmp, bytes); err != dos::ERR_OK) return err;
    int err = dos::ERR_OK;
    if (d.exists(bks)) err = d.removeFile(bks);
    if (err == dos::ERR_OK && d.exists(spl)) err = d.renameFile(spl, bks);
    if (err == dos::ERR_OK) err = d.renameFile(tmp, spl);
    // This removal's own result is dropped so that err keeps the earlier failure.
    if (err != dos::ERR_OK) d.removeFile(tmp);
    return err;
}

}  // namespace zib
