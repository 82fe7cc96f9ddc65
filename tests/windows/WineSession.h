// A Wine session for one test (wine-session.sh): a prefix copied from the
// run's template, an Xvfb, openbox and the Hungarian keymap, all its own,
// and the tools that drive and read it.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include "x11/Processes.h"

class WineSession {
 public:
  // Starts the session on a screen of `screen`, at Windows' text scale of
  // 100 % (96 dots per inch).
  explicit WineSession(QSize screen = {1024, 768});
  // Ends it: every process of its prefix, its server and its folder.
  ~WineSession();
  WineSession(const WineSession&) = delete;
  WineSession& operator=(const WineSession&) = delete;

  bool Ready() const { return ready_; }
  const QString& Failure() const { return failure_; }
  const QProcessEnvironment& Environment() const { return environment_; }
  QRect Screen() const { return screen_; }
  // The desktop's work area as openbox tells it, the whole screen where it does not.
  QRect WorkArea() const;
  // Sets the text scale of the programs started from now on: 192 for 200 %.
  bool SetDpi(int dpi);
  qreal Scale() const { return dpi_ / 96.0; }

  ToolResult Run(const QString& tool, const QStringList& arguments, std::chrono::milliseconds limit = 60s) const;
  bool Key(const QString& keys) const;
  bool Type(const QString& text) const;
  bool Click(QPoint at) const;
  // What the screen shows in `area`.
  QImage Capture(const QRect& area) const;

 private:
  bool ReadEnvironment();
  bool Fail(const QString& failure);

  Background session_;
  QProcessEnvironment environment_;
  QRect screen_;
  int dpi_ = 96;
  bool ready_ = false;
  QString failure_;
};

// Prepares the prefix that the sessions of this run copy, unless
// WINE_SESSION_TEMPLATE names one already (CTest's fixture makes it once
// for the whole run); an empty text when it is ready, else what failed.
QString PrepareTemplate();
