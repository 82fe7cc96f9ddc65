#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <sys/stat.h>
#include <xcb/xcb.h>

namespace {

// The whole numbers after `label` in a tool's report, up to the line's end.
QList<int> NumbersAfter(const QString& report, const QString& label) {
  QList<int> numbers;
  const qsizetype start = report.indexOf(label);
  if (start < 0) return numbers;
  static const QRegularExpression number(QStringLiteral("\\s*(-?\\d+)\\s*(,|$)"));
  const QString rest = report.mid(start + label.size()).section('\n', 0, 0);
  for (qsizetype at = 0; at < rest.size();) {
    const QRegularExpressionMatch match = number.match(rest, at, QRegularExpression::NormalMatch,
                                                       QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch()) break;
    numbers.push_back(match.captured(1).toInt());
    at = match.capturedEnd();
  }
  return numbers;
}

std::optional<int> NumberAfter(const QString& report, const QString& label) {
  const QList<int> numbers = NumbersAfter(report, label);
  if (numbers.isEmpty()) return std::nullopt;
  return numbers.front();
}

QString Hex(unsigned long window) { return QStringLiteral("0x") + QString::number(window, 16); }

// The last lines a process wrote to its log, for a failure message.
QString Tail(const QString& log) {
  QFile file(log);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  return lines.mid(std::max<qsizetype>(0, lines.size() - 10)).join(QStringLiteral(" | "));
}

// The program and arguments of a running process.
QStringList CommandLine(qint64 pid) {
  QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLocal8Bit(file.readAll()).split(QChar(0), Qt::SkipEmptyParts);
}

// The processes a process has started, by their PIDs.
QList<qint64> Children(qint64 pid) {
  QList<qint64> children;
  const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile file(tasks.filePath(task + QStringLiteral("/children")));
    if (!file.open(QIODevice::ReadOnly)) continue;
    for (const QString& child : QString::fromLatin1(file.readAll()).split(' ', Qt::SkipEmptyParts))
      children.push_back(child.toLongLong());
  }
  return children;
}

// The display on whose X socket the process listens: KWin of Plasma 6
// takes a display at once and starts Xwayland on it only when a client
// connects. Its lock file is no proof: KWin writes one before it tries the
// display's sockets and takes it back where another server holds them.
QString ListenedDisplay(qint64 pid) {
  QSet<QString> own;
  const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
  for (const QFileInfo& descriptor : descriptors.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
    own.insert(descriptor.symLinkTarget().section('/', -1));
  // /proc/net/unix: Num RefCount Protocol Flags Type St Inode Path
  static const QRegularExpression listening(QStringLiteral("^\\S+ \\S+ \\S+ 00010000 \\S+ \\S+ +(\\d+) @?/tmp/\\.X11-unix/X(\\d+)$"));
  QFile sockets(QStringLiteral("/proc/net/unix"));
  if (!sockets.open(QIODevice::ReadOnly)) return {};
  for (const QString& line : QString::fromLatin1(sockets.readAll()).split('\n')) {
    const QRegularExpressionMatch match = listening.match(line.trimmed());
    if (match.hasMatch() && own.contains(QStringLiteral("socket:[%1]").arg(match.captured(1))))
      return QStringLiteral(":") + match.captured(2);
  }
  return {};
}

}  // namespace

