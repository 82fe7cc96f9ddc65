// Takes a quiz program through the whole quiz on the X display, as a pupil
// would, and times every step: from a click on a button (or a key press),
// sent with XTest, until the window the step brings up has been drawn into.
// The buttons are found by their place in the window layouts; the entry
// field gets a wrong answer, which brings up a verdict box as well. The
// result window's button ends the program, whose CPU time of the whole run
// is taken when it has ended.
//
//   xsteps BOX_TITLE START.layout QUESTION.layout... RESULT.layout -- PROGRAM [ARGUMENTS...]
//
// Prints a line for each step: its kind, a tab and its milliseconds; then
// one for the CPU time of the whole run, user and system together.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "layout_facts.h"
#include "watching.h"

namespace {

using layout_facts::Control;
using layout_facts::Integer;

constexpr auto StepTimeout = std::chrono::seconds(5);
// The program has answered what it was sent once the display has been
// quiet this long.
constexpr auto Quiet = std::chrono::milliseconds(40);

class Pupil {
 public:
  Pupil(Display* display, char** program) : display_(display), windows_(display), program_(Start(program)) {}
  ~Pupil() { EndProgram(); }
  Pupil(const Pupil&) = delete;
  Pupil& operator=(const Pupil&) = delete;

  [[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "xsteps: %s\n", what.c_str());
    EndProgram();
    std::exit(1);
  }

  // Once the program has ended by itself, the CPU time it used, in
  // milliseconds.
  double AwaitEnd() {
    const std::optional<rusage> usage = ::AwaitEnd(program_, Clock::now() + StepTimeout);
    if (!usage) Fail("the program did not end");
    program_ = 0;
    return Milliseconds(usage->ru_utime) + Milliseconds(usage->ru_stime);
  }

  void AwaitStart(const std::string& title) {
    if (!windows_.WaitFor({.title = title}, Clock::now() + std::chrono::seconds(20)))
      Fail("no window \"" + title + "\" was drawn within 20 s");
    // What the program does at its first idle moment is done before a
    // pupil's first click.
    windows_.Settle(std::chrono::milliseconds(300), Clock::now() + StepTimeout);
  }

  // Moves the pointer onto the middle of a control of the window `title`.
  void PointAt(const std::string& title, const XRectangle& place) {
    const Window window = windows_.Find(title);
    if (window == None) Fail("no window \"" + title + "\" is mapped");
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(display_, window, XDefaultRootWindow(display_), place.x + place.width / 2,
                          place.y + place.height / 2, &x, &y, &child);
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XFlush(display_);
  }

  void Click() {
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
  }

  void Press(KeySym key) {
    const KeyCode code = XKeysymToKeycode(display_, key);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
  }

  void Settle() { windows_.Settle(Quiet, Clock::now() + StepTimeout); }

  // Once the program is quiet, times `act` until `drawing` is seen.
  void Time(const char* kind, const Drawing& drawing, const std::function<void()>& act) {
    Settle();
    windows_.Mark();
    const auto start = Clock::now();
    act();
    if (!windows_.WaitFor(drawing, start + StepTimeout)) Fail(std::string(kind) + ": nothing was drawn");
    std::printf("%s\t%.2f\n", kind, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }

 private:
  static double Milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
  }

  void EndProgram() {
    if (program_ != 0) End(program_);
    program_ = 0;
  }

  Display* display_;
  TopLevels windows_;
  pid_t program_;  // 0 once it has ended
};

XRectangle Place(const layout::Object& control) {
  return {static_cast<short>(Integer(control, "Left")), static_cast<short>(Integer(control, "Top")),
          static_cast<unsigned short>(Integer(control, "Width")),
          static_cast<unsigned short>(Integer(control, "Height"))};
}

std::string Caption(const layout::Object& form) { return layout_facts::Text(form, "Caption"); }

}  // namespace

int main(int argc, char** argv) {
  int split = 1;
  while (split < argc && std::strcmp(argv[split], "--") != 0) ++split;
  if (split < 5 || split + 1 >= argc) {
    std::fprintf(stderr,
                 "usage: xsteps BOX_TITLE START.layout QUESTION.layout... RESULT.layout -- PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const std::string boxTitle = argv[1];
  std::vector<layout::Object> forms;
  for (int file = 2; file < split; ++file) forms.push_back(layout_facts::Read(argv[file]));

  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xsteps: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreError);
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fprintf(stderr, "xsteps: the display has no XTEST extension\n");
    return 1;
  }

  Pupil pupil(display, argv + split + 1);
  pupil.AwaitStart(Caption(forms.front()));
  pupil.PointAt(Caption(forms.front()), Place(Control(forms.front(), "Button1")));
  pupil.Time("Kezd → question window painted", {.title = Caption(forms[1])}, [&] { pupil.Click(); });
  for (std::size_t question = 1; question + 1 < forms.size(); ++question) {
    const layout::Object& form = forms[question];
    const std::string title = Caption(form);
    pupil.PointAt(title, Place(layout_facts::ControlOfClass(form, "TEdit")));
    pupil.Click();
    pupil.Press(XK_x);
    pupil.PointAt(title, Place(Control(form, "Button1")));
    pupil.Time("Kész → verdict box painted", {.title = boxTitle}, [&] { pupil.Click(); });
    const XRectangle next = Place(Control(form, "Button2"));
    pupil.Time("verdict box closed → Tovább shown", {.title = title, .newlyMapped = false, .area = next},
               [&] { pupil.Press(XK_Return); });
    pupil.PointAt(title, next);
    const bool last = question + 2 == forms.size();
    pupil.Time(last ? "last Tovább → result window painted" : "Tovább → next question window painted",
               {.title = Caption(forms[question + 1])}, [&] { pupil.Click(); });
  }
  const layout::Object& result = forms.back();
  pupil.PointAt(Caption(result), Place(Control(result, "Button1")));
  pupil.Settle();
  pupil.Click();
  std::printf("whole quiz: CPU time, user + system\t%.2f\n", pupil.AwaitEnd());
  return 0;
}
