// An X session for the acceptance tests: an X server with a window manager
// and a session bus, all private to one test, and the X tools that drive
// and read it.
#pragma once

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

#include "Processes.h"
#include "WindowManagers.h"

struct XWindow {
  unsigned long id = 0;
  qint64 pid = 0;
  QString title;
};

class XSession {
 public:
  // Starts the window manager of SZAMITOGEP_TEST_WM on its own Xvfb (or the
  // compositor with its Xwayland), with a session bus and a home of its
  // own. On the display named in SZAMITOGEP_TEST_DISPLAY the window manager
  // is started only if none runs there.
  XSession();
  bool Ready() const { return ready_; }
  const QString& Failure() const { return failure_; }
  const WindowManager& Manager() const { return *manager_; }
  // For the tools, and for the program (with its scale factor).
  const QProcessEnvironment& Environment() const { return environment_; }
  QProcessEnvironment ProgramEnvironment() const;
  QRect Screen() const { return screen_; }
  // The primary monitor, the whole screen where it is not split.
  QRect PrimaryMonitor() const;
  // The current desktop's work area, or the whole screen where there is none.
  QRect WorkArea() const;
  // The work area on the monitor where the middle of `place` is.
  QRect WorkAreaAround(const QRect& place) const;
  qreal Scale() const { return manager_->scale; }

  ToolResult Run(const QString& tool, const QStringList& arguments) const;

  // The windows the window manager manages, with their titles and PIDs.
  std::vector<XWindow> Windows() const;
  // The frame the window manager reports (left, top, right, bottom).
  std::optional<QMargins> FrameExtents(unsigned long window) const;
  // The outer frame of a mapped window, once the window manager framed it.
  std::optional<QRect> Frame(unsigned long window) const;
  // The window the window manager made to frame it: the root's child above it.
  std::optional<QRect> FrameWindow(unsigned long window) const;
  // The client area on the screen.
  std::optional<QRect> Client(unsigned long window) const;
  // The window's _NET_WM_STATE, such as "_NET_WM_STATE_MAXIMIZED_VERT".
  QStringList States(unsigned long window) const;
  // What its frame offers (_NET_WM_ALLOWED_ACTIONS), such as
  // "_NET_WM_ACTION_CLOSE"; none where the window manager does not say.
  std::optional<QStringList> AllowedActions(unsigned long window) const;
  unsigned long ActiveWindow() const;
  // Waits until the client of `window` has handled every event that reached
  // it before now: a client answers the window manager's ping
  // (_NET_WM_PING) in the order of its events.
  bool CaughtUp(unsigned long window) const;
  // What the window's client area shows. (A rootless Xwayland has no
  // image of its root window.)
  QImage Capture(unsigned long window) const;
  // What the screen shows where the window's client area is, or in `area`;
  // a null image where the screen cannot be read (a rootless Xwayland).
  QImage CaptureScreen(unsigned long window) const;
  QImage CaptureScreen(const QRect& area) const;

  bool Type(const QString& text) const;
  bool Key(const QString& keys) const;
  // `inClient` is in the program's own pixels, before its scale factor.
  bool Click(unsigned long window, QPoint inClient) const;
  bool Move(unsigned long window, QPoint to) const;
  bool Close(unsigned long window) const;
  // Asked through EWMH, as a frame's buttons ask.
  bool Maximise(unsigned long window, bool maximised) const;
  bool Minimise(unsigned long window) const;
  bool Activate(unsigned long window) const;
  bool ResizeClient(unsigned long window, QSize size) const;

  // Kills the X server by its PID; false where it is not this session's.
  bool KillServer();

 private:
  void PrepareHome();
  bool StartBus();
  bool StartServer();
  bool SplitIntoMonitors();
  bool StartManager();
  bool StartCompositor();
  bool TakeXwayland();
  bool StartWindowManager();
  bool WindowManagerReady() const;
  bool ManagesAWindow() const;
  bool NoKeyDown() const;
  std::optional<QStringList> Atoms(unsigned long window, const QString& property) const;
  QString Log(const QString& name) const { return home_.filePath(name + QStringLiteral(".log")); }
  bool Fail(const QString& failure);

  const WindowManager* manager_;
  QTemporaryDir home_;
  QProcessEnvironment environment_;
  std::unique_ptr<Background> bus_;
  std::unique_ptr<Background> server_;
  std::unique_ptr<Background> windowManager_;
  std::vector<std::unique_ptr<Background>> helpers_;
  qint64 xwaylandPid_ = 0;
  QRect screen_;
  bool ready_ = false;
  QString failure_;
};
