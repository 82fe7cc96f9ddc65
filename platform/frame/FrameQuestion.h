#pragma once

// The X side of the frame protocol (WindowFrame.h), for frame/ only: what
// the X server and the window manager are asked, and how their answers are
// read (EWMH _NET_REQUEST_FRAME_EXTENTS, _NET_FRAME_EXTENTS).

#include <xcb/xcb.h>

#include <QMargins>
#include <QRect>
#include <memory>
#include <optional>

class QWidget;

namespace window_frame::x11 {

// The atoms the frame protocol names. They are the server's, the same for
// the whole run and on every connection to it (Qt's and the probe's own):
// fetched together once, in one round trip.
struct Atoms {
  xcb_atom_t frameExtents = XCB_ATOM_NONE;
  xcb_atom_t supported = XCB_ATOM_NONE;
  xcb_atom_t requestFrameExtents = XCB_ATOM_NONE;
  xcb_atom_t opacity = XCB_ATOM_NONE;
  xcb_atom_t userTime = XCB_ATOM_NONE;
  xcb_atom_t state = XCB_ATOM_NONE;
  xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
  xcb_atom_t skipPager = XCB_ATOM_NONE;
  xcb_atom_t windowType = XCB_ATOM_NONE;
};
const Atoms& Interned(xcb_connection_t* connection);

// The frame of a window that has a native window, once the window manager
// has said what it is; a zero frame is a frame too.
std::optional<QMargins> Reported(xcb_connection_t* connection, const QWidget& window);

// A question to the window manager, before the window is mapped: which
// frame will it get? The answer can be fetched later, so that the program
// works on in between; the X server's replies are taken when they are
// needed, not waited for when asked.
class Request {
 public:
  // Asks of `window` itself, at its place: it gets its native window now.
  static std::unique_ptr<Request> OfWindow(QWidget& window);
  // Asks of a stand-in: a top-level window at `place` (in screen pixels)
  // that is never mapped, before the window it stands for has a native
  // window. That one can then be made at its final size and keep it
  // (mutter 48 keeps the size a window was made with when the resize comes
  // shortly before the mapping).
  static std::unique_ptr<Request> OfStandIn(const QRect& place);
  ~Request();
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  // Reads the answer the window manager has given by now, for Answer() to
  // take without a round trip to the X server.
  void Prefetch();
  // The answer, waited for a short while where the window manager answers
  // such questions. No frame at all may be a frame not made yet (mutter
  // 48's frames come from a client of their own, once a window is mapped):
  // it is checked with a probe.
  std::optional<QMargins> Answer();

 private:
  Request() = default;
  void Ask(xcb_window_t window, const QRect& place);

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t window_ = XCB_WINDOW_NONE;
  QRect place_;
  // Whether the question is of the window itself, whose kind the probe takes.
  bool ofWindow_ = false;
  // The stand-in made for the question.
  xcb_window_t own_ = XCB_WINDOW_NONE;
  // Replies still to take: whether the window manager answers such
  // questions, and the frame as read by Prefetch().
  std::optional<xcb_get_property_cookie_t> supportedAsked_;
  std::optional<xcb_get_property_cookie_t> prefetched_;
  bool supported_ = false;
};

}  // namespace window_frame::x11
