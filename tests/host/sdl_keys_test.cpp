// The window host's translation of key presses into the program's key codes.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/gx/keys.h"
#include "platform/host/sdl/sdl_host.h"

namespace {

using zib::host::keyCodeFromSdl;

TEST(SdlKeys, SpecialKeysGiveTheirCodes) {
    struct Case {
        int sym;
        int mod;
        int code;
    };
    // A result of -1 means the key press itself yields no code. Plain letters and the space bar
    // are such keys, since characters reach the program through SDL's text events, and a code here
    // would deliver them twice. The same holds for keypad 8 with Num Lock on, while with it off
    // the key is an arrow. Ctrl with a letter gives the letter's place in the alphabet, so C is 3
    // and Z is 26, and Shift makes no difference.
    const Case cases[] = {
        {SDLK_RETURN, 0, gx::KEY_ENTER},       {SDLK_KP_ENTER, 0, gx::KEY_ENTER},
        {SDLK_ESCAPE, 0, gx::KEY_ESCAPE},      {SDLK_BACKSPACE, 0, gx::KEY_BACKSPACE},
        {SDLK_TAB, 0, gx::KEY_TAB},            {SDLK_F1, 0, 315},
        {SDLK_F10, 0, 324},                    {SDLK_HOME, 0, 327},
        {SDLK_UP, 0, 328},                     {SDLK_PAGEUP, 0, 329},
        {SDLK_LEFT, 0, 331},                   {SDLK_RIGHT, 0, 333},
        {SDLK_END, 0, 335},                    {SDLK_DOWN, 0, 336},
        {SDLK_PAGEDOWN, 0, 337},               {SDLK_INSERT, 0, 338},
        {SDLK_DELETE, 0, 339},                 {SDLK_LEFT, KMOD_LCTRL, 371},
        {SDLK_RIGHT, KMOD_RCTRL, 372},         {SDLK_UP, KMOD_LCTRL, 397},
        {SDLK_DOWN, KMOD_LCTRL, 401},          {SDLK_KP_8, 0, gx::KEY_UP},
        {SDLK_KP_8, KMOD_NUM, -1},             {SDLK_a, 0, -1},
        {SDLK_c, KMOD_LCTRL, 3},               {SDLK_SPACE, 0, -1},
        {SDLK_a, KMOD_LCTRL, 1},               {SDLK_z, KMOD_RCTRL, 26},
        {SDLK_y, KMOD_LCTRL | KMOD_LSHIFT, 25}, {SDLK_F11, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(keyCodeFromSdl(c.sym, c.mod), c.code) << SDL_GetKeyName(c.sym);
}

TEST(SdlKeys, FullScreenKeysAreF11AndAltEnter) {
    struct Case {
        int sym;
        int mod;
        bool fullScreen;
    };
    // Either Alt key counts, with either Enter key. Enter alone or with Ctrl must stay false, or
    // the program would lose its own Enter key.
    const Case cases[] = {
        {SDLK_F11, 0, true},         {SDLK_F11, KMOD_LSHIFT, true}, {SDLK_RETURN, KMOD_LALT, true},
        {SDLK_RETURN, KMOD_RALT, true}, {SDLK_KP_ENTER, KMOD_LALT, true}, {SDLK_RETURN, 0, false},
        {SDLK_RETURN, KMOD_LCTRL, false}, {SDLK_F10, 0, false},     {SDLK_a, KMOD_LALT, false},
    };
    // The modifier is printed too because SDLK_RETURN stands in four rows that differ only in it.
    for (const Case& c : cases)
        EXPECT_EQ(zib::host::isFullScreenKey(c.sym, c.mod), c.fullScreen) << SDL_GetKeyName(c.sym) << " " << c.mod;
}

}  // namespace
