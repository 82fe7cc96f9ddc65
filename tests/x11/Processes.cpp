/*
 * Runs child processes through QProcess without an event loop, so each state change or piece of
 * output is picked up inside a blocking wait. A tool is started, waited for and reduced to a
 * ToolResult in one call. A Background stays alive beside its owner, which can poll it for a line
 * or an exit status, and its destructor ends whatever still runs. Failure to start or to end in
 * time comes back as a value, not as an exception.
 */
#include "Processes.h"

#include <cstdio>

namespace {

int Milliseconds(std::chrono::milliseconds limit) { return static_cast<int>(limit.count()); }

// A failed tool's complaint, once while it repeats: a tool polled while the
// display is gone would otherwise bury the test's own report.
void ReportFailure(const QByteArray& errors) {
  static QByteArray last;
  if (errors.isEmpty() || errors == last) return;
  last = errors;
  std::fwrite(errors.constData(), 1, static_cast<size_t>(errors.size()), stderr);
}

}  // namespace

// The limit is spent separately on starting and on finishing, so a call can last about twice as
// long. A tool that does not start, crashes or overruns leaves status at -1 and the output empty.
ToolResult RunTool(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment, std::chrono::milliseconds limit) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  ToolResult result;
  if (!process.waitForStarted(Milliseconds(limit))) return result;
  result.finished = process.waitForFinished(Milliseconds(limit)) && process.exitStatus() == QProcess::NormalExit;
  if (!result.finished) {
    process.kill();
    process.waitForFinished();
    return result;
  }
  result.status = process.exitCode();
  result.output = process.readAllStandardOutput();
  if (!result.Succeeded()) ReportFailure(process.readAllStandardError());
  return result;
}

Background::Background(const QString& program, const QStringList& arguments,
                       const QProcessEnvironment& environment) {
  process_.setProcessEnvironment(environment);
  Start(program, arguments);
}

Background::Background(const QString& program, const QStringList& arguments,
                       const QProcessEnvironment& environment, const QString& log, Output output) {
  process_.setProcessEnvironment(environment);
  // A pipe nobody reads would stop a chatty process once it is full.
  if (output == Output::Logged) {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(log, QIODevice::Append);
  } else {
    process_.setStandardErrorFile(log, QIODevice::Append);
  }
  Start(program, arguments);
}

// The PID is kept at once because QProcess reports 0 after the process has ended, while callers
// still match windows by it.
void Background::Start(const QString& program, const QStringList& arguments) {
  process_.start(program, arguments);
  started_ = process_.waitForStarted(30000);
  pid_ = process_.processId();
}

// Asks politely first and kills after five seconds, so that no process outlives its owner.
Background::~Background() {
  if (!Running()) return;
  process_.terminate();
  if (!process_.waitForFinished(5000)) Kill();
}

// waitForReadyRead() also lets QProcess notice an exit, which ends the wait early. A last line
// without a newline still counts; a blank one gives nullopt.
std::optional<QString> Background::FirstLine(std::chrono::milliseconds limit) {
  const bool came = started_ && WaitUntil(
                                    [&] {
                                      process_.waitForReadyRead(20);
                                      return process_.canReadLine() || !Running();
                                    },
                                    limit);
  const QString line = QString::fromUtf8(process_.readLine()).trimmed();
  if (!came || line.isEmpty()) return std::nullopt;
  return line;
}

// A timeout leaves the process running, and a crash gives nullopt as well; Ending() tells the two
// apart.
std::optional<int> Background::WaitForExit(std::chrono::milliseconds limit) {
  if (!started_ || !process_.waitForFinished(Milliseconds(limit))) return std::nullopt;
  if (process_.exitStatus() != QProcess::NormalExit) return std::nullopt;
  return process_.exitCode();
}

QString Background::Ending() const {
  if (Running()) return QStringLiteral("still running");
  return (process_.exitStatus() == QProcess::NormalExit ? QStringLiteral("status ") : QStringLiteral("signal ")) +
         QString::number(process_.exitCode());
}

// The wait makes Running() false by the time this returns.
void Background::Kill() {
  process_.kill();
  process_.waitForFinished();
}
