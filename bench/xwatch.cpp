// Watches the X display from outside a program.
//
//   xwatch wm SECONDS           waits until a window manager runs
//   xwatch start TITLE PROGRAM [ARGUMENTS...]
//                               starts the program, prints the milliseconds
//                               from its start until its window titled TITLE
//                               was mapped and then drawn into, and ends it

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Windows may be gone by the time they are asked about.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The next event, or false once the deadline has passed.
bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
  while (XPending(display) == 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd connection{XConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left.count()) + 1);
  }
  XNextEvent(display, &event);
  return true;
}

std::string Title(Display* display, Window window) {
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    title.assign(reinterpret_cast<const char*>(data), count);
    XFree(data);
    return title;
  }
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

int WaitForWindowManager(Display* display, int seconds) {
  const Window root = XDefaultRootWindow(display);
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  XSelectInput(display, root, PropertyChangeMask);
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, root, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data);
    if (data) XFree(data);
    if (count > 0) return 0;
    XEvent event;
    do {
      if (!NextEvent(display, event, deadline)) {
        std::fprintf(stderr, "xwatch: no window manager after %d s\n", seconds);
        return 1;
      }
    } while (event.type != PropertyNotify || event.xproperty.atom != check);
  }
}

// What is known of one top-level window of the program.
struct Watched {
  bool titled = false;
  bool mapped = false;
};

int TimeStart(Display* display, const std::string& title, char** program) {
  int damageEvents = 0;
  int damageErrors = 0;
  if (!XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
    std::fprintf(stderr, "xwatch: the display has no DAMAGE extension\n");
    return 1;
  }
  const Window root = XDefaultRootWindow(display);
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const auto start = Clock::now();
  pid_t child = 0;
  if (posix_spawnp(&child, program[0], nullptr, nullptr, program, environ) != 0) {
    std::fprintf(stderr, "xwatch: cannot start %s\n", program[0]);
    return 1;
  }

  std::map<Window, Watched> windows;
  const auto watch = [&](Window window) {
    XSelectInput(display, window, StructureNotifyMask | PropertyChangeMask);
    XDamageCreate(display, window, XDamageReportNonEmpty);
    Watched& watched = windows[window];
    watched.titled = Title(display, window) == title;
    XWindowAttributes attributes;
    watched.mapped = XGetWindowAttributes(display, window, &attributes) && attributes.map_state != IsUnmapped;
  };

  const auto deadline = start + std::chrono::seconds(20);
  double milliseconds = -1;
  XEvent event;
  while (milliseconds < 0 && NextEvent(display, event, deadline)) {
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      watch(event.xcreatewindow.window);
    } else if (event.type == PropertyNotify && windows.contains(event.xproperty.window) &&
               (event.xproperty.atom == XA_WM_NAME || event.xproperty.atom == netName)) {
      windows[event.xproperty.window].titled = Title(display, event.xproperty.window) == title;
    } else if (event.type == MapNotify && windows.contains(event.xmap.window)) {
      windows[event.xmap.window].mapped = true;
    } else if (event.type == damageEvents + XDamageNotify) {
      const auto& damage = *reinterpret_cast<const XDamageNotifyEvent*>(&event);
      XDamageSubtract(display, damage.damage, None, None);
      const auto found = windows.find(damage.drawable);
      if (found != windows.end() && found->second.titled && found->second.mapped)
        milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
  }

  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  if (milliseconds < 0) {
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
