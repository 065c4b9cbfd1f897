// The browser calls behind browser.h: each hands its values to the page's script
// (window.zibPage, defined by zib.js); waiting is an Asyncify sleep that the
// page ends early when an event arrives.
#include "platform/host/web/browser.h"

#include <emscripten.h>

// clang-format off
EM_JS(double, zib_now, (), { return performance.now(); });
// The page gets a view of the program's own memory, not a copy, so the pixels hold only until the
// program writes there again. The length is four bytes a pixel: 320 by 200 gives 256000 bytes.
EM_JS(void, zib_show_picture, (const std::uint8_t* rgba, int w, int h), {
    window.zibPage.showPicture(HEAPU8.subarray(rgba, rgba + w * h * 4), w, h);
});
EM_JS(void, zib_set_title, (const char* title), { document.title = UTF8ToString(title); });
// Unlike the picture, the arrow is copied out with slice, so the page may keep it after the
// caller's buffer is gone.
EM_JS(void, zib_set_arrow, (const std::uint8_t* rgba, int w, int h), {
    window.zibPage.setArrow(HEAPU8.slice(rgba, rgba + w * h * 4), w, h);
});
EM_JS(void, zib_show_arrow, (int shown), { window.zibPage.showArrow(shown !== 0); });
EM_JS(void, zib_beep, (), { window.zibPage.beep(); });
EM_JS(void, zib_console_line, (const char* text), { window.zibPage.consoleLine(UTF8ToString(text)); });
EM_JS(void, zib_announce_ready, (), { window.zibPage.announceReady(); });
// Asyncify unwinds the C++ stack here and restores it when the page calls wakeUp, so to the caller
// this looks like an ordinary blocking call while the browser stays free to run its events.
EM_JS(void, zib_wait_for_event, (int ms), {
    return Asyncify.handleSleep(function(wakeUp) { window.zibPage.waitForEvent(ms, wakeUp); });
});
EM_JS(void, zib_begin_print_view, (const char* title), { window.zibPage.beginPrintView(UTF8ToString(title)); });
// The stride counts bytes per row, so the copy covers h * stride bytes whatever w is: 100 rows of
// 80 bytes make 8000.
EM_JS(void, zib_add_print_page, (const std::uint8_t* bits, int w, int h, int stride, int dpiX, int dpiY), {
    window.zibPage.addPrintPage(HEAPU8.slice(bits, bits + h * stride), w, h, stride, dpiX, dpiY);
});
EM_JS(void, zib_end_print_view, (), { window.zibPage.endPrintView(); });
// The page's array is written straight to out with no length check here, so it must not hold more
// than the w * h bytes textDots sets aside.
EM_JS(void, zib_text_dots, (const char* text, double cell, double emX, double emY, int w, int h, double left,
                            int baseline, std::uint8_t* out), {
    HEAPU8.set(window.zibPage.textDots(UTF8ToString(text), cell, emX, emY, w, h, left, baseline), out);
});
// clang-format on

namespace zib::web {

double now() { return zib_now(); }
void showPicture(const std::uint8_t* rgba, int width, int height) { zib_show_picture(rgba, width, height); }
void setTitle(const std::string& title) { zib_set_title(title.c_str()); }
void setArrow(const std::uint8_t* rgba, int width, int height) { zib_set_arrow(rgba, width, height); }
void showArrow(bool shown) { zib_show_arrow(shown ? 1 : 0); }
void beep() { zib_beep(); }
void consoleLine(const std::string& text) { zib_console_line(text.c_str()); }
void announceReady() { zib_announce_ready(); }
void waitForEvent(int ms) { zib_wait_for_event(ms); }
void beginPrintView(const std::string& title) { zib_begin_print_view(title.c_str()); }
void addPrintPage(const std::uint8_t* bits, int width, int height, int stride, int dpiX, int dpiY) {
    zib_add_print_page(bits, width, height, stride, dpiX, dpiY);
}
void endPrintView() { zib_end_print_view(); }

std::vector<std::uint8_t> textDots(const std::string& text, double cellWidth, double emX, double emY, int width,
                                   int height, double left, int baseline) {
    // Neither size may be negative, since the casts would turn it into a huge count.
    std::vector<std::uint8_t> dots(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // With a zero width or height the page is not asked, and the empty vector is returned.
    if (!dots.empty())
        zib_text_dots(text.c_str(), cellWidth, emX, emY, width, height, left, baseline, dots.data());
    return dots;
}

}  // namespace zib::web