XSession::XSession() : manager_(ChosenWindowManager()) {
  if (!manager_) {
    Fail(QStringLiteral("no window manager named ") + qEnvironmentVariable("SZAMITOGEP_TEST_WM"));
    return;
  }
  if (!home_.isValid()) {
    Fail(QStringLiteral("no temporary folder"));
    return;
  }
  PrepareHome();
  const QString chosen = qEnvironmentVariable("SZAMITOGEP_TEST_DISPLAY");
  if (!chosen.isEmpty()) environment_.insert(QStringLiteral("DISPLAY"), chosen);
  if (!StartBus()) return;
  if (manager_->compositor && chosen.isEmpty()) {
    if (!StartCompositor()) return;
  } else if (chosen.isEmpty() && !(StartServer() && SplitIntoMonitors())) {
    return;
  }
  // What the bus starts on demand (KWin's shortcut service, the
  // accessibility bus) runs on the session's display.
  QStringList shared{QStringLiteral("DISPLAY")};
  if (environment_.contains(QStringLiteral("XAUTHORITY"))) shared << QStringLiteral("XAUTHORITY");
  if (!Run(QStringLiteral("dbus-update-activation-environment"), shared).Succeeded()) {
    Fail(QStringLiteral("the session bus did not take the display"));
    return;
  }
  // Hungarian keys, so that accented letters can be typed; set before the
  // window manager starts, so that it starts on the keymap it keeps.
  if (!Run(QStringLiteral("setxkbmap"), {QStringLiteral("hu")}).Succeeded()) {
    Fail(QStringLiteral("setxkbmap hu failed"));
    return;
  }
  if (!manager_->compositor && !StartWindowManager()) return;
  const QString root = QString::fromUtf8(Run(QStringLiteral("xwininfo"), {QStringLiteral("-root")}).output);
  screen_ = QRect(0, 0, NumberAfter(root, QStringLiteral("Width:")).value_or(0),
                  NumberAfter(root, QStringLiteral("Height:")).value_or(0));
  if (screen_.isEmpty()) {
    Fail(QStringLiteral("cannot read the screen of ") + environment_.value(QStringLiteral("DISPLAY")));
    return;
  }
  ready_ = true;
}

bool XSession::Fail(const QString& failure) {
  failure_ = failure;
  return false;
}

// Nothing of the machine's user reaches the session: a home, settings,
// caches and a run folder of its own, and no desktop of the caller's.
void XSession::PrepareHome() {
  environment_ = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER",
        "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "XDG_SESSION_TYPE", "DESKTOP_SESSION", "QT_QPA_PLATFORM",
        "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"})
    environment_.remove(QString::fromLatin1(name));
  environment_.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  const std::pair<const char*, const char*> folders[] = {{"HOME", "home"},
                                                         {"XDG_CONFIG_HOME", "config"},
                                                         {"XDG_CACHE_HOME", "cache"},
                                                         {"XDG_DATA_HOME", "data"},
                                                         {"XDG_RUNTIME_DIR", "run"}};
  for (const auto& [name, folder] : folders) {
    const QString path = home_.filePath(QString::fromLatin1(folder));
    QDir().mkpath(path);
    environment_.insert(QString::fromLatin1(name), path);
  }
  QFile::setPermissions(home_.filePath(QStringLiteral("run")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (!manager_->kwinrc.isEmpty()) {
    QFile kwinrc(home_.filePath(QStringLiteral("config/kwinrc")));
    if (kwinrc.open(QIODevice::WriteOnly)) kwinrc.write(manager_->kwinrc.toUtf8());
  }
}

bool XSession::StartBus() {
  bus_ = std::make_unique<Background>(
      QStringLiteral("dbus-daemon"),
      QStringList{QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")},
      environment_, Log(QStringLiteral("bus")), Background::Output::Read);
  const std::optional<QString> address = bus_->FirstLine();
  if (!address) return Fail(QStringLiteral("dbus-daemon gave no address: ") + Tail(Log(QStringLiteral("bus"))));
  environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), *address);
  return true;
}

bool XSession::StartServer() {
  // Without -noreset the server resets whenever its last client goes, such
  // as a tool that has read the screen, and refuses a window manager that
  // connects meanwhile: that was openbox's start that failed now and then.
  const QSize size = manager_->screen;
  server_ = std::make_unique<Background>(
      QStringLiteral("Xvfb"),
      QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-noreset")},
      environment_, Log(QStringLiteral("xvfb")), Background::Output::Read);
  const std::optional<QString> number = server_->FirstLine();
  if (!number) return Fail(QStringLiteral("Xvfb gave no display number: ") + Tail(Log(QStringLiteral("xvfb"))));
  environment_.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + *number);
  return true;
}

