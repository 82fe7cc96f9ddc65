// The Windows build's program under Wine in the test's session, and its
// windows and controls as wincontrols.exe reads them from Windows itself.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "WineSession.h"
#include "support/QuizFacts.h"

// One control of a window, as wincontrols lists it (README.md).
struct Control {
  QString handle;
  int id = 0;
  QString kind;  // the class name: Edit, Button, Static, ...
  QString text;
  QRect outer;
  bool visible = false;
  bool enabled = false;
  bool focus = false;
};

// One top-level window with its controls.
struct Shown {
  QString handle;
  qint64 pid = 0;  // Windows' process id
  QString owner;   // 0x0 for none
  QString kind;
  QString title;
  QRect outer;
  QRect client;
  bool visible = false;
  bool enabled = false;
  bool focus = false;  // the window itself holds its thread's focus
  bool foreground = false;
  std::vector<Control> controls;

  std::vector<const Control*> Visible(const QString& kind) const;
  const Control* Focused() const;
  const Control* Texted(const QString& text) const;
};

using Listing = std::vector<Shown>;
Listing ReadListing(const QByteArray& printed);
const Shown* Titled(const Listing& listing, const QString& title);

class ProgramOnWine {
 public:
  explicit ProgramOnWine(const WineSession& session);
  Background& Process() { return process_; }

  // wincontrols' wait for a visible window of `title` in the foreground,
  // with `more` of its conditions (--text, --focus); the listing of its
  // process then, or none within the bound.
  std::optional<Listing> WaitFor(const QString& title, const QStringList& more = {},
                                 std::chrono::milliseconds limit = 30s);
  bool WaitUntilGone(const QString& title);
  // Every window of the program now.
  Listing List() const;
  // Lists again until `holds` is true of the listing, within the bound.
  template <class Condition>
  std::optional<Listing> WaitUntil(Condition holds, std::chrono::milliseconds limit = 30s) const {
    Listing listing;
    if (::WaitUntil([&] { return holds(listing = List()); }, limit)) return listing;
    return std::nullopt;
  }
  // What the wait that failed last said of the windows there were.
  const QString& Missed() const { return missed_; }

 private:
  ToolResult Controls(const QStringList& arguments, std::chrono::milliseconds limit) const;

  const WineSession& session_;
  Background process_;
  qint64 pid_ = 0;
  QString missed_;
};

// Every window of every program in the session (none after the program's end).
Listing EveryWindow(const WineSession& session);
