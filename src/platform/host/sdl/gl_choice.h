// Whether an OpenGL renderer for the window would draw in software, told without
// loading an OpenGL driver: then the window uses SDL's own software renderer
// straight away, and no GL driver is loaded only to find that it draws on the
// processor (as Mesa's llvmpipe does under Xvfb, with a dozen threads).
#pragma once

struct SDL_Window;

namespace zib::host {

// True when the X server offers no direct rendering (no DRI2 or DRI3, as Xvfb,
// Xvnc and a remote display), when no graphics render node can be opened, or
// when LIBGL_ALWAYS_SOFTWARE asks for software.
bool openGlWouldBeSoftware(SDL_Window* window);

}  // namespace zib::host