// Each monitor of the row as RandR 1.5 tells it, the screen's own output
// going to the first; a name that starts with * is the primary's.
bool XSession::SplitIntoMonitors() {
  for (size_t number = 0; number < manager_->monitors.size(); ++number) {
    const Monitor& monitor = manager_->monitors[number];
    const QRect& place = monitor.place;
    // At 96 dots per inch.
    const QString geometry = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                 .arg(place.width())
                                 .arg(place.width() * 254 / 960)
                                 .arg(place.height())
                                 .arg(place.height() * 254 / 960)
                                 .arg(place.x())
                                 .arg(place.y());
    const QString name = (monitor.primary ? QStringLiteral("*") : QString()) + QStringLiteral("monitor%1").arg(number);
    const ToolResult split = Run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), name, geometry,
                                                            number == 0 ? QStringLiteral("screen") : QStringLiteral("none")});
    if (!split.Succeeded()) return Fail(QStringLiteral("xrandr could not make monitor ") + geometry);
  }
  return true;
}

QRect XSession::PrimaryMonitor() const {
  for (const Monitor& monitor : manager_->monitors)
    if (monitor.primary) return monitor.place;
  return screen_;
}

QRect XSession::WorkAreaAround(const QRect& place) const {
  for (const Monitor& monitor : manager_->monitors)
    if (monitor.place.contains(place.center())) return WorkArea().intersected(monitor.place);
  return WorkArea();
}

QProcessEnvironment XSession::ProgramEnvironment() const {
  QProcessEnvironment program = environment_;
  if (Scale() != 1) program.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(Scale()));
  return program;
}

bool XSession::WindowManagerReady() const {
  const auto check = [this](const QStringList& window) {
    const ToolResult read = Run(QStringLiteral("xprop"), window + QStringList{QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    const qsizetype at = read.output.indexOf("window id # ");
    return read.Succeeded() && at >= 0 ? QString::fromLatin1(read.output.mid(at + 12)).trimmed() : QString();
  };
  // The root names the manager's check window, which names itself.
  const QString window = check({QStringLiteral("-root")});
  return !window.isEmpty() && check({QStringLiteral("-id"), window}) == window;
}

// A window manager names its check window early in its start; it has taken
// the screen once it manages a window shown after that, and its keys once
// Alt+F4 closes that window (KWin binds them a while later under load).
// A window shown while openbox is still starting is never managed: its map
// request is dropped. So a probe that is not managed soon gives way to a
// new one. Keys typed through XTEST do not reach a Wayland compositor's
// bindings.
bool XSession::ManagesAWindow() const {
  const QString title = QStringLiteral("ready?");
  return WaitUntil(
      [&] {
        Background probe(QStringLiteral("xmessage"), {QStringLiteral("-title"), title, title}, environment_);
        unsigned long shown = 0;
        const bool managed = WaitUntil(
            [&] {
              for (const XWindow& window : Windows())
                if (window.title == title) shown = window.id;
              return shown != 0;
            },
            5s);
        if (!managed || manager_->compositor) return managed;
        // It may close only after the wait for it; a closed probe is done.
        const auto closed = [&](int milliseconds) { return probe.Process().waitForFinished(milliseconds); };
        return WaitUntil(
                   [&] {
                     return closed(0) ||
                            (ActiveWindow() == shown && Key(QStringLiteral("alt+F4")) && closed(300));
                   },
                   30s) &&
               NoKeyDown();
      },
      60s);
}

// Once the probe is closed, no key is down: on a loaded machine F4 was seen
// to stay down after it, repeating into whatever window had the focus, and
// a window manager that keeps new windows from stealing the focus takes that
// for the user typing there (mutter then kept the verdict box from the keys).
bool XSession::NoKeyDown() const {
  return Run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("Alt_L"), QStringLiteral("F4")}).Succeeded() &&
         WaitUntil([&] {
           const ToolResult keys =
               Run(QStringLiteral("xinput"), {QStringLiteral("query-state"), QStringLiteral("Virtual core XTEST keyboard")});
           return keys.Succeeded() && keys.output.contains("key[") && !keys.output.contains("=down");
         });
}

