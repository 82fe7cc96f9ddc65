#include "Application.h"

#include <QApplication>
#include <QResource>
#include <QScreen>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "Dialogs.h"
#include "Display.h"
#include "FormLoader.h"
#include "Forms.h"
#include "JPEGImage.h"
#include "PictureBox.h"
#include "QtSide.h"
#include "Tuning.h"

// Never destroyed: when the display is lost, Qt ends the process from
// inside the message loop, and the windows must not be destroyed then.
TApplication* const Application = new TApplication;

TApplication::TApplication() = default;

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  qt_ = display::Open();
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setStyle(QStringLiteral("Fusion"));
  tuning::NoShaping();
  PictureBox::MakeAccessible();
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
  if (windows_.empty()) TForm::SetMain(form, [this] { Terminate(); });
  windows_.push_back({std::unique_ptr<TForm>(form), std::move(recipe.forget)});
  const QResource resource(QStringLiteral(":/layouts/") + QString::fromStdString(recipe.layout));
  try {
    if (!resource.isValid()) throw std::runtime_error(recipe.layout + ": no such layout in the program");
    // Stored uncompressed: read in place.
    const QByteArray text = resource.uncompressedData();
    LoadLayout(*form, *recipe.published, std::string_view(text.constData(), static_cast<std::size_t>(text.size())), recipe.layout,
               [this](const std::function<void()>& handler) { Dispatch(handler); });
    QtSide::LaidOut(*form);
  } catch (const std::exception& error) {
    display::Stop(error.what());
  }
}

void TApplication::MakeWaitingForms() {
  started_ = true;
  for (Recipe& recipe : std::exchange(waiting_, {})) Make(recipe);
}

TForm* TApplication::MainForm() const { return windows_.empty() ? nullptr : windows_.front().form.get(); }

int TApplication::Run() {
  if (TForm* main = MainForm(); main && !terminated_) {
    main->Show();
    QtSide::AfterFirstPaint(*main, [this] { MakeWaitingForms(); });
    tuning::PaintAhead(QtSide::Of(*main));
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
  waiting_.clear();
  started_ = false;
  while (!windows_.empty()) {
    windows_.back().forget();
    windows_.pop_back();
  }
  TForm::SetMain(nullptr, {});
}
