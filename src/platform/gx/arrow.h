// The mouse arrow as every host shows it: 'X' outline (black), 'o' fill (white),
// blank transparent; the tip, at the top left, is the hot spot.
#pragma once

#include <cstddef>
#include <string>

namespace gx {

inline constexpr const char* ARROW[] = {
    "X           ", "XX          ", "XoX         ", "XooX        ", "XoooX       ", "XooooX      ",
    "XoooooX     ", "XooooooX    ", "XoooooooX   ", "XooooooooX  ", "XoooooXXXXX ", "XooXooX     ",
    "XoX XooX    ", "XX  XooX    ", "X    XooX   ", "     XooX   ", "      XX    ",
};
inline constexpr int ARROW_HEIGHT = static_cast<int>(std::size(ARROW));
inline constexpr int ARROW_WIDTH = static_cast<int>(std::char_traits<char>::length(ARROW[0]));

}  // namespace gx
