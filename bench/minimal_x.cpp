// The window system's floor: maps one window and draws into it on its
// first Expose, then waits to be ended.

#include <X11/Xlib.h>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const int screen = XDefaultScreen(display);
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = None;
  attributes.event_mask = ExposureMask;
  const Window window = XCreateWindow(display, XRootWindow(display, screen), 0, 0, 696, 480, 0, CopyFromParent,
                                      InputOutput, nullptr, CWBackPixmap | CWEventMask, &attributes);
  XStoreName(display, window, "Minimal Xlib");
  XMapWindow(display, window);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == Expose) {
      XFillRectangle(display, window, XDefaultGC(display, screen), 0, 0, 696, 480);
      XFlush(display);
    }
  }
}
