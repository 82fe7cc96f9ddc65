/*
 * Converts Qt's screens and rectangles to the plain types of the placement arithmetic, and
 * rectangles back.
 */
#include "QtPlacement.h"

#include <QScreen>

namespace placement {

Monitor Of(const QScreen& screen) {
  const double ratio = screen.devicePixelRatio();
  const QPoint origin = screen.geometry().topLeft();
  // Only the distance from the origin is scaled, so the origin comes off first and is added back
  // as it was: with origin 1920, ratio 2 and an available left of 1930, 10 becomes 20 and the
  // result 1940.
  Rect available = ToScreenPixels(FromQt(screen.availableGeometry().translated(-origin)), ratio);
  available.left += origin.x();
  available.top += origin.y();
  return {{origin.x(), origin.y()}, available, ratio};
}

Rect FromQt(const QRect& rect) { return {rect.left(), rect.top(), rect.width(), rect.height()}; }

Size FromQt(QSize size) { return {size.width(), size.height()}; }

Margins FromQt(QMargins margins) { return {margins.left(), margins.top(), margins.right(), margins.bottom()}; }

QRect ToQt(const Rect& rect) { return QRect(rect.left, rect.top, rect.width, rect.height); }

}  // namespace placement
