// The quiz program on the test's X session: its designed windows, and the
// steps and checks the acceptance tests share.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "XSession.h"
#include "support/QuizFacts.h"

using DesignedWindow = facts::Window;
using facts::QuestionWindows;
using facts::ResultWindow;
using facts::StartWindow;

extern const QString BoxTitle;
// The window's title, as the window manager shows it.
QString Title(const DesignedWindow& designed);
// The middle of a button whose top-left is `button`.
QPoint Middle(QPoint button);

extern XSession* Session;

// Every test gets a session of its own, so that what one test does to its
// X server or window manager cannot reach another.
class OnX : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::unique_ptr<XSession> session_;
};

// A line of the test's report, printed and kept in the artifacts.
void Note(const QString& line);
std::string Text(const QRect& rect);
std::string Text(const QRectF& rect);
std::string Text(const QMargins& margins);

// The program, started fresh on the session's display.
class Program {
 public:
  explicit Program(const QStringList& settings = {});  // NAME=value added to its environment

  std::vector<XWindow> Windows() const;
  // The program's one window besides a verdict box, once it is `designed`'s.
  std::optional<unsigned long> WaitForWindow(const DesignedWindow& designed);
  std::optional<unsigned long> WaitForBox() const;
  bool WaitUntilNoBox() const;
  bool SawTwoWindows() const { return sawTwoWindows_; }
  Background& Process() { return process_; }

 private:
  static QProcessEnvironment With(const QStringList& settings);

  Background process_;
  bool sawTwoWindows_ = false;
};

bool WaitUntilActive(unsigned long window);
// The designed outer frame of a window, at the session's scale, counted
// from the primary monitor's top-left corner and moved just inside its work
// area where it would reach past it.
QRectF DesignedFrame(const DesignedWindow& designed);
// Whether every edge of `frame` is within the session's whole scale in
// pixels (1, or 2 at twice the scale) of `wanted`'s.
bool Near(const std::optional<QRect>& frame, const QRectF& wanted);
// Waits for the window's frame to stand at its designed place and size,
// checks it and notes it.
void CheckFrame(const DesignedWindow& designed, unsigned long window);

using facts::Dismiss;
// Checks the verdict box that is up: centred on the work area of the
// monitor its window is on, in front, moving at most once and not after it
// has taken the keys; returns the look of its client area and dismisses it.
std::optional<QImage> AnswerBox(Program& program, unsigned long window, Dismiss way, const QString& shotName);

// What GoToWindow does on the way besides answering; each step is optional.
struct StepsOnX {
  // In window `number` (of facts::AllWindows) once it is found, before its
  // frame is checked.
  std::function<void(size_t number, unsigned long window)> found = {};
  // Once its frame is checked.
  std::function<void(size_t number, unsigned long window)> checked = {};
  // Presses "Kész" in question window `question`; a click when not given.
  std::function<bool(int question, unsigned long window)> check = {};
  // How the box of each question is dismissed; with Enter when not given.
  std::function<Dismiss(int question)> dismiss = {};
  // Once the box is gone, with the look of its client area, before "Tovább".
  std::function<void(int question, unsigned long window, const QImage& box)> judged = {};
};

// Goes from the start window to window `number` (of facts::AllWindows),
// checking each window's frame and each box. Given `answer`, types
// answer(question) in each question window once it takes the keys; else
// leaves the entries empty.
std::optional<unsigned long> GoToWindow(Program& program, size_t number,
                                        const std::function<QString(int question)>& answer = {},
                                        const StepsOnX& steps = {});

// Waits until the window's client area looks the same in two shots in a
// row, and the screen shows it so, and returns the shot; SettledShot also
// keeps it. A pupil clicks what is shown: a window manager may drop input
// that comes in the first moments after it mapped a window (mutter 48 drops
// clicks within some 30 ms of the mapping, for any client, xmessage's too),
// so a test lets a new window be seen first.
QImage Settled(unsigned long window);
QImage SettledShot(unsigned long window, const QString& name);
QString ArtifactPath(const QString& name);
// Where the row's artifacts are kept.
QString ArtifactsFolder();
