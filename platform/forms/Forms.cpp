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
// The windows concealed since one was last shown.
std::vector<TForm*> concealed;

// Designed places count from the primary monitor's top-left corner: the
// projector a teacher sets as primary shows the quiz, wherever it stands.
placement::Monitor PrimaryMonitor() { return placement::Of(*QGuiApplication::primaryScreen()); }

window_frame::Protocol& Frames() { return window_frame::Protocol::Instance(); }

}  // namespace

// The Qt window behind a form.
class TForm::Window : public QWidget {
 public:
  explicit Window(TForm& form) : QWidget(nullptr, Qt::Window), form_(form) { setFocusPolicy(Qt::NoFocus); }
  using QWidget::create;
  using QWidget::destroy;

 protected:
  bool event(QEvent* event) override {
    // A paint through render(), into an image, paints with the painter of
    // that render; a paint to the window system shares no painter.
    if (event->type() == QEvent::Paint && !sharedPainter()) form_.firstPaint_->Painted();
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) screen_reader::Activated(*this);
    return handled;
  }

  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    form_.ClosedThroughFrame();
  }

 private:
  TForm& form_;
};

QWidget& QtSide::Of(TForm& form) { return *form.window_; }

void QtSide::AfterFirstPaint(TForm& form, std::function<void()> then) {
  QObject::connect(form.firstPaint_.get(), &FirstPaint::WentOut, form.window_.get(), std::move(then),
                   Qt::SingleShotConnection);
}

// The window's own work after its first paint comes before what others
// are told.
TForm::TForm() : window_(std::make_unique<Window>(*this)), firstPaint_(std::make_unique<FirstPaint>()) {
  QObject::connect(firstPaint_.get(), &FirstPaint::WentOut, window_.get(), [this] { AfterFirstPaint(); });
}

TForm::~TForm() {
  std::erase(concealed, this);
  frameReport_.reset();
  Frames().Dropped(*window_);
  window_.reset();
  if (mainForm == this) mainForm = nullptr;
  tuning::WindowsGone();
}

// Every window tells its place as soon as it is read: the first asks the
// window manager for its frame then, and the answer comes while the rest of
// it is laid out.
void TForm::SetDesignedFrame(const QRect& frame) {
  designedFrame_ = frame;
  Frames().Placed(*window_, ScreenFrame());
}

QRect TForm::ScreenFrame() const {
  return placement::ToQt(placement::Designed(placement::FromQt(designedFrame_), PrimaryMonitor()));
}

// Where the frame is known by the time a window is laid out, its native
// window is made now: showing it then only maps it.
void TForm::LaidOut() {
  if (const std::optional<QMargins> frame = Frames().LaidOut(*window_))
    tuning::AheadOfShow([this, frame = *frame] { CreateAt(frame); });
}

// The window is placed when it is shown, and once more if the window
// manager's frame turns out to differ from the one expected; never in
// answer to the user's own moves, resizes or maximising.
void TForm::SetVisible(bool visible) {
  if (!visible) {
    Conceal();
    return;
  }
  if (!window_->isVisible()) {
    // Its native window is made at its final place and size where the frame
    // is known: a window manager may keep the size a window was made with
    // when a resize comes with the mapping (mutter 48 does).
    CreateAt(Frames().Expected(*window_, ScreenFrame(), [this] { window_->create(); }));
    frameReport_ = Frames().Watch(*window_, [this](QMargins frame) { Framed(frame); });
    window_->show();
    frameReport_->Shown();
    screen_reader::Shown(*window_);
    std::erase(concealed, this);
    if (!concealed.empty()) {
      // The mapping goes out first: what a pupil waits for is the window
      // manager's work, and the program's own runs meanwhile.
      window_frame::SendRequests();
      QTimer::singleShot(0, window_.get(), ReleaseConcealedBackingStores);
    }
    firstPaint_->Await();
    return;
  }
  window_->activateWindow();
}

// A newly shown window is activated once it has been painted, and only
// where the window manager has not given it the focus with the mapping:
// asked for with the mapping, the activation comes back while the window
// is being mapped and drawn. What others are told of the paint runs with
// all that sent.
void TForm::AfterFirstPaint() {
  TearDownConcealed();
  if (!window_->isActiveWindow()) window_->activateWindow();
  window_frame::SendRequests();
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
    Conceal();
}

// Closing any window through its frame ends the program, as "closing the
// main window" does; otherwise a hidden quiz would go on with no window.
void TForm::ClosedThroughFrame() {
  if (mainForm) mainForm->Close();
  if (mainForm != this) Conceal();
}

// A hidden window gives back what the window system holds for it once the
// next window is shown (TearDownConcealed()). Not now in any case: the
// hiding may come from an event of this very window.
void TForm::Conceal() {
  window_->hide();
  // Hidden before the work after its first paint has run, it leaves that
  // work to the window shown next: tearing down now would take away
  // windows that the next one has not yet been painted over.
  firstPaint_->Drop();
  frameReport_.reset();
  Frames().Dropped(*window_);
  if (std::find(concealed.begin(), concealed.end(), this) == concealed.end()) concealed.push_back(this);
}

// Their backing stores first, while the window manager maps the next
// window, so that its own is not made beside them: shrunk, a store gives
// its memory back.
void TForm::ReleaseConcealedBackingStores() {
  for (TForm* form : concealed)
    if (QBackingStore* store = form->window_->backingStore(); store && form->window_->isHidden())
      store->resize(QSize(1, 1));
}

// The rest once the next window has been painted, so that the pupil does
// not wait for it: their native windows and the heap's free pages.
void TForm::TearDownConcealed() {
  for (TForm* form : std::exchange(concealed, {}))
    if (form->window_->isHidden() && form->window_->testAttribute(Qt::WA_WState_Created)) form->window_->destroy();
  tuning::WindowsGone();
}

void TForm::Framed(QMargins frame) {
  if (frame != placedWith_) PlaceAsDesigned(frame);
}

void TForm::CreateAt(QMargins frame) {
  PlaceAsDesigned(frame);
  window_->create();
}

// The client area is placed, where the window manager puts it as it is:
// the frame then comes out at the designed place.
void TForm::PlaceAsDesigned(QMargins frame) {
  placedWith_ = frame;
  window_->setGeometry(
      placement::ToQt(placement::Client(placement::FromQt(ScreenFrame()), placement::FromQt(frame), PrimaryMonitor())));
}
