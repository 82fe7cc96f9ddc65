#include "Forms.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

#include "FirstPaint.h"
#include "QtPlacement.h"
#include "QtSide.h"
#include "ScreenReader.h"
#include "Tuning.h"
#include "WindowFrame.h"

namespace {

TForm* mainForm = nullptr;
std::function<void()> endProgram;

// Designed places count from the primary monitor's top-left corner: the
// projector a teacher sets as primary shows the quiz, wherever it stands.
placement::Monitor PrimaryMonitor() { return placement::Of(*QGuiApplication::primaryScreen()); }

window_frame::Protocol& Frames() { return window_frame::Protocol::Instance(); }

}  // namespace

// The Qt window behind a form, and what it knows of its place.
class TForm::Window : public QWidget {
 public:
  explicit Window(TForm& form);
  ~Window() override;
  using QWidget::create;
  using QWidget::destroy;

  void SetDesignedFrame(const placement::Rect& frame);
  placement::Rect DesignedFrame() const { return designedFrame_; }
  void LaidOut();
  void Reveal();
  void Conceal();
  void AfterFirstPaint(std::function<void()> then);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // What the windows concealed meanwhile hold of the window system goes,
  // in two steps.
  static void ReleaseConcealedBackingStores();
  static void TearDownConcealed();
  void Painted();
  // The designed frame in screen pixels, as it stands on the monitor.
  placement::Rect ScreenFrame() const;
  void PlaceAsDesigned(QMargins frame);
  // Its native window, made at the place the frame gives.
  void CreateAt(QMargins frame);
  // Told the frame the window has got: placed again if it differs.
  void Framed(QMargins frame);

  // The windows concealed since one was last shown.
  static std::vector<Window*> concealed_;

  TForm& form_;
  placement::Rect designedFrame_;
  QMargins placedWith_;
  // While the window is shown: what the window system tells of its frame.
  std::unique_ptr<window_frame::Report> frameReport_;
  // Tells when the window, newly shown, has been painted: it then tears
  // down the windows concealed before it and is activated where the window
  // manager has not (Painted()); others may be told too (AfterFirstPaint()).
  FirstPaint firstPaint_;
};

std::vector<TForm::Window*> TForm::Window::concealed_;

// The window's own work after its first paint comes before what others
// are told.
TForm::Window::Window(TForm& form) : QWidget(nullptr, Qt::Window), form_(form) {
  setFocusPolicy(Qt::NoFocus);
  QObject::connect(&firstPaint_, &FirstPaint::WentOut, this, [this] { Painted(); });
}

TForm::Window::~Window() {
  std::erase(concealed_, this);
  frameReport_.reset();
  Frames().Dropped(*this);
}

bool TForm::Window::event(QEvent* event) {
  // A paint through render(), into an image, paints with the painter of
  // that render; a paint to the window system shares no painter.
  if (event->type() == QEvent::Paint && !sharedPainter()) firstPaint_.Painted();
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate) screen_reader::Activated(*this);
  return handled;
}

// Closing any window through its frame ends the program, as "closing the
// main window" does; otherwise a hidden quiz would go on with no window.
void TForm::Window::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (mainForm) mainForm->Close();
  if (mainForm != &form_) Conceal();
}

void TForm::Window::AfterFirstPaint(std::function<void()> then) {
  QObject::connect(&firstPaint_, &FirstPaint::WentOut, this, std::move(then), Qt::SingleShotConnection);
}

// Every window tells its place as soon as it is read: the first asks the
// window manager for its frame then, and the answer comes while the rest of
// it is laid out.
void TForm::Window::SetDesignedFrame(const placement::Rect& frame) {
  designedFrame_ = frame;
  Frames().Placed(*this, placement::ToQt(ScreenFrame()));
}

placement::Rect TForm::Window::ScreenFrame() const { return placement::Designed(designedFrame_, PrimaryMonitor()); }

// Where the frame is known by the time a window is laid out, its native
// window is made now: showing it then only maps it.
void TForm::Window::LaidOut() {
  if (const std::optional<QMargins> frame = Frames().LaidOut(*this))
    tuning::AheadOfShow([this, frame = *frame] { CreateAt(frame); });
}