// Starts the row's helpers and then its window manager or compositor, with
// the row's settings.
bool XSession::StartManager() {
  QProcessEnvironment environment = environment_;
  for (const QString& setting : manager_->environment)
    environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
  for (const QString& helper : manager_->helpers)
    helpers_.push_back(std::make_unique<Background>(helper, QStringList{}, environment,
                                                    Log(QFileInfo(helper).fileName()), Background::Output::Logged));
  QString program = manager_->program;
  if (manager_->copied) {
    program = home_.filePath(QFileInfo(program).fileName());
    const QString installed = QStandardPaths::findExecutable(manager_->program);
    if (installed.isEmpty() || !QFile::copy(installed, program))
      return Fail(QStringLiteral("cannot copy ") + manager_->program + QStringLiteral(" into the session's home"));
  }
  windowManager_ = std::make_unique<Background>(program, manager_->arguments, environment, Log(manager_->name),
                                                Background::Output::Logged);
  return true;
}

bool XSession::StartWindowManager() {
  if (WindowManagerReady()) return true;
  if (!StartManager()) return false;
  if (windowManager_->Started() && WaitUntil([&] { return WindowManagerReady() || !windowManager_->Running(); }, 60s) &&
      windowManager_->Running() && ManagesAWindow())
    return true;
  return Fail(manager_->name + QStringLiteral(" did not come up (") + windowManager_->Ending() +
              QStringLiteral("): ") + Tail(Log(manager_->name)));
}

// Takes the display, and the authority file where there is one (KWin makes
// none), from the compositor's Xwayland once it runs.
bool XSession::TakeXwayland() {
  for (qint64 child : Children(windowManager_->Pid())) {
    const QStringList xwayland = CommandLine(child);
    if (!xwayland.value(0).endsWith(QStringLiteral("Xwayland"))) continue;
    const qsizetype display = xwayland.indexOf(QRegularExpression(QStringLiteral("^:\\d+$")));
    const qsizetype authority = xwayland.indexOf(QStringLiteral("-auth"));
    if (display < 0 || authority + 1 >= xwayland.size()) return false;
    xwaylandPid_ = child;
    environment_.insert(QStringLiteral("DISPLAY"), xwayland[display]);
    if (authority >= 0) environment_.insert(QStringLiteral("XAUTHORITY"), xwayland[authority + 1]);
    return true;
  }
  return false;
}

bool XSession::StartCompositor() {
  // Xvfb makes the folder of X sockets where it is missing; KWin does not,
  // and then gives no display (as in a fresh /tmp before any Xvfb row).
  const char* sockets = "/tmp/.X11-unix";
  if (::mkdir(sockets, 01777) == 0)
    ::chmod(sockets, 01777);  // past the umask, as Xvfb leaves it
  else if (errno != EEXIST)
    return Fail(QStringLiteral("cannot make ") + QString::fromLatin1(sockets));
  if (!StartManager()) return false;
  const auto named = [&] {
    if (TakeXwayland()) return true;
    const QString display = ListenedDisplay(windowManager_->Pid());
    if (!display.isEmpty()) environment_.insert(QStringLiteral("DISPLAY"), display);
    return !display.isEmpty() || !windowManager_->Running();
  };
  if (!windowManager_->Started() || !WaitUntil(named, 60s) || !windowManager_->Running())
    return Fail(manager_->name + QStringLiteral(" gave no X display (") + windowManager_->Ending() +
                QStringLiteral("): ") + Tail(Log(manager_->name)));
  // The first look at the display starts an Xwayland not started yet.
  const auto ready = [&] {
    const bool managing = WindowManagerReady();
    return (TakeXwayland() && managing) || !windowManager_->Running();
  };
  if (WaitUntil(ready, 60s) && windowManager_->Running() && ManagesAWindow()) return true;
  return Fail(manager_->name + QStringLiteral(" did not manage its Xwayland (") + windowManager_->Ending() +
              QStringLiteral("): ") + Tail(Log(manager_->name)));
}

