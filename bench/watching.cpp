/*
 * Keeps a record of an X display's top-level windows from the events it sends, and recognises the
 * moment something is drawn in a window of a given title. TopLevels watches each window once its
 * creation is reported, and WaitFor and Settle feed the events to Take, which updates the record
 * and tests drawings against it. An event is consumed once, so a drawing that Settle passes over
 * cannot satisfy a later WaitFor. The free functions start, end and await the programs being
 * measured.
 */
#include "watching.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/pidfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Xlib's default handler exits on an error; with this one, a request on a window that is already
// gone merely fails.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
  while (XPending(display) == 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd connection{XConnectionNumber(display), POLLIN, 0};
    // The cast cuts 2.7 ms to 2, so one more is added to sleep past the deadline. The result can
    // be ignored, since XPending is asked again.
    poll(&connection, 1, static_cast<int>(left.count()) + 1);
  }
  XNextEvent(display, &event);
  return true;
}

// The length counts 32-bit units, so 1024 reads at most 4096 bytes.
std::optional<std::string> Property(Display* display, Window window, Atom property, Atom type, long length) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, length, False, type, &actualType, &format, &count, &after,
                         &data) != Success ||
      !data)
    return std::nullopt;
  // Xlib hands a 32-bit property over as longs.
  const unsigned long itemSize = format == 32 ? sizeof(long) : static_cast<unsigned long>(format / 8);
  std::string bytes(reinterpret_cast<const char*>(data), count * itemSize);
  XFree(data);
  return bytes;
}

std::string Title(Display* display, Window window) {
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  if (std::optional<std::string> title = Property(display, window, netName, utf8, 1024)) return *title;
  std::string title;
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

extern char** environ;

// The array must end with a null pointer. The child stays unreaped until End or AwaitEnd waits for
// it.
pid_t Start(char** program) {
  pid_t child = 0;
  if (posix_spawnp(&child, program[0], nullptr, nullptr, program, environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", program[0]);
    std::exit(1);
  }
  return child;
}

void End(pid_t program) {
  kill(program, SIGTERM);
  waitpid(program, nullptr, 0);
}

// A pidfd turns readable when its process ends, which gives the wait a time limit. After a timeout
// the child is still running and still to be reaped.
std::optional<rusage> AwaitEnd(pid_t program, Clock::time_point deadline) {
  const int ended = pidfd_open(program, 0);
  if (ended < 0) return std::nullopt;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  pollfd watch{ended, POLLIN, 0};
  // A negative timeout would make poll wait forever, hence the floor of 0.
  const bool done = poll(&watch, 1, static_cast<int>(std::max<long>(left.count(), 0))) == 1;
  close(ended);
  rusage usage{};
  if (!done || wait4(program, nullptr, 0, &usage) != program) return std::nullopt;
  return usage;
}

namespace {

// Rectangles that only touch do not overlap: x 0 with width 10 against x 10 fails 10 < 10.
bool Overlap(const XRectangle& a, const XRectangle& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

TopLevels::TopLevels(Display* display)
    : display_(display),
      root_(XDefaultRootWindow(display)),
      netName_(XInternAtom(display, "_NET_WM_NAME", False)) {
  int damageErrors = 0;
  if (!XDamageQueryExtension(display, &damageEvents_, &damageErrors)) {
    std::fprintf(stderr, "the display has no DAMAGE extension\n");
    std::exit(1);
  }
  XSelectInput(display, root_, SubstructureNotifyMask);
  // Once this returns, the server has the selection, so windows created afterwards are reported.
  XSync(display, False);
}

// Windows already mapped stop counting as newly mapped until their next MapNotify.
void TopLevels::Mark() {
  for (auto& [window, watched] : windows_) watched.mappedSinceMark = false;
}

void TopLevels::Watch(Window window) {
  // Selected before the title and state are read, so a change in between is either read or arrives
  // as an event.
  XSelectInput(display_, window, StructureNotifyMask | PropertyChangeMask);
  // Every rectangle drawn is reported, with its place.
  XDamageCreate(display_, window, XDamageReportRawRectangles);
  Watched& watched = windows_[window];
  watched.title = Title(display_, window);
  XWindowAttributes attributes;
  watched.mapped = XGetWindowAttributes(display_, window, &attributes) && attributes.map_state != IsUnmapped;
  watched.mappedSinceMark = watched.mapped;
}

// True only for a drawing that matches; without one to match, it just updates the record.
bool TopLevels::Take(const XEvent& event, const Drawing* drawing) {
  if (event.type == CreateNotify && event.xcreatewindow.parent == root_) {
    Watch(event.xcreatewindow.window);
  } else if (event.type == PropertyNotify && windows_.contains(event.xproperty.window) &&
             (event.xproperty.atom == XA_WM_NAME || event.xproperty.atom == netName_)) {
    windows_[event.xproperty.window].title = Title(display_, event.xproperty.window);
  } else if (event.type == MapNotify && windows_.contains(event.xmap.window)) {
    windows_[event.xmap.window].mapped = windows_[event.xmap.window].mappedSinceMark = true;
  } else if (event.type == UnmapNotify && windows_.contains(event.xunmap.window)) {
    windows_[event.xunmap.window].mapped = false;
  } else if (event.type == DestroyNotify) {
    windows_.erase(event.xdestroywindow.window);
  } else if (event.type == damageEvents_ + XDamageNotify && drawing) {
    const auto& damage = *reinterpret_cast<const XDamageNotifyEvent*>(&event);
    const auto found = windows_.find(damage.drawable);
    return found != windows_.end() && found->second.title == drawing->title && found->second.mapped &&
           (found->second.mappedSinceMark || !drawing->newlyMapped) &&
           (!drawing->area || Overlap(damage.area, *drawing->area));
  }
  return false;
}

bool TopLevels::WaitFor(const Drawing& drawing, Clock::time_point deadline) {
  XEvent event;
  while (NextEvent(display_, event, deadline))
    if (Take(event, &drawing)) return true;
  return false;
}

// Each event restarts the quiet time: with 200 ms, an event at 150 moves the end to 350, but not
// beyond the deadline.
void TopLevels::Settle(std::chrono::milliseconds quiet, Clock::time_point deadline) {
  XEvent event;
  while (NextEvent(display_, event, std::min(Clock::now() + quiet, deadline))) Take(event, nullptr);
}

// Answers from the events taken so far, without asking the server.
Window TopLevels::Find(const std::string& title) const {
  for (const auto& [window, watched] : windows_)
    if (watched.mapped && watched.title == title) return window;
  return None;
}
