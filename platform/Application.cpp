#include "Application.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "Dialogs.h"
#include "FormLoader.h"
#include "Forms.h"
#include "Graphics.h"
#include "Picture.h"

namespace {

TApplication TheApplication;

// The executable's name: the program's default title.
std::string ProgramName() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("szamitogep") : path.filename().string();
}

std::string& LastPlatformWarning() {
  static std::string warning;
  return warning;
}

[[noreturn]] void StopStartUp(const std::string& line) {
  std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), line.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// While the display is opened, Qt's own lines are held back: a fatal one
// becomes our one line and exit status 1 instead of an abort.
void StartUpMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    const std::string reason =
        LastPlatformWarning().empty() ? message.section('\n', 0, 0).toStdString() : LastPlatformWarning();
    StopStartUp("cannot open the display (" + reason + ")");
  }
  if (type != QtDebugMsg && type != QtInfoMsg) LastPlatformWarning() = message.toStdString();
}

// Under a desktop that offers X (also through XWayland) the windows go to
// X, where a program may place its own windows as designed.
void ChooseWindowSystem() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return;
  }
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    StopStartUp("cannot open the display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

}  // namespace

TApplication* const Application = &TheApplication;

TApplication::TApplication() = default;

TApplication::~TApplication() {
  DestroyForms();
}

void TApplication::Initialize() {
  static std::string name = ProgramName();
  static int argc = 1;
  static char* argv[] = {name.data(), nullptr};

  ChooseWindowSystem();
  const QtMessageHandler previous = qInstallMessageHandler(StartUpMessages);
  qt_ = new QApplication(argc, argv);
  qInstallMessageHandler(previous);

  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setStyle(QStringLiteral("Fusion"));
  RegisterFontSubstitutes();
  TJPEGImage::SetPaletteDisplay(QGuiApplication::primaryScreen()->depth() <= 8);
}

void TApplication::Adopt(TForm* form, std::function<void()> forget, const std::string& layout) {
  windows_.push_back({std::unique_ptr<TForm>(form), std::move(forget)});
  QFile file(QStringLiteral(":/layouts/") + QString::fromStdString(layout));
  try {
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(layout + ": no such layout in the program");
    LoadLayout(*form, file.readAll().toStdString(), layout);
  } catch (const std::exception& error) {
    StopStartUp(error.what());
  }
}

TForm* TApplication::MainForm() const { return windows_.empty() ? nullptr : windows_.front().form.get(); }

int TApplication::Run() {
  if (TForm* main = MainForm(); main && !terminated_) {
    main->Show();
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
  try {
    handler();
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox("An unknown error occurred.");
  }
}

void TApplication::DestroyForms() {
  while (!windows_.empty()) {
    windows_.back().forget();
    windows_.pop_back();
  }
}
