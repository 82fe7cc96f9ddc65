#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
struct xcb_connection_t;

// The frames the window system puts around the program's top-level
// windows, in the screen's own pixels: when it is asked which frame a
// window gets, and what is kept of what it tells.
//
// On X the window manager is asked before a window is mapped
// (_NET_REQUEST_FRAME_EXTENTS) and tells the frame it has put around a
// window once it is mapped (_NET_FRAME_EXTENTS). Elsewhere Qt itself knows
// the frame: on Wayland the one it draws itself, once the window is shown,
// and none where the compositor draws its own, which no client is told of;
// nothing is asked there or waited for.
namespace window_frame {

// The X server connection Qt's windows are on; null on other window systems.
xcb_connection_t* Connection();
// Sends what the program has queued for the X server now, rather than when
// the event loop next waits.
void SendRequests();

namespace x11 {
class Request;
}

// Calls `framed` with the frame when the window system has framed the
// window: the moment to correct a window placed with an assumed frame. On X
// that is when the window has been mapped and the window manager has
// reported its frame; elsewhere as the window is Shown(). It is called once,
// but where the window manager first reports no frame for a kind of window
// not known to be framed, and then a real one: then with each.
class Report : public QAbstractNativeEventFilter {
 public:
  ~Report() override;
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // The window has just been shown: elsewhere than X, its frame is known
  // now, before its first picture is sent.
  void Shown();

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  friend class Protocol;
  // `framedKind`: windows of this kind are known to get a frame.
  Report(const QWidget& window, bool framedKind, std::function<void(QMargins)> framed);
  void Conclude(QMargins frame);
  void Read();

  const QWidget& window_;
  std::function<void(QMargins)> framed_;
  // What is read once the window has been mapped goes with the report.
  QObject afterMapping_;
  const bool framedKind_;
  bool mapped_ = false;
  // No frame has been told, and a real one may still come.
  bool toldNone_ = false;
  bool done_ = false;
};

// The frame protocol of the run. The program's windows are all of one kind
// and framed alike, and so are its message boxes: the frame one of them has
// been given is known for all of its kind from then on.
class Protocol {
 public:
  static Protocol& Instance();

  // The frame assumed on X until the window manager tells the real one: 1
  // pixel at the sides and the bottom, 20 above.
  static constexpr QMargins NominalFrame{1, 20, 1, 1};

  // A window's outer place is known, in screen pixels, before the window
  // is laid out. While no window's frame is known, the first window asks
  // for its frame now: the answer comes while it is laid out.
  void Placed(const QWidget& window, const QRect& place);
  // The window has been laid out: the answer to its question is read now,
  // to be there when it is shown. Returns the frame to make its native
  // window with ahead of showing it, where the frame is known by then (on
  // X; elsewhere it is known once the window is shown).
  std::optional<QMargins> LaidOut(const QWidget& window);
  // The frame to place a window with as it is shown at `place`: the known
  // one; else the answer to its question, asked now if it was not asked
  // before, or the nominal frame where the window manager does not answer.
  // Elsewhere than X, the window gets its native window through
  // `makeNative`, and the frame is what Qt tells of it.
  QMargins Expected(QWidget& window, const QRect& place, const std::function<void()>& makeNative);
  // The window is hidden or gone: its question goes unanswered.
  void Dropped(const QWidget& window);
  // Reports the frame the window gets as it is shown, known from then on.
  std::unique_ptr<Report> Watch(const QWidget& window, std::function<void(QMargins)> framed);

  // The frame to place a message box with, before it is mapped: the last
  // box's; for the first box asked for, or on other window systems what Qt
  // tells of it; where the window manager does not answer, the windows'
  // frame stands in.
  QMargins ExpectedForBox(QWidget& box);
  // Reports the frame a box gets once mapped, known for the next box.
  std::unique_ptr<Report> WatchBox(const QWidget& box, std::function<void(QMargins)> framed);

 private:
  Protocol();
  ~Protocol();
  // A report whose frame is kept in `known` before `framed` is told it.
  static std::unique_ptr<Report> Keeping(std::optional<QMargins>& known, const QWidget& window,
                                         std::function<void(QMargins)> framed);

  std::optional<QMargins> windows_;
  std::optional<QMargins> boxes_;
  // The question asked ahead of showing, and the window it was asked for.
  bool askedAhead_ = false;
  const QWidget* aheadFor_ = nullptr;
  std::unique_ptr<x11::Request> ahead_;
};

}  // namespace window_frame
