#pragma once

// Where a window stands on a monitor. Outer frames are in the screen's own
// pixels; client geometry is in device-independent pixels, which on a
// monitor count from its top-left corner in steps of `ratio`. Plain C++: the
// window system's side turns its own rectangles and monitors into these.
namespace placement {

struct Point {
  int x = 0;
  int y = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

// A rectangle by its top-left corner and its size.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A frame: how far it reaches beyond the client area on each side.
struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct Monitor {
  Point origin;       // the top-left corner, the same in both kinds of pixels
  Rect available;     // what panels leave, in screen pixels
  double ratio = 1;   // screen pixels per device-independent pixel
};

// A rectangle in screen pixels, from device-independent ones counted from
// the same point: the corner rounded to the nearest pixel, and the size
// rounded so that the far edges come within a pixel of the scaled ones.
Rect ToScreenPixels(const Rect& rect, double ratio);

// The designed outer frame, given in design pixels from the monitor's
// top-left corner: scaled, and moved just enough on each axis to lie in the
// available area, its left and top edges first where it is larger.
Rect Designed(const Rect& designed, const Monitor& monitor);
// An outer frame of `size` centred on the available area.
Rect Centred(Size size, const Monitor& monitor);
// The client geometry that puts the outer frame at `outer` inside `frame`;
// each edge as near as whole device-independent pixels allow.
Rect Client(const Rect& outer, Margins frame, const Monitor& monitor);

}  // namespace placement
