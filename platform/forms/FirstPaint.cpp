#include "FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "Tuning.h"
#include "WindowFrame.h"

FirstPaint::FirstPaint(QWidget& window, std::function<void()> painted)
    : window_(window), painted_(std::move(painted)) {
  window.installEventFilter(this);
}

void FirstPaint::Prepare() {
  preparing_ = true;
  tuning::PaintAhead(window_);
  preparing_ = false;
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !preparing_) {
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      window_frame::SendRequests();
      painted_();
    });
  }
  return false;
}
