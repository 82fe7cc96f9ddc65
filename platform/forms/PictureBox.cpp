#include "PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHideEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <utility>

#include "Dialogs.h"
#include "JPEGImage.h"
#include "ScreenReader.h"
#include "Tuning.h"

namespace {

QAccessibleInterface* PictureAccessible(const QString&, QObject* object) {
  auto* box = dynamic_cast<PictureBox*>(object);
  return box ? new QAccessibleWidget(box, QAccessible::Graphic, QString::fromUtf8(screen_reader::PictureName))
             : nullptr;
}

}  // namespace

void PictureBox::MakeAccessible() { QAccessible::installFactory(PictureAccessible); }

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), NativeControl(static_cast<QWidget&>(*this)) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::SetPicture(std::unique_ptr<TJPEGImage> picture) {
  picture_ = std::move(picture);
  decodingError_.clear();
  update();
}

// Hidden by the program, the box decodes again when it is next shown; hidden
// by the window system (its window minimised), it keeps its bitmap.
void PictureBox::hideEvent(QHideEvent* event) {
  if (picture_ && !event->spontaneous()) picture_->Release();
}

// Shown by the program, the box decodes ahead of its first paint where
// that is tuned for; a failure is still told by the paint.
void PictureBox::showEvent(QShowEvent* event) {
  if (!picture_ || event->spontaneous()) return;
  tuning::AheadOfPaint(*this, [this] {
    if (isVisible() && picture_) picture_->Bitmap(&decodingError_);
  });
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (!picture_) return;
  std::string error = std::exchange(decodingError_, std::string());
  const QImage& bitmap = picture_->Bitmap(&error);
  if (!error.empty()) {
    // Not from inside a paint: the box runs a message loop of its own.
    QTimer::singleShot(0, this, [error] { ShowErrorBox(error); });
    return;
  }
  QPainter painter(this);
  painter.setClipRect(rect());
  painter.drawImage(QPoint(0, 0), bitmap);
}
