#include "WindowFrame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "FrameQuestion.h"

namespace window_frame {

xcb_connection_t* Connection() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

void SendRequests() {
  if (xcb_connection_t* connection = Connection()) xcb_flush(connection);
}

namespace {

// The frame that window systems other than X tell of a window that has its
// native window.
QMargins Drawn(const QWidget& window) { return window.windowHandle()->frameMargins() * window.devicePixelRatioF(); }

}  // namespace

Report::Report(const QWidget& window, bool framedKind, std::function<void(QMargins)> framed)
    : window_(window), framed_(std::move(framed)), framedKind_(framedKind) {
  if (Connection()) QCoreApplication::instance()->installNativeEventFilter(this);
}

Report::~Report() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void Report::Shown() {
  if (!Connection() && !done_) Conclude(Drawn(window_));
}

bool Report::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (done_ || type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  const auto id = static_cast<xcb_window_t>(window_.internalWinId());
  switch (event->response_type & 0x7f) {
    case XCB_MAP_NOTIFY:
      if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == id) {
        mapped_ = true;
        // Once the events that came with the mapping have been handled (the
        // expose, when it came with them): the read waits for the X server.
        QTimer::singleShot(0, &afterMapping_, [this] {
          if (!done_) Read();
        });
      }
      break;
    case XCB_PROPERTY_NOTIFY: {
      const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (mapped_ && change->window == id && change->atom == x11::Interned(Connection()).frameExtents) Read();
      break;
    }
    default:
      break;
  }
  return false;
}

// Window managers frame a window before they map it; one that reports the
// frame later is heard when it does. No frame at all may be a frame not
// made yet (KWin 6, when busy, says so for a moment before the real one):
// where windows of this kind are known to be framed it is passed over, and
// elsewhere it is told, and a real frame still is if one follows.
void Report::Read() {
  const std::optional<QMargins> frame = x11::Reported(Connection(), window_);
  if (!frame) return;
  if (!frame->isNull()) {
    Conclude(*frame);
    return;
  }
  if (framedKind_ || toldNone_) return;
  toldNone_ = true;
  framed_(*frame);
}

void Report::Conclude(QMargins frame) {
  done_ = true;
  framed_(frame);
}

// Never destroyed: a question still open at the end would be given back to
// an X connection that is gone.
Protocol& Protocol::Instance() {
  static Protocol& protocol = *new Protocol;
  return protocol;
}

Protocol::Protocol() = default;

Protocol::~Protocol() = default;

void Protocol::Placed(const QWidget& window, const QRect& place) {
  if (askedAhead_ || windows_) return;
  askedAhead_ = true;
  aheadFor_ = &window;
  ahead_ = x11::Request::OfStandIn(place);
}

std::optional<QMargins> Protocol::LaidOut(const QWidget& window) {
  if (ahead_ && aheadFor_ == &window) {
    ahead_->Prefetch();
    return std::nullopt;
  }
  return Connection() ? windows_ : std::nullopt;
}

QMargins Protocol::Expected(QWidget& window, const QRect& place, const std::function<void()>& makeNative) {
  if (windows_) return *windows_;
  if (!Connection()) {
    makeNative();
    return Drawn(window);
  }
  std::unique_ptr<x11::Request> request =
      ahead_ && aheadFor_ == &window ? std::exchange(ahead_, nullptr) : x11::Request::OfStandIn(place);
  return request->Answer().value_or(NominalFrame);
}

void Protocol::Dropped(const QWidget& window) {
  if (aheadFor_ == &window) ahead_.reset();
}

std::unique_ptr<Report> Protocol::Watch(const QWidget& window, std::function<void(QMargins)> framed) {
  return Keeping(windows_, window, std::move(framed));
}

QMargins Protocol::ExpectedForBox(QWidget& box) {
  if (boxes_) return *boxes_;
  if (!Connection()) return Drawn(box);
  return x11::Request::OfWindow(box)->Answer().value_or(windows_.value_or(NominalFrame));
}

std::unique_ptr<Report> Protocol::WatchBox(const QWidget& box, std::function<void(QMargins)> framed) {
  return Keeping(boxes_, box, std::move(framed));
}

std::unique_ptr<Report> Protocol::Keeping(std::optional<QMargins>& known, const QWidget& window,
                                          std::function<void(QMargins)> framed) {
  const bool framedKind = known && !known->isNull();
  return std::unique_ptr<Report>(new Report(window, framedKind, [&known, framed = std::move(framed)](QMargins frame) {
    known = frame;
    framed(frame);
  }));
}

}  // namespace window_frame
