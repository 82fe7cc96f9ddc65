#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

// Where a window stands on a monitor. Outer frames are in the screen's own
// pixels; client geometry is in Qt's device-independent pixels, which on a
// monitor count from its top-left corner in steps of `ratio`.
namespace placement {

struct Monitor {
  QPoint origin;     // the top-left corner, the same in both kinds of pixels
  QRect available;   // what panels leave, in screen pixels
  qreal ratio = 1;   // screen pixels per device-independent pixel
};

Monitor Of(const QScreen& screen);

// A rectangle in screen pixels, from device-independent ones counted from
// the same point.
QRect ToScreenPixels(const QRect& rect, qreal ratio);

// The designed outer frame, given in design pixels from the monitor's
// top-left corner: scaled, and moved just enough on each axis to lie in the
// available area, its left and top edges first where it is larger.
QRect Designed(const QRect& designed, const Monitor& monitor);
// An outer frame of `size` centred on the available area.
QRect Centred(QSize size, const Monitor& monitor);
// The client geometry that puts the outer frame at `outer` inside `frame`;
// each edge as near as whole device-independent pixels allow.
QRect Client(const QRect& outer, QMargins frame, const Monitor& monitor);

}  // namespace placement
