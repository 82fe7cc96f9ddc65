/*
 * Lets an awaited paint emit WentOut once, from a zero timer that does nothing if Drop has reset
 * the state meanwhile.
 */
#include "FirstPaint.h"

#include <QTimer>

#include "WindowFrame.h"

void FirstPaint::Await() { state_ = State::Awaited; }

void FirstPaint::Drop() { state_ = State::Idle; }

void FirstPaint::Painted() {
  if (state_ != State::Awaited) return;
  state_ = State::Painted;
  QTimer::singleShot(0, this, [this] {
    if (state_ != State::Painted) return;
    state_ = State::Idle;
    window_frame::SendRequests();
    emit WentOut();
  });
}
