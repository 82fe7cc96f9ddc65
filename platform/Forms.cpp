#include "Forms.h"

#include <QCloseEvent>
#include <QWindow>

#include "Application.h"

TForm::TForm() : QWidget(nullptr, Qt::Window) { setFocusPolicy(Qt::NoFocus); }

void TForm::SetVisible(bool visible) {
  if (!visible) {
    hide();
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
    hide();
}

// Closing any window through its frame ends the program, as "closing the
// main window" does; otherwise a hidden quiz would go on with no window.
void TForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (TForm* main = Application->MainForm()) main->Close();
  if (Application->MainForm() != this) hide();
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
