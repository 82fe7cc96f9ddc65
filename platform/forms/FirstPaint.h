#pragma once

#include "NotForWindowUnits.h"

#include <QObject>

// Tells when a shown window's first paint to the window system has gone
// out: from the event loop, once the paint's own event is done and what it
// queued for the X server has been sent.
class FirstPaint : public QObject {
  Q_OBJECT
 public:
  // The window has been shown: its next paint is awaited.
  void Await();
  // The window has been hidden: nothing is awaited, and a paint that has
  // been seen no longer tells.
  void Drop();
  // The window has been painted to the window system.
  void Painted();

 signals:
  void WentOut();

 private:
  enum class State { Idle, Awaited, Painted };
  State state_ = State::Idle;
};
