// Putting a new graph file in place of the old one, keeping the old one as the
// backup, so that a failure while writing never damages either file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos/dos.h"

namespace zib {

// Writes base.SPL with `bytes`: the new file is written whole beside the old one
// under a temporary name (base.$$$) and flushed; only then base.BKS is deleted,
// base.SPL renamed to base.BKS and the new file renamed to base.SPL.  Returns
// the DOS error number of the first step that failed (0 when all went well).
int storeGraphFile(dos::Dos& dosLayer, const std::string& base, const std::vector<std::uint8_t>& bytes);

}  // namespace zib
