#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QRect>
#include <functional>
#include <optional>

class QWidget;

// What an X window manager tells of the frame it puts around a top-level
// window (EWMH _NET_FRAME_EXTENTS), in the screen's own pixels. Elsewhere
// (Wayland, offscreen) only what Qt tells is known, and nothing is waited
// for.
namespace window_frame {

// The X server connection Qt's windows are on; null on other window systems.
xcb_connection_t* Connection();

// The frame of a window that has a native window, once the window manager
// has said what it is; a zero frame is a frame too.
std::optional<QMargins> Reported(const QWidget& window);

// The frame that window systems other than X tell of a window that exists:
// on Wayland the frame Qt draws itself, known once the window is shown, and
// none where the compositor draws its own, which no client is told of.
QMargins Drawn(QWidget& window);

// A question to the window manager, before the window is mapped: which
// frame will it get? The answer can be fetched later, so that the program
// works on in between; the X server's replies are taken when they are
// needed, not waited for when asked.
class Request {
 public:
  // Asks at once; the window gets its native window now.
  explicit Request(QWidget& window);
  // Asks of a top-level window at `place` (in screen pixels) that is never
  // mapped, before the window it stands for has a native window: one made
  // at its final size keeps it (mutter 48 keeps the size a window was made
  // with when the resize comes shortly before the mapping).
  explicit Request(const QRect& place);
  ~Request();
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  // Reads the answer the window manager has given by now, for Answer() to
  // take without a round trip to the X server.
  void Prefetch();
  // The answer, waited for a short while where the window manager answers
  // such questions; on other window systems, what they tell of the frame
  // once the window exists. No frame at all may be a frame not made yet
  // (mutter 48's frames come from a client of their own, once a window is
  // mapped): it is checked with a probe.
  std::optional<QMargins> Answer();

 private:
  void Ask(xcb_window_t window, const QRect& place);

  QWidget* widget_ = nullptr;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t window_ = XCB_WINDOW_NONE;
  QRect place_;
  // The window made for the question, if it is not the widget's.
  xcb_window_t own_ = XCB_WINDOW_NONE;
  // Replies still to take: whether the window manager answers such
  // questions, and the frame as read by Prefetch().
  std::optional<xcb_get_property_cookie_t> supportedAsked_;
  std::optional<xcb_get_property_cookie_t> prefetched_;
  bool supported_ = false;
};

// Asks and waits for the answer.
std::optional<QMargins> Requested(QWidget& window);

// A rectangle in screen pixels, from device-independent ones.
QRect ToScreenPixels(const QRect& rect, qreal devicePixelRatio);

// Calls `framed` once, with the frame, when the window has been mapped and
// the window manager has reported its frame: the moment to correct a
// window placed with an assumed frame. Create it before showing the window.
class Report : public QAbstractNativeEventFilter {
 public:
  Report(const QWidget& window, std::function<void(QMargins)> framed);
  ~Report() override;
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  void Conclude();

  const QWidget& window_;
  std::function<void(QMargins)> framed_;
  bool mapped_ = false;
  bool done_ = false;
};

}  // namespace window_frame
