#include "Forms.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWindow>

#include "Application.h"

TForm::TForm() : QWidget(nullptr, Qt::Window) { setFocusPolicy(Qt::NoFocus); }

void TForm::SetVisible(bool visible) {
  if (!visible) {
    Conceal();
    return;
  }
  PlaceAsDesigned();
  show();
  activateWindow();
}

void TForm::Show() {
  SetVisible(true);
  raise();
}

void TForm::Close() {
  if (Application->MainForm() == this)
    Application->Terminate();
  else
    Conceal();
}

// Closing any window through its frame ends the program, as "closing the
// main window" does; otherwise a hidden quiz would go on with no window.
void TForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (TForm* main = Application->MainForm()) main->Close();
  if (Application->MainForm() != this) Conceal();
}

// A hidden window gives back what the window system holds for it, its
// backing store above all; showing it again makes all that anew. Later,
// not now: the hiding may come from an event of this very window.
void TForm::Conceal() {
  hide();
  QTimer::singleShot(0, this, [this] {
    if (isHidden() && testAttribute(Qt::WA_WState_Created)) destroy();
  });
}

QMargins TForm::FrameMargins() const {
  const QWindow* handle = windowHandle();
  const QMargins reported = handle ? handle->frameMargins() : QMargins();
  return reported.isNull() ? NominalFrame : reported;
}

void TForm::PlaceAsDesigned() {
  placedWith_ = FrameMargins();
  const QSize client = designedFrame_.size().shrunkBy(placedWith_);
  resize(client);
  move(designedFrame_.topLeft());
}

// Once the window manager has framed the window, its real frame is known:
// keep the outer size as designed.
void TForm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (isVisible() && FrameMargins() != placedWith_) PlaceAsDesigned();
}
