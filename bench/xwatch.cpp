// Watches the X display from outside a program.
//
//   xwatch wm SECONDS           waits until a window manager runs
//   xwatch start TITLE PROGRAM [ARGUMENTS...]
//                               starts the program, prints the milliseconds
//                               from its start until its window titled TITLE
//                               was mapped and then drawn into, and ends it

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "watching.h"

namespace {

int WaitForWindowManager(Display* display, int seconds) {
  const Window root = XDefaultRootWindow(display);
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  XSelectInput(display, root, PropertyChangeMask);
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    if (!Property(display, root, check, XA_WINDOW, 1).value_or(std::string()).empty()) return 0;
    XEvent event;
    do {
      if (!NextEvent(display, event, deadline)) {
        std::fprintf(stderr, "xwatch: no window manager after %d s\n", seconds);
        return 1;
      }
    } while (event.type != PropertyNotify || event.xproperty.atom != check);
  }
}

int TimeStart(Display* display, const std::string& title, char** program) {
  TopLevels windows(display);
  const auto start = Clock::now();
  const pid_t child = Start(program);
  const bool drawn = windows.WaitFor({.title = title}, start + std::chrono::seconds(20));
  const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  End(child);
  if (!drawn) {
    std::fprintf(stderr, "xwatch: no window \"%s\" was drawn within 20 s\n", title.c_str());
    return 1;
  }
  std::printf("%.2f\n", milliseconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (!(command == "wm" && argc == 3) && !(command == "start" && argc >= 4)) {
    std::fprintf(stderr, "usage: xwatch wm SECONDS | xwatch start TITLE PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xwatch: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreError);
  return command == "wm" ? WaitForWindowManager(display, std::atoi(argv[2])) : TimeStart(display, argv[2], argv + 3);
}
