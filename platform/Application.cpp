#include "Application.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLibraryInfo>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "Dialogs.h"
#include "FormLoader.h"
#include "Forms.h"
#include "Graphics.h"
#include "Picture.h"
#include "QtSide.h"
#include "WindowFrame.h"

#include <X11/Xlib.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// The executable's name: the program's default title.
std::string ProgramName() {
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return "szamitogep";
  const std::string_view full(path.data(), static_cast<std::size_t>(length));
  return std::string(full.substr(full.rfind('/') + 1));
}

[[noreturn]] void Stop(const std::string& line) {
  std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), line.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// While the display is opened, Qt's warnings are held back: a fatal
// message becomes our one line, with the last warning as its reason, and
// exit status 1 instead of an abort. The plugin loader's notices (Qt 6.8
// names a library it would need on any failure) are no reasons. Once the display is open, the held
// warnings are passed on as Qt would have printed them; debugging output
// asked for (QT_DEBUG_PLUGINS, QT_LOGGING_RULES) passes at once.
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

void PassHeldMessages() {
  for (const HeldMessage& held : std::exchange(heldMessages, {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
    qtHandler(held.type, context, held.text);
  }
}

// Sends what the program has queued for the X server now, rather than
// when the event loop next waits.
void SendQueuedRequests() {
  if (xcb_connection_t* connection = window_frame::Connection()) xcb_flush(connection);
}

[[noreturn]] void DisplayLost() { Stop("the connection to the display was lost"); }

// Once the display is open, Qt's messages go out as Qt prints them, but
// for the one that says the display has gone: Qt would go on to run the
// program's static destructors on a window system that is no more.
void RunMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && (message.startsWith(QStringLiteral("The X11 connection broke")) ||
                                message.startsWith(QStringLiteral("The Wayland connection broke"))))
    DisplayLost();
  qtHandler(type, context, message);
}

// Xlib, which Qt's X platform also uses, ends the process on its own when
// the connection breaks.
int XlibConnectionLost(Display*) { DisplayLost(); }

// Is Qt's Wayland platform plugin installed?
bool HasWaylandPlugin() {
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
  return !platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
}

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
  if (!HasWaylandPlugin())
    Stop(
        "cannot open the display (only a Wayland display is set, and Qt's Wayland plugin is missing: "
        "install the package qt6-wayland, or run the program under X)");
  qputenv("QT_QPA_PLATFORM", "wayland");
}

}  // namespace

// Calls `painted` once, after the window's first paint has gone out to the
// window system: from the event loop, once the paint's own event is done.
class TApplication::FirstPaint : public QObject {
 public:
  FirstPaint(QWidget& window, std::function<void()> painted) : window_(window), painted_(std::move(painted)) {
    window.installEventFilter(this);
  }

  // Paints the shown window once into a one-pixel image while the window
  // manager frames it: its texts' glyphs are rasterised and the style's
  // pixmaps made before the window system asks for the first paint.
  void Prepare() {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDevicePixelRatio(window_.devicePixelRatioF());
    QPainter painter(&image);
    preparing_ = true;
    window_.render(&painter, QPoint(), QRegion(window_.rect()));
    preparing_ = false;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !preparing_) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        SendQueuedRequests();
        painted_();
      });
    }
    return false;
  }

 private:
  QWidget& window_;
  std::function<void()> painted_;
  bool preparing_ = false;
};

// Never destroyed: when the display is lost, Qt ends the process from
// inside the message loop, and the windows must not be destroyed then.
TApplication* const Application = new TApplication;

TApplication::TApplication() = default;

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  static std::string name = ProgramName();
  static int argc = 1;
  static char* argv[] = {name.data(), nullptr};

  ChooseWindowSystem();
  // The look is the program's own (Fusion, its fonts and colours): no
  // desktop theme plugin is loaded unless the user asks for one.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME")) QGuiApplication::setDesktopSettingsAware(false);
  qtHandler = qInstallMessageHandler(StartUpMessages);
  // Fontconfig reads its configuration, some milliseconds of work, on a
  // thread of its own while Qt opens the display: the main window's first
  // font then finds it read. Without the thread, Qt reads it then. The
  // program's few threads share one heap: a heap of its own would keep the
  // thread's freed memory apart from the rest for the whole run.
  mallopt(M_ARENA_MAX, 1);
  std::optional<std::thread> fontconfig;
  try {
    fontconfig.emplace([] { FcInit(); });
  } catch (const std::system_error&) {
  }
  qt_ = new QApplication(argc, argv);
  if (fontconfig) fontconfig->join();
  qInstallMessageHandler(RunMessages);
  PassHeldMessages();
  XSetIOErrorHandler(XlibConnectionLost);

  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setStyle(QStringLiteral("Fusion"));
  RegisterFontSubstitutes();
  TJPEGImage::SetPaletteDisplay(QGuiApplication::primaryScreen()->depth() <= 8);
}

void TApplication::Create(Recipe recipe) {
  if (!windows_.empty() && !started_) {
    waiting_.push_back(std::move(recipe));
    return;
  }
  Make(recipe);
}

void TApplication::Make(Recipe& recipe) {
  TForm* form = recipe.make();
  windows_.push_back({std::unique_ptr<TForm>(form), std::move(recipe.forget)});
  const QResource resource(QStringLiteral(":/layouts/") + QString::fromStdString(recipe.layout));
  try {
    if (!resource.isValid()) throw std::runtime_error(recipe.layout + ": no such layout in the program");
    // Stored uncompressed: read in place.
    const QByteArray text = resource.uncompressedData();
    LoadLayout(*form, std::string_view(text.constData(), static_cast<std::size_t>(text.size())), recipe.layout);
    QtSide::LaidOut(*form);
  } catch (const std::exception& error) {
    Stop(error.what());
  }
}

void TApplication::MakeWaitingForms() {
  started_ = true;
  for (Recipe& recipe : std::exchange(waiting_, {})) Make(recipe);
}

TForm* TApplication::MainForm() const { return windows_.empty() ? nullptr : windows_.front().form.get(); }

int TApplication::Run() {
  if (TForm* main = MainForm(); main && !terminated_) {
    firstPaint_ = std::make_unique<FirstPaint>(QtSide::Of(*main), [this] { MakeWaitingForms(); });
    main->Show();
    firstPaint_->Prepare();
    QApplication::exec();
  }
  DestroyForms();
  terminated_ = false;
  return 0;
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

void TApplication::Dispatch(const std::function<void()>& handler) {
  MakeWaitingForms();
  try {
    handler();
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox("An unknown error occurred.");
  }
}

void TApplication::DestroyForms() {
  firstPaint_.reset();
  waiting_.clear();
  started_ = false;
  while (!windows_.empty()) {
    windows_.back().forget();
    windows_.pop_back();
  }
}
