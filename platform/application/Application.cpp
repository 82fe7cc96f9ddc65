#include "Application.h"

#include <QApplication>
#include <QResource>
#include <QScreen>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "Dialogs.h"
#include "Display.h"
#include "FormLoader.h"
#include "Forms.h"
#include "JPEGImage.h"
#include "PictureBox.h"
#include "QtSide.h"
#include "Tuning.h"

// The windows, and those still to make once the main window has been
// painted.
struct TApplication::State {
  explicit State(TApplication& owner) : application(owner) {}
  void Make(Recipe& recipe);
  void MakeWaitingForms();
  void DestroyForms();

  TApplication& application;
  // Lives until the process ends: Qt's own statics must outlive it.
  QApplication* qt = nullptr;
  struct Window {
    std::unique_ptr<TForm> form;
    std::function<void()> forget;
  };
  std::vector<Window> windows;
  std::vector<Recipe> waiting;
  // From the main window's first paint, or the first handler, on, windows
  // are made at once.
  bool started = false;
  bool terminated = false;
};

// Never destroyed: when the display is lost, Qt ends the process from
// inside the message loop, and the windows must not be destroyed then.
TApplication* const Application = new TApplication;

TApplication::TApplication() : state_(std::make_unique<State>(*this)) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  state_->qt = display::Open();
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setStyle(QStringLiteral("Fusion"));
  tuning::NoShaping();
  PictureBox::MakeAccessible();
  TJPEGImage::SetPaletteDisplay(QGuiApplication::primaryScreen()->depth() <= 8);
}

// The main window is made at once, the others once it has been painted.
void TApplication::Create(Recipe recipe) {
  if (!state_->windows.empty() && !state_->started) {
    state_->waiting.push_back(std::move(recipe));
    return;
  }
  state_->Make(recipe);
}

void TApplication::State::Make(Recipe& recipe) {
  TForm* form = recipe.make();
  if (windows.empty()) TForm::SetMain(form, [this] { application.Terminate(); });
  windows.push_back({std::unique_ptr<TForm>(form), std::move(recipe.forget)});
  const QResource resource(QStringLiteral(":/layouts/") + QString::fromStdString(recipe.layout));
  try {
    if (!resource.isValid()) throw std::runtime_error(recipe.layout + ": no such layout in the program");
    // Stored uncompressed: read in place.
    const QByteArray text = resource.uncompressedData();
    LoadLayout(*form, *recipe.published, std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
               recipe.layout, [this](const std::function<void()>& handler) { application.Dispatch(handler); });
    QtSide::LaidOut(*form);
  } catch (const std::exception& error) {
    display::Stop(error.what());
  }
}

void TApplication::State::MakeWaitingForms() {
  started = true;
  for (Recipe& recipe : std::exchange(waiting, {})) Make(recipe);
}

TForm* TApplication::MainForm() const {
  return state_->windows.empty() ? nullptr : state_->windows.front().form.get();
}

int TApplication::Run() {
  if (TForm* main = MainForm(); main && !state_->terminated) {
    main->Show();
    QtSide::AfterFirstPaint(*main, [this] { state_->MakeWaitingForms(); });
    tuning::PaintAhead(QtSide::Of(*main));
    QApplication::exec();
  }
  state_->DestroyForms();
  state_->terminated = false;
  return 0;
}

void TApplication::Terminate() {
  state_->terminated = true;
  QCoreApplication::exit(0);
}

void TApplication::Dispatch(const std::function<void()>& handler) {
  state_->MakeWaitingForms();
  try {
    handler();
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox("An unknown error occurred.");
  }
}

void TApplication::State::DestroyForms() {
  waiting.clear();
  started = false;
  while (!windows.empty()) {
    windows.back().forget();
    windows.pop_back();
  }
  TForm::SetMain(nullptr, {});
}
