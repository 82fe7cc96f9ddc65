#pragma once

// Watching a program from outside it on the X display: its top-level
// windows, their titles, whether they are mapped, and when they are drawn
// into (DAMAGE).

#include <X11/Xlib.h>
#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>

using Clock = std::chrono::steady_clock;

// Windows may be gone by the time they are asked about.
int IgnoreError(Display*, XErrorEvent*);

// The next event, or false once the deadline has passed.
bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline);

// The window's property of that type, `length` 32-bit units of it at most,
// as Xlib gives its bytes; none where the window has no such property.
std::optional<std::string> Property(Display* display, Window window, Atom property, Atom type, long length);

// _NET_WM_NAME, else WM_NAME.
std::string Title(Display* display, Window window);

// Starts the program (PROGRAM [ARGUMENTS...], null-terminated); exits if
// it cannot be started.
pid_t Start(char** program);
// Ends a program started so, by its PID.
void End(pid_t program);
// Waits for a program started so to end by itself; the CPU time it used,
// or nothing once the deadline has passed (the program is then still
// running).
std::optional<rusage> AwaitEnd(pid_t program, Clock::time_point deadline);

// What is waited for: the first drawing into the mapped window titled
// `title`, within `area` (the window's own coordinates) if one is given.
struct Drawing {
  std::string title;
  // Only a window mapped since TopLevels::Mark() counts.
  bool newlyMapped = true;
  std::optional<XRectangle> area = std::nullopt;
};

class TopLevels {
 public:
  // Watches every window made on the root window from now on. Exits when
  // the display has no DAMAGE extension.
  explicit TopLevels(Display* display);

  // From now on, only windows mapped after this count as newly mapped.
  void Mark();
  // Takes events until the drawing was seen; false at the deadline.
  bool WaitFor(const Drawing& drawing, Clock::time_point deadline);
  // Takes events until none has come for `quiet`, or the deadline passed.
  void Settle(std::chrono::milliseconds quiet, Clock::time_point deadline);
  // The mapped window of that title, or None.
  Window Find(const std::string& title) const;

 private:
  struct Watched {
    std::string title;
    bool mapped = false;
    bool mappedSinceMark = false;
  };

  void Watch(Window window);
  // Keeps the windows' state up to date; true if the event is the drawing.
  bool Take(const XEvent& event, const Drawing* drawing);

  Display* display_;
  Window root_;
  Atom netName_;
  int damageEvents_ = 0;
  std::map<Window, Watched> windows_;
};
