#include "Placement.h"

#include <algorithm>
#include <cmath>

namespace placement {

namespace {

// To the nearest whole pixel, halves away from zero, as Qt rounds.
int Rounded(double value) { return static_cast<int>(std::round(value)); }

// Moves [start, start + length) into [low, high), the low edge first.
int Inside(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

// Where a run of `length` pixels starts when centred on [start, start +
// areaLength) as Qt centres a rectangle on another: its middle pixel, or
// the first of its two, on the area's, the halves rounded toward zero.
int CentredStart(int length, int start, int areaLength) {
  const int middle = (start + (start + areaLength - 1)) / 2;
  return middle - (length - 1) / 2;
}

// The device-independent coordinate, from the monitor's origin, that Qt
// maps nearest to `wanted` screen pixels from it: Qt rounds the scaled one.
int NearestUnscaled(double wanted, double ratio) {
  const int below = static_cast<int>(std::floor(wanted / ratio));
  const auto miss = [&](int unscaled) { return std::abs(std::round(unscaled * ratio) - wanted); };
  return miss(below + 1) < miss(below) ? below + 1 : below;
}

}  // namespace

// As Qt turns a scaled rectangle into whole pixels: the size takes half of
// what rounding moved the corner by, so that no edge is off by more than
// three quarters of a pixel.
Rect ToScreenPixels(const Rect& rect, double ratio) {
  const double left = rect.left * ratio;
  const double top = rect.top * ratio;
  const int roundedLeft = Rounded(left);
  const int roundedTop = Rounded(top);
  return {roundedLeft, roundedTop, Rounded(rect.width * ratio + (left - roundedLeft) / 2),
          Rounded(rect.height * ratio + (top - roundedTop) / 2)};
}

Rect Designed(const Rect& designed, const Monitor& monitor) {
  Rect outer = ToScreenPixels(designed, monitor.ratio);
  const Rect& area = monitor.available;
  outer.left = Inside(monitor.origin.x + outer.left, outer.width, area.left, area.left + area.width);
  outer.top = Inside(monitor.origin.y + outer.top, outer.height, area.top, area.top + area.height);
  return outer;
}

Rect Centred(Size size, const Monitor& monitor) {
  const Rect& area = monitor.available;
  return {CentredStart(size.width, area.left, area.width), CentredStart(size.height, area.top, area.height),
          size.width, size.height};
}

Rect Client(const Rect& outer, Margins frame, const Monitor& monitor) {
  // The client's edges in screen pixels from the monitor's origin; the far
  // ones just past the client.
  const Point origin = monitor.origin;
  const int left = outer.left + frame.left - origin.x;
  const int top = outer.top + frame.top - origin.y;
  const int right = outer.left + outer.width - frame.right - origin.x;
  const int bottom = outer.top + outer.height - frame.bottom - origin.y;
  const double ratio = monitor.ratio;
  const int unscaledLeft = NearestUnscaled(left, ratio);
  const int unscaledTop = NearestUnscaled(top, ratio);
  // Qt scales the place and the size each on its own: the size is chosen
  // for the far edges to come nearest, given where the near ones come.
  const auto length = [&](int nearUnscaled, int farEdge) {
    return NearestUnscaled(farEdge - std::round(nearUnscaled * ratio), ratio);
  };
  return {origin.x + unscaledLeft, origin.y + unscaledTop, length(unscaledLeft, right), length(unscaledTop, bottom)};
}

}  // namespace placement
