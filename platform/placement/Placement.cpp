#include "Placement.h"

#include <QScreen>
#include <algorithm>
#include <cmath>

namespace placement {

namespace {

// Moves [start, start + length) into [low, high), the low edge first.
int Inside(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

// The device-independent coordinate, from the monitor's origin, that Qt
// maps nearest to `wanted` screen pixels from it: Qt rounds the scaled one.
int NearestUnscaled(qreal wanted, qreal ratio) {
  const int below = static_cast<int>(std::floor(wanted / ratio));
  const auto miss = [&](int unscaled) { return std::abs(std::round(unscaled * ratio) - wanted); };
  return miss(below + 1) < miss(below) ? below + 1 : below;
}

}  // namespace

Monitor Of(const QScreen& screen) {
  const qreal ratio = screen.devicePixelRatio();
  const QPoint origin = screen.geometry().topLeft();
  const QRect available = screen.availableGeometry();
  return {origin, ToScreenPixels(available.translated(-origin), ratio).translated(origin), ratio};
}

QRect ToScreenPixels(const QRect& rect, qreal ratio) {
  return QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toRect();
}

QRect Designed(const QRect& designed, const Monitor& monitor) {
  QRect outer = ToScreenPixels(designed, monitor.ratio).translated(monitor.origin);
  const QRect& area = monitor.available;
  outer.moveTo(Inside(outer.left(), outer.width(), area.left(), area.left() + area.width()),
               Inside(outer.top(), outer.height(), area.top(), area.top() + area.height()));
  return outer;
}

QRect Centred(QSize size, const Monitor& monitor) {
  QRect outer(QPoint(), size);
  outer.moveCenter(monitor.available.center());
  return outer;
}

QRect Client(const QRect& outer, QMargins frame, const Monitor& monitor) {
  const QRect client = outer.marginsRemoved(frame).translated(-monitor.origin);
  const qreal ratio = monitor.ratio;
  const QPoint topLeft(NearestUnscaled(client.left(), ratio), NearestUnscaled(client.top(), ratio));
  // Qt scales the place and the size each on its own: the size is chosen
  // for the far edges to come nearest, given where the near ones come.
  const auto length = [&](int nearUnscaled, int farEdge) {
    return NearestUnscaled(farEdge - std::round(nearUnscaled * ratio), ratio);
  };
  const QSize size(length(topLeft.x(), client.left() + client.width()),
                   length(topLeft.y(), client.top() + client.height()));
  return QRect(monitor.origin + topLeft, size);
}

}  // namespace placement
