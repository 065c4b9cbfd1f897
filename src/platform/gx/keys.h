// Key codes the program works with: the character code of an ordinary key, or
// 256 + the PC scan code of an extended (function or cursor) key.
#pragma once

namespace gx {

constexpr int KEY_NONE = -1;
// Ctrl with a letter gives its control character: Ctrl+A is 1, Ctrl+Z 26.
constexpr int KEY_CTRL_Y = 25;
constexpr int KEY_CTRL_Z = 26;
constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_TAB = 9;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;
constexpr int KEY_F1 = 315;  // F1..F10 are 315..324
constexpr int KEY_F10 = 324;
constexpr int KEY_HOME = 327;
constexpr int KEY_UP = 328;
constexpr int KEY_PGUP = 329;
constexpr int KEY_LEFT = 331;
constexpr int KEY_RIGHT = 333;
constexpr int KEY_END = 335;
constexpr int KEY_DOWN = 336;
constexpr int KEY_PGDN = 337;
constexpr int KEY_INSERT = 338;
constexpr int KEY_DELETE = 339;
constexpr int KEY_CTRL_LEFT = 371;
constexpr int KEY_CTRL_RIGHT = 372;
constexpr int KEY_CTRL_UP = 397;
constexpr int KEY_CTRL_DOWN = 401;

}  // namespace gx