bool XSession::KillServer() {
  if (server_) {
    server_->Kill();
    return true;
  }
  if (xwaylandPid_ == 0) return false;
  ::kill(static_cast<pid_t>(xwaylandPid_), SIGKILL);
  return true;
}

ToolResult XSession::Run(const QString& tool, const QStringList& arguments) const {
  return RunTool(tool, arguments, environment_);
}

QRect XSession::WorkArea() const {
  const QString report = QString::fromUtf8(
      Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA"),
                                    QStringLiteral("_NET_CURRENT_DESKTOP")})
          .output);
  const QList<int> areas = NumbersAfter(report, QStringLiteral("_NET_WORKAREA(CARDINAL) ="));
  const qsizetype desktop = NumberAfter(report, QStringLiteral("_NET_CURRENT_DESKTOP(CARDINAL) =")).value_or(0);
  if (areas.size() < 4 * (desktop + 1)) return screen_;
  const qsizetype at = 4 * desktop;
  return QRect(areas[at], areas[at + 1], areas[at + 2], areas[at + 3]);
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

std::optional<QMargins> XSession::FrameExtents(unsigned long window) const {
  const ToolResult read =
      Run(QStringLiteral("xprop"), {QStringLiteral("-id"), Hex(window), QStringLiteral("_NET_FRAME_EXTENTS")});
  const QList<int> sides =  // left, right, top, bottom
      NumbersAfter(QString::fromUtf8(read.output), QStringLiteral("_NET_FRAME_EXTENTS(CARDINAL) ="));
  if (!read.Succeeded() || sides.size() != 4) return std::nullopt;
  return QMargins(sides[0], sides[2], sides[1], sides[3]);
}

std::optional<QRect> XSession::Frame(unsigned long window) const {
  const std::optional<QMargins> extents = FrameExtents(window);
  const std::optional<QRect> client = Client(window);
  if (!extents || !client) return std::nullopt;
  return client->marginsAdded(*extents);
}

std::optional<QRect> XSession::FrameWindow(unsigned long window) const {
  for (unsigned long below = window;;) {
    const QString tree =
        QString::fromUtf8(Run(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), Hex(below)}).output);
    static const QRegularExpression ids(QStringLiteral("Root window id: (0x[0-9a-f]+).*\\n.*Parent window id: (0x[0-9a-f]+)"));
    const QRegularExpressionMatch match = ids.match(tree);
    if (!match.hasMatch()) return std::nullopt;
    if (match.captured(1) == match.captured(2)) return Client(below);
    below = match.captured(2).toULong(nullptr, 16);
  }
}

// The atoms of a list property; none where the window has no such property.
std::optional<QStringList> XSession::Atoms(unsigned long window, const QString& property) const {
  const QString report = QString::fromUtf8(Run(QStringLiteral("xprop"), {QStringLiteral("-id"), Hex(window), property}).output);
  if (!report.contains('=')) return std::nullopt;
  QStringList atoms = report.section('=', 1).split(',', Qt::SkipEmptyParts);
  for (QString& atom : atoms) atom = atom.trimmed();
  return atoms;
}

QStringList XSession::States(unsigned long window) const {
  return Atoms(window, QStringLiteral("_NET_WM_STATE")).value_or(QStringList());
}

