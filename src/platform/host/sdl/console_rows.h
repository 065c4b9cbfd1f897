// How a line for the text console fills the rows of the window's text screen:
// a line longer than the screen is wide goes on in the rows below it, as on a
// text screen, so nothing at its end is lost off the right edge.
#pragma once

#include <string>
#include <vector>

namespace zib::host {

// `text` cut into rows of at most `columns` characters; an empty line is one
// empty row.
std::vector<std::string> consoleRows(const std::string& text, int columns);

}  // namespace zib::host