// The window is placed when it is shown, and once more if the window
// manager's frame turns out to differ from the one expected; never in
// answer to the user's own moves, resizes or maximising.
void TForm::Window::Reveal() {
  if (isVisible()) {
    activateWindow();
    return;
  }
  // Its native window is made at its final place and size where the frame
  // is known: a window manager may keep the size a window was made with
  // when a resize comes with the mapping (mutter 48 does).
  CreateAt(Frames().Expected(*this, placement::ToQt(ScreenFrame()), [this] { create(); }));
  frameReport_ = Frames().Watch(*this, [this](QMargins frame) { Framed(frame); });
  show();
  frameReport_->Shown();
  screen_reader::Shown(*this);
  std::erase(concealed_, this);
  if (!concealed_.empty()) {
    // The mapping goes out first: what a pupil waits for is the window
    // manager's work, and the program's own runs meanwhile.
    window_frame::SendRequests();
    QTimer::singleShot(0, this, ReleaseConcealedBackingStores);
  }
  firstPaint_.Await();
}

// A newly shown window is activated once it has been painted, and only
// where the window manager has not given it the focus with the mapping:
// asked for with the mapping, the activation comes back while the window
// is being mapped and drawn. What others are told of the paint runs with
// all that sent.
void TForm::Window::Painted() {
  TearDownConcealed();
  if (!isActiveWindow()) activateWindow();
  window_frame::SendRequests();
}

// A hidden window gives back what the window system holds for it once the
// next window is shown (TearDownConcealed()). Not now in any case: the
// hiding may come from an event of this very window.
void TForm::Window::Conceal() {
  hide();
  // Hidden before the work after its first paint has run, it leaves that
  // work to the window shown next: tearing down now would take away
  // windows that the next one has not yet been painted over.
  firstPaint_.Drop();
  frameReport_.reset();
  Frames().Dropped(*this);
  if (std::find(concealed_.begin(), concealed_.end(), this) == concealed_.end()) concealed_.push_back(this);
}

// Their backing stores first, while the window manager maps the next
// window, so that its own is not made beside them: shrunk, a store gives
// its memory back.
void TForm::Window::ReleaseConcealedBackingStores() {
  for (Window* window : concealed_)
    if (QBackingStore* store = window->backingStore(); store && window->isHidden()) store->resize(QSize(1, 1));
}

// The rest once the next window has been painted, so that the pupil does
// not wait for it: their native windows and the heap's free pages.
void TForm::Window::TearDownConcealed() {
  for (Window* window : std::exchange(concealed_, {}))
    if (window->isHidden() && window->testAttribute(Qt::WA_WState_Created)) window->destroy();
  tuning::WindowsGone();
}

void TForm::Window::Framed(QMargins frame) {
  if (frame != placedWith_) PlaceAsDesigned(frame);
}

void TForm::Window::CreateAt(QMargins frame) {
  PlaceAsDesigned(frame);
  create();
}

// The client area is placed, where the window manager puts it as it is:
// the frame then comes out at the designed place.
void TForm::Window::PlaceAsDesigned(QMargins frame) {
  placedWith_ = frame;
  setGeometry(placement::ToQt(placement::Client(ScreenFrame(), placement::FromQt(frame), PrimaryMonitor())));
}

QWidget& QtSide::Of(TForm& form) { return *form.window_; }

void QtSide::SetDesignedFrame(TForm& form, const placement::Rect& frame) { form.window_->SetDesignedFrame(frame); }

void QtSide::LaidOut(TForm& form) { form.window_->LaidOut(); }

void QtSide::AfterFirstPaint(TForm& form, std::function<void()> then) {
  form.window_->AfterFirstPaint(std::move(then));
}

TForm::TForm() : window_(std::make_unique<Window>(*this)) {}

TForm::~TForm() {
  window_.reset();
  if (mainForm == this) mainForm = nullptr;
  tuning::WindowsGone();
}

placement::Rect TForm::DesignedFrame() const { return window_->DesignedFrame(); }

void TForm::SetVisible(bool visible) {
  if (visible)
    window_->Reveal();
  else
    window_->Conceal();
}

// A window being mapped comes up above the others by itself; raised with
// the mapping, it would cost the window manager a restacking meanwhile.
void TForm::Show() {
  const bool shown = window_->isVisible();
  SetVisible(true);
  if (shown) window_->raise();
}

void TForm::SetMain(TForm* main, std::function<void()> end) {
  mainForm = main;
  endProgram = std::move(end);
}

void TForm::Close() {
  if (mainForm == this)
    endProgram();
  else
    window_->Conceal();
}
