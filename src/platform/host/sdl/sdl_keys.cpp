// SDL key presses turned into the program's key codes: the character code, or
// 256 + the PC scan code for function and cursor keys.
#include <SDL.h>

#include "platform/gx/keys.h"
#include "platform/host/sdl/sdl_host.h"

namespace zib::host {

namespace {

struct ExtendedKey {
    SDL_Keycode sym;
    SDL_Keycode keypad;  // the keypad key that means the same with Num Lock off
    int plain;
    int withCtrl;  // -1: the plain code
};

// 256 + scan code, plain and with Ctrl held.
constexpr ExtendedKey EXTENDED[] = {
    {SDLK_HOME, SDLK_KP_7, gx::KEY_HOME, 256 + 119},
    {SDLK_UP, SDLK_KP_8, gx::KEY_UP, gx::KEY_CTRL_UP},
    {SDLK_PAGEUP, SDLK_KP_9, gx::KEY_PGUP, 256 + 132},
    {SDLK_LEFT, SDLK_KP_4, gx::KEY_LEFT, gx::KEY_CTRL_LEFT},
    {SDLK_RIGHT, SDLK_KP_6, gx::KEY_RIGHT, gx::KEY_CTRL_RIGHT},
    {SDLK_END, SDLK_KP_1, gx::KEY_END, 256 + 117},
    {SDLK_DOWN, SDLK_KP_2, gx::KEY_DOWN, gx::KEY_CTRL_DOWN},
    {SDLK_PAGEDOWN, SDLK_KP_3, gx::KEY_PGDN, 256 + 118},
    {SDLK_INSERT, SDLK_KP_0, gx::KEY_INSERT, -1},
    {SDLK_DELETE, SDLK_KP_PERIOD, gx::KEY_DELETE, -1},
};

}  // namespace

int keyCodeFromSdl(int sdlKey, int sdlMod) {
    const bool ctrl = (sdlMod & KMOD_CTRL) != 0;
    const bool numLock = (sdlMod & KMOD_NUM) != 0;
    switch (sdlKey) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return gx::KEY_ENTER;
        case SDLK_ESCAPE: return gx::KEY_ESCAPE;
        case SDLK_BACKSPACE: return gx::KEY_BACKSPACE;
        case SDLK_TAB: return (sdlMod & KMOD_SHIFT) != 0 ? 256 + 15 : gx::KEY_TAB;
        default: break;
    }
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F10) return gx::KEY_F1 + (sdlKey - SDLK_F1);
    for (const ExtendedKey& k : EXTENDED) {
        if (sdlKey == k.sym || (sdlKey == k.keypad && !numLock)) return ctrl && k.withCtrl >= 0 ? k.withCtrl : k.plain;
    }
    // Ctrl with a letter gives its control character, as on the PC keyboard.
    if (ctrl && sdlKey >= SDLK_a && sdlKey <= SDLK_z) return sdlKey - SDLK_a + 1;
    return -1;
}

}  // namespace zib::host
