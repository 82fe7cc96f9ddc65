#include "FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "Tuning.h"
#include "WindowFrame.h"

namespace {

// A paint ahead of the window system's does not count for any watcher.
bool paintingAhead = false;

}  // namespace

FirstPaint::FirstPaint(QWidget& window, std::function<void()> painted)
    : window_(window), painted_(std::move(painted)) {
  window.installEventFilter(this);
}

void FirstPaint::Prepare() {
  paintingAhead = true;
  tuning::PaintAhead(window_);
  paintingAhead = false;
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !paintingAhead) {
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      window_frame::SendRequests();
      painted_();
    });
  }
  return false;
}
