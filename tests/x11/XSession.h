// An X session for the acceptance tests: an X server with a window manager,
// the X tools that drive and read it, and the processes the tests start.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

// Polls `done` every 20 ms until it holds or `limit` has passed.
template <class Condition>
bool WaitUntil(Condition done, std::chrono::milliseconds limit = 10s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

struct ToolResult {
  bool finished = false;
  int status = -1;
  QByteArray output;
  bool Succeeded() const { return finished && status == 0; }
};

// Runs a tool to its end, within `limit`, and returns what it printed.
ToolResult RunTool(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment, std::chrono::milliseconds limit = 10s);

// A process that runs beside the tests; ended by its PID when it goes.
class Background {
 public:
  enum class Errors { Kept, Discarded };  // kept: read with the output
  Background(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
             Errors errors = Errors::Kept);
  ~Background();
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;

  bool Started() const { return started_; }
  qint64 Pid() const { return process_.processId(); }
  QProcess& Process() { return process_; }
  // The exit status, once the process has ended by itself within `limit`.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit = 10s);

 private:
  QProcess process_;
  bool started_ = false;
};

struct XWindow {
  unsigned long id = 0;
  qint64 pid = 0;
  QString title;
};

class XSession {
 public:
  // Starts Xvfb and openbox, or uses the display named in
  // SZAMITOGEP_TEST_DISPLAY (with openbox if it has no window manager).
  XSession();
  bool Ready() const { return ready_; }
  const QString& Failure() const { return failure_; }
  const QProcessEnvironment& Environment() const { return environment_; }
  QRect Screen() const { return screen_; }

  ToolResult Run(const QString& tool, const QStringList& arguments) const;

  // The windows the window manager manages, with their titles and PIDs.
  std::vector<XWindow> Windows() const;
  // The outer frame of a mapped window, once the window manager framed it.
  std::optional<QRect> Frame(unsigned long window) const;
  // The client area on the screen.
  std::optional<QRect> Client(unsigned long window) const;
  unsigned long ActiveWindow() const;
  QImage Capture() const;

  bool Type(const QString& text) const;
  bool Key(const QString& keys) const;
  bool Click(unsigned long window, QPoint inClient) const;
  bool Move(unsigned long window, QPoint to) const;
  bool Close(unsigned long window) const;

 private:
  bool StartServer();
  bool StartWindowManager();

  QProcessEnvironment environment_;
  std::unique_ptr<Background> server_;
  std::unique_ptr<Background> windowManager_;
  QRect screen_;
  bool ready_ = false;
  QString failure_;
};
