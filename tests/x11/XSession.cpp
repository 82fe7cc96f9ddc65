#include "XSession.h"

#include <QRegularExpression>

namespace {

int Milliseconds(std::chrono::milliseconds limit) { return static_cast<int>(limit.count()); }

// The first whole number after `label` in a tool's report.
std::optional<int> NumberAfter(const QString& report, const QString& label) {
  const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral("\\s*(-?\\d+)"));
  const QRegularExpressionMatch match = pattern.match(report);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toInt();
}

QString Hex(unsigned long window) { return QStringLiteral("0x") + QString::number(window, 16); }

}  // namespace

ToolResult RunTool(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment, std::chrono::milliseconds limit) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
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
  return result;
}

Background::Background(const QString& program, const QStringList& arguments,
                       const QProcessEnvironment& environment, Errors errors) {
  process_.setProcessEnvironment(environment);
  // A pipe nobody reads would stop a chatty server once it is full.
  if (errors == Errors::Kept)
    process_.setProcessChannelMode(QProcess::MergedChannels);
  else
    process_.setStandardErrorFile(QProcess::nullDevice());
  process_.start(program, arguments);
  started_ = process_.waitForStarted(10000);
}

Background::~Background() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(5000)) {
    process_.kill();
    process_.waitForFinished();
  }
}

std::optional<int> Background::WaitForExit(std::chrono::milliseconds limit) {
  if (!started_ || !process_.waitForFinished(Milliseconds(limit))) return std::nullopt;
  if (process_.exitStatus() != QProcess::NormalExit) return std::nullopt;
  return process_.exitCode();
}

XSession::XSession() : environment_(QProcessEnvironment::systemEnvironment()) {
  environment_.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment_.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment_.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  const QString chosen = qEnvironmentVariable("SZAMITOGEP_TEST_DISPLAY");
  if (!chosen.isEmpty())
    environment_.insert(QStringLiteral("DISPLAY"), chosen);
  else if (!StartServer())
    return;
  const QString root = QString::fromUtf8(Run(QStringLiteral("xwininfo"), {QStringLiteral("-root")}).output);
  screen_ = QRect(0, 0, NumberAfter(root, QStringLiteral("Width:")).value_or(0),
                  NumberAfter(root, QStringLiteral("Height:")).value_or(0));
  if (screen_.isEmpty()) {
    failure_ = QStringLiteral("cannot read the screen of ") + environment_.value(QStringLiteral("DISPLAY"));
    return;
  }
  if (!StartWindowManager()) return;
  // Hungarian keys, so that accented letters can be typed.
  ready_ = Run(QStringLiteral("setxkbmap"), {QStringLiteral("hu")}).Succeeded();
  if (!ready_) failure_ = QStringLiteral("setxkbmap hu failed");
}

bool XSession::StartServer() {
  server_ = std::make_unique<Background>(
      QStringLiteral("Xvfb"),
      QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")},
      environment_, Background::Errors::Discarded);
  QProcess& server = server_->Process();
  const bool numbered = server_->Started() && WaitUntil([&] {
    server.waitForReadyRead(20);
    return server.canReadLine() || server.state() == QProcess::NotRunning;
  });
  const QString number = QString::fromUtf8(server.readLine()).trimmed();
  if (!numbered || number.isEmpty()) {
    failure_ = QStringLiteral("Xvfb gave no display number");
    return false;
  }
  environment_.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + number);
  return true;
}

bool XSession::StartWindowManager() {
  const auto managed = [this] {
    return Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .output.contains("window id");
  };
  if (managed()) return true;
  // Now and then openbox hangs before it takes the screen; another one is
  // started then.
  for (int attempt = 0; attempt < 3; ++attempt) {
    windowManager_ = std::make_unique<Background>(QStringLiteral("openbox"), QStringList{}, environment_,
                                                  Background::Errors::Discarded);
    if (windowManager_->Started() && WaitUntil(managed, 5s)) return true;
  }
  failure_ = QStringLiteral("openbox did not come up");
  return false;
}

ToolResult XSession::Run(const QString& tool, const QStringList& arguments) const {
  return RunTool(tool, arguments, environment_);
}

std::vector<XWindow> XSession::Windows() const {
  // wmctrl -l -p: id, desktop, PID, machine, title
  static const QRegularExpression line(QStringLiteral("^0x([0-9a-f]+)\\s+-?\\d+\\s+(\\d+)\\s+\\S+\\s(.*)$"));
  std::vector<XWindow> windows;
  const ToolResult listed = Run(QStringLiteral("wmctrl"), {QStringLiteral("-l"), QStringLiteral("-p")});
  for (const QString& entry : QString::fromUtf8(listed.output).split('\n', Qt::SkipEmptyParts)) {
    const QRegularExpressionMatch match = line.match(entry);
    if (match.hasMatch())
      windows.push_back({match.captured(1).toULong(nullptr, 16), match.captured(2).toLongLong(), match.captured(3)});
  }
  return windows;
}

std::optional<QRect> XSession::Client(unsigned long window) const {
  const ToolResult info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Hex(window)});
  const QString report = QString::fromUtf8(info.output);
  if (!info.Succeeded() || !report.contains(QStringLiteral("IsViewable"))) return std::nullopt;
  const auto x = NumberAfter(report, QStringLiteral("Absolute upper-left X:"));
  const auto y = NumberAfter(report, QStringLiteral("Absolute upper-left Y:"));
  const auto width = NumberAfter(report, QStringLiteral("Width:"));
  const auto height = NumberAfter(report, QStringLiteral("Height:"));
  if (!x || !y || !width || !height) return std::nullopt;
  return QRect(*x, *y, *width, *height);
}

std::optional<QRect> XSession::Frame(unsigned long window) const {
  const ToolResult extents =
      Run(QStringLiteral("xprop"), {QStringLiteral("-id"), Hex(window), QStringLiteral("_NET_FRAME_EXTENTS")});
  const QString report = QString::fromUtf8(extents.output).section('=', 1);
  const QStringList sides = report.split(',', Qt::SkipEmptyParts);  // left, right, top, bottom
  const std::optional<QRect> client = Client(window);
  if (!extents.Succeeded() || sides.size() != 4 || !client) return std::nullopt;
  return client->marginsAdded(
      QMargins(sides[0].trimmed().toInt(), sides[2].trimmed().toInt(), sides[1].trimmed().toInt(),
               sides[3].trimmed().toInt()));
}

unsigned long XSession::ActiveWindow() const {
  return Run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).output.trimmed().toULong();
}

QImage XSession::Capture() const {
  const ToolResult shot =
      Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("ppm:-")});
  return QImage::fromData(shot.output).convertToFormat(QImage::Format_RGB32);
}

bool XSession::Type(const QString& text) const {
  return Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text})
      .Succeeded();
}

bool XSession::Key(const QString& keys) const {
  return Run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}).Succeeded();
}

bool XSession::Click(unsigned long window, QPoint inClient) const {
  return Run(QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window),
              QString::number(inClient.x()), QString::number(inClient.y()), QStringLiteral("click"),
              QStringLiteral("1")})
      .Succeeded();
}

bool XSession::Move(unsigned long window, QPoint to) const {
  return Run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(window),
                                         QString::number(to.x()), QString::number(to.y())})
      .Succeeded();
}

bool XSession::Close(unsigned long window) const {
  return Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), Hex(window)}).Succeeded();
}
