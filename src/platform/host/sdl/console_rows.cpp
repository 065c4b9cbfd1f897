// Cutting console lines into text-screen rows.
#include "platform/host/sdl/console_rows.h"

namespace zib::host {

// Slices the text by position, not at word ends: 170 characters at 80 columns give rows of 80, 80
// and 10.
std::vector<std::string> consoleRows(const std::string& text, int columns) {
    // A width of at least 1 keeps the loop advancing.
    const std::size_t width = columns > 0 ? static_cast<std::size_t>(columns) : 1;
    std::vector<std::string> rows;
    for (std::size_t at = 0; at < text.size(); at += width) rows.push_back(text.substr(at, width));
    if (rows.empty()) rows.emplace_back();
    return rows;
}

}  // namespace zib::host
