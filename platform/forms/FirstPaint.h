#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Calls `painted` once, after the window's next paint has gone out to the
// window system: from the event loop, once the paint's own event is done
// and what it queued for the X server has been sent.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget& window, std::function<void()> painted);

  // Paints the shown window ahead, where that is tuned for: a paint that
  // no watcher counts.
  void Prepare();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  std::function<void()> painted_;
};
