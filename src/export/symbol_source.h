// The symbol design source (data/symbols.txt) as the build puts it into the
// program, so that exported charts draw the same designs the fonts were made from.
#pragma once

#include <cstddef>
#include <string_view>

namespace zib {

extern const unsigned char SYMBOL_DESIGN_SOURCE[];
extern const std::size_t SYMBOL_DESIGN_SOURCE_SIZE;

inline std::string_view symbolDesignSource() {
    return std::string_view(reinterpret_cast<const char*>(SYMBOL_DESIGN_SOURCE), SYMBOL_DESIGN_SOURCE_SIZE);
}

}  // namespace zib