std::optional<QStringList> XSession::AllowedActions(unsigned long window) const {
  return Atoms(window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
}

unsigned long XSession::ActiveWindow() const {
  return Run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).output.trimmed().toULong();
}

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// The server's time now, read off a property change on a window of our own.
std::optional<xcb_timestamp_t> ServerTime(xcb_connection_t* x, xcb_window_t root) {
  const xcb_window_t own = xcb_generate_id(x);
  const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(x, XCB_COPY_FROM_PARENT, own, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
  xcb_change_property(x, XCB_PROP_MODE_APPEND, own, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
  xcb_flush(x);
  while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
    const bool changed = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
    const xcb_timestamp_t time = reinterpret_cast<const xcb_property_notify_event_t*>(event)->time;
    std::free(event);
    if (changed) {
      xcb_destroy_window(x, own);
      return time;
    }
  }
  return std::nullopt;
}

}  // namespace

bool XSession::CaughtUp(unsigned long window) const {
  const QByteArray display = environment_.value(QStringLiteral("DISPLAY")).toLocal8Bit();
  // The session's authority file, where its X server has one (a compositor's
  // Xwayland), is read from the environment as the connection is made.
  if (environment_.contains(QStringLiteral("XAUTHORITY")))
    qputenv("XAUTHORITY", environment_.value(QStringLiteral("XAUTHORITY")).toLocal8Bit());
  else
    qunsetenv("XAUTHORITY");
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(display.constData(), nullptr),
                                                                         &xcb_disconnect);
  xcb_connection_t* x = connection.get();
  if (xcb_connection_has_error(x)) return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const xcb_atom_t protocols = Atom(x, "WM_PROTOCOLS");
  const xcb_atom_t ping = Atom(x, "_NET_WM_PING");
  const std::optional<xcb_timestamp_t> now = ServerTime(x, root);
  if (!now) return false;
  // The answer goes to the root, to whoever listens there.
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window);
  message.type = protocols;
  message.data.data32[0] = ping;
  message.data.data32[1] = *now;
  message.data.data32[2] = static_cast<uint32_t>(window);
  xcb_send_event(x, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  xcb_flush(x);
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < deadline && !xcb_connection_has_error(x)) {
    pollfd readable{xcb_get_file_descriptor(x), POLLIN, 0};
    ::poll(&readable, 1, 100);
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event);
      const bool answered = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && answer->type == protocols &&
                            answer->data.data32[0] == ping && answer->data.data32[1] == *now &&
                            answer->data.data32[2] == message.window;
      std::free(event);
      if (answered) return true;
    }
  }
  return false;
}

QImage XSession::Capture(unsigned long window) const {
  const ToolResult shot =
      Run(QStringLiteral("import"), {QStringLiteral("-window"), Hex(window), QStringLiteral("ppm:-")});
  return QImage::fromData(shot.output).convertToFormat(QImage::Format_RGB32);
}

QImage XSession::CaptureScreen(unsigned long window) const {
  const std::optional<QRect> client = Client(window);
  return client ? CaptureScreen(*client) : QImage();
}

QImage XSession::CaptureScreen(const QRect& area) const {
  if (manager_->compositor) return {};
  const ToolResult shot = Run(QStringLiteral("import"),
                              {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                               QStringLiteral("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y()),
                               QStringLiteral("ppm:-")});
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
  const QPoint at = (QPointF(inClient) * Scale()).toPoint();
  return Run(QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window), QString::number(at.x()),
              QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")})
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

bool XSession::Maximise(unsigned long window, bool maximised) const {
  const QString change = maximised ? QStringLiteral("add") : QStringLiteral("remove");
  return Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), Hex(window), QStringLiteral("-b"),
                                        change + QStringLiteral(",maximized_vert,maximized_horz")})
      .Succeeded();
}

bool XSession::Minimise(unsigned long window) const {
  return Run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(window)}).Succeeded();
}

bool XSession::Activate(unsigned long window) const {
  return Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"), Hex(window)}).Succeeded();
}

bool XSession::ResizeClient(unsigned long window, QSize size) const {
  return Run(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QString::number(window),
                                         QString::number(size.width()), QString::number(size.height())})
      .Succeeded();
}
