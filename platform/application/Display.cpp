#include "Display.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "Tuning.h"

#include <X11/Xlib.h>
#include <unistd.h>

namespace {

// The executable's name: the program's default title.
std::string ProgramName() {
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return "szamitogep";
  const std::string_view full(path.data(), static_cast<std::size_t>(length));
  return std::string(full.substr(full.rfind('/') + 1));
}

using display::Stop;

// While the display is opened, Qt's warnings are held back: a fatal
// message becomes our one line, with the last warning as its reason, and
// exit status 1 instead of an abort. The plugin loader's notices (Qt 6.8
// names a library it would need on any failure) are no reasons. Once the
// display is open, the held messages are passed on as below; debugging
// output asked for (QT_DEBUG_PLUGINS, QT_LOGGING_RULES) passes at once.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};
QtMessageHandler qtHandler = nullptr;
std::vector<HeldMessage> heldMessages;

void StartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    const auto warning = std::find_if(heldMessages.rbegin(), heldMessages.rend(),
                                      [](const HeldMessage& held) {
                                        return held.type != QtInfoMsg && held.category != "qt.qpa.plugin";
                                      });
    const QString reason = warning == heldMessages.rend() ? message.section('\n', 0, 0) : warning->text;
    Stop("cannot open the display (" + reason.toStdString() + ")");
  }
  if (type == QtDebugMsg)
    qtHandler(type, context, message);
  else
    heldMessages.push_back({type, context.category ? context.category : "", message});
}

// Qt's notices, its information and warnings, are no errors of the program
// and are not shown (such as the accessibility bridge's remarks on what a
// screen reader asks of it), unless QT_LOGGING_RULES asks for Qt's
// messages; critical and fatal messages are.
void Show(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  static const bool asked = qEnvironmentVariableIsSet("QT_LOGGING_RULES");
  if ((type == QtInfoMsg || type == QtWarningMsg) && !asked) return;
  qtHandler(type, context, message);
}

void PassHeldMessages() {
  for (const HeldMessage& held : std::exchange(heldMessages, {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
    Show(held.type, context, held.text);
  }
}

[[noreturn]] void DisplayLost() { Stop("the connection to the display was lost"); }

// Once the display is open, Qt's messages go out as Qt prints them, but
// for its notices and the one that says the display has gone: Qt would go
// on to run the program's static destructors on a window system that is
// no more.
void RunMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && (message.startsWith(QStringLiteral("The X11 connection broke")) ||
                                message.startsWith(QStringLiteral("The Wayland connection broke"))))
    DisplayLost();
  Show(type, context, message);
}

// Xlib, which Qt's X platform also uses, ends the process on its own when
// the connection breaks.
int XlibConnectionLost(Display*) { DisplayLost(); }

// Under a desktop that offers X (also through XWayland) the windows go to
// X, where a program may place its own windows as designed; on Wayland
// alone the compositor places them.
void ChooseWindowSystem() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return;
  }
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    Stop("cannot open the display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  if (!display::HasWaylandPlugin())
    Stop(
        "cannot open the display (only a Wayland display is set, and Qt's Wayland plugin is missing: "
        "install the package qt6-wayland, or run the program under X)");
  qputenv("QT_QPA_PLATFORM", "wayland");
}

}  // namespace

namespace display {

bool HasWaylandPlugin() {
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
  return !platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
}

void Stop(const std::string& line) {
  std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), line.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

QApplication* Open() {
  static std::string name = ProgramName();
  static int argc = 1;
  static char* argv[] = {name.data(), nullptr};

  ChooseWindowSystem();
  // The look is the program's own (Fusion, its fonts and colours): no
  // desktop theme plugin is loaded unless the user asks for one.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME")) QGuiApplication::setDesktopSettingsAware(false);
  qtHandler = qInstallMessageHandler(StartUpMessages);
  QApplication* qt = nullptr;
  {
    const tuning::StartUp tuned;
    qt = new QApplication(argc, argv);
  }
  qInstallMessageHandler(RunMessages);
  PassHeldMessages();
  XSetIOErrorHandler(XlibConnectionLost);
  return qt;
}

}  // namespace display
