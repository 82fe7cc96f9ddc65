// The processes the acceptance tests start: tools run to their end, and
// servers and programs that run beside the tests.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

// Polls `done` every 20 ms until it holds or `limit` has passed.
template <class Condition>
bool WaitUntil(Condition done, std::chrono::milliseconds limit = 30s) {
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
                   const QProcessEnvironment& environment, std::chrono::milliseconds limit = 30s);

// A process that runs beside the tests; ended by its PID when it goes.
class Background {
 public:
  // Without a log both channels are kept to be read. With a log, standard
  // error goes to it, and so does standard output unless it is `Read`.
  enum class Output { Read, Logged };
  Background(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment);
  Background(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
             const QString& log, Output output);
  ~Background();
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;

  bool Started() const { return started_; }
  bool Running() const { return process_.state() != QProcess::NotRunning; }
  qint64 Pid() const { return pid_; }
  QProcess& Process() { return process_; }
  // The first line of standard output, once it has come within `limit`.
  std::optional<QString> FirstLine(std::chrono::milliseconds limit = 30s);
  // The exit status, once the process has ended by itself within `limit`.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit = 30s);
  // How it ended, for a failure message: "status N" or "signal N".
  QString Ending() const;
  // Ends it at once, as a crash would.
  void Kill();

 private:
  void Start(const QString& program, const QStringList& arguments);

  QProcess process_;
  bool started_ = false;
  qint64 pid_ = 0;
};
