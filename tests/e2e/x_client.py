#!/usr/bin/env python3
# A small X client for the real-window tests, on the display that DISPLAY names:
#   x_client.py close WINDOW [--unfocus]   sends WINDOW the close message a close
#       button sends (WM_PROTOCOLS / WM_DELETE_WINDOW); with --unfocus the input
#       focus is first given to the root window, so the window has no focus.
#   x_client.py picture WINDOW              prints a digest of the window's pixels.
#   x_client.py focus WINDOW                gives WINDOW the input focus.
import hashlib
import sys

from Xlib import X, display, protocol


def main():
    what, window_id = sys.argv[1], int(sys.argv[2], 0)
    d = display.Display()
    w = d.create_resource_object("window", window_id)
    if what == "close":
        if "--unfocus" in sys.argv[3:]:
            d.set_input_focus(d.screen().root, X.RevertToPointerRoot, X.CurrentTime)
        protocols = d.intern_atom("WM_PROTOCOLS")
        delete = d.intern_atom("WM_DELETE_WINDOW")
        message = protocol.event.ClientMessage(window=w, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        w.send_event(message, event_mask=X.NoEventMask)
    elif what == "focus":
        d.set_input_focus(w, X.RevertToPointerRoot, X.CurrentTime)
    elif what == "picture":
        g = w.get_geometry()
        image = w.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF)
        print(hashlib.sha1(image.data).hexdigest())
    else:
        sys.exit("unknown request " + what)
    d.sync()


if __name__ == "__main__":
    main()
