// Telling a software-only OpenGL from the display and the devices, not from GL.
#include "platform/host/sdl/gl_choice.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <X11/Xlib.h>

namespace zib::host {

namespace {

// A render node the user may open: without one, Mesa can only draw in software.
bool renderNodeUsable() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) != 0) continue;
        const int fd = ::open(entry.path().c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    return false;
}

bool xServerRendersDirectly(Display* display) {
    int opcode = 0, event = 0, error = 0;
    return XQueryExtension(display, "DRI3", &opcode, &event, &error) ||
           XQueryExtension(display, "DRI2", &opcode, &event, &error);
}

}  // namespace

bool openGlWouldBeSoftware(SDL_Window* window) {
    if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft != nullptr && *soft != '\0' && std::strcmp(soft, "0") != 0)
        return true;
    if (!renderNodeUsable()) return true;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        return !xServerRendersDirectly(info.info.x11.display);
    return false;
}

}  // namespace zib::host
