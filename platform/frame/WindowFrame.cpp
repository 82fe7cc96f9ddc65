#include "WindowFrame.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <thread>
#include <utility>

namespace window_frame {

xcb_connection_t* Connection() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

namespace {

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> Take(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

// The atoms are the same for the whole run: one connection, one server.
// Asked for together, in one round trip.
struct Atoms {
  xcb_atom_t frameExtents = XCB_ATOM_NONE;
  xcb_atom_t supported = XCB_ATOM_NONE;
  xcb_atom_t requestFrameExtents = XCB_ATOM_NONE;
};

const Atoms& AtomsOf(xcb_connection_t* connection) {
  static const Atoms atoms = [connection] {
    const auto intern = [connection](std::string_view name) {
      return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    };
    const auto answer = [connection](xcb_intern_atom_cookie_t cookie) {
      const auto reply = Take(xcb_intern_atom_reply(connection, cookie, nullptr));
      return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    };
    const auto frameExtents = intern("_NET_FRAME_EXTENTS");
    const auto supported = intern("_NET_SUPPORTED");
    const auto requestFrameExtents = intern("_NET_REQUEST_FRAME_EXTENTS");
    return Atoms{answer(frameExtents), answer(supported), answer(requestFrameExtents)};
  }();
  return atoms;
}

// The window's root, asked for alongside the atoms.
xcb_window_t Root(xcb_connection_t* connection, xcb_window_t window) {
  const auto cookie = xcb_query_tree(connection, window);
  AtomsOf(connection);
  const auto tree = Take(xcb_query_tree_reply(connection, cookie, nullptr));
  return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The window manager's list of the hints it honours, asked for.
xcb_get_property_cookie_t AskSupported(xcb_connection_t* connection, xcb_window_t root) {
  return xcb_get_property(connection, 0, root, AtomsOf(connection).supported, XCB_ATOM_ATOM, 0, 4096);
}

// Whether that list names `feature`.
bool Supports(xcb_connection_t* connection, xcb_get_property_cookie_t asked, xcb_atom_t feature) {
  const auto reply = Take(xcb_get_property_reply(connection, asked, nullptr));
  if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) return false;
  const std::span atoms(static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get())),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_atom_t));
  return std::ranges::find(atoms, feature) != atoms.end();
}

xcb_get_property_cookie_t AskExtents(xcb_connection_t* connection, xcb_window_t window) {
  return xcb_get_property(connection, 0, window, AtomsOf(connection).frameExtents, XCB_ATOM_CARDINAL, 0, 4);
}

std::optional<QMargins> Extents(xcb_connection_t* connection, xcb_get_property_cookie_t asked) {
  const auto reply = Take(xcb_get_property_reply(connection, asked, nullptr));
  if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || reply->value_len != 4)
    return std::nullopt;
  const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // left, right, top, bottom
  return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                  static_cast<int>(sides[3]));
}

// The screen DISPLAY names, as Qt opened it.
const xcb_screen_t* DisplayScreen(xcb_connection_t* connection) {
  int number = 0;
  char* host = nullptr;
  int display = 0;
  if (xcb_parse_display(nullptr, &host, &display, &number) == 0) return nullptr;
  std::free(host);
  auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (; number > 0 && screens.rem; --number) xcb_screen_next(&screens);
  return screens.rem ? screens.data : nullptr;
}

// A top-level window at `place`, not mapped, with the events of `mask`.
xcb_window_t MakeWindow(xcb_connection_t* connection, const xcb_screen_t& screen, const QRect& place,
                        std::uint32_t mask) {
  const xcb_window_t window = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, static_cast<std::int16_t>(place.x()),
                    static_cast<std::int16_t>(place.y()), static_cast<std::uint16_t>(std::max(place.width(), 1)),
                    static_cast<std::uint16_t>(std::max(place.height(), 1)), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen.root_visual, XCB_CW_EVENT_MASK, &mask);
  return window;
}

}  // namespace

std::optional<QMargins> Reported(const QWidget& window) {
  xcb_connection_t* connection = Connection();
  const auto id = static_cast<xcb_window_t>(window.internalWinId());
  if (!connection || !id) return std::nullopt;
  return Extents(connection, AskExtents(connection, id));
}

namespace {

xcb_atom_t Intern(xcb_connection_t* connection, std::string_view name) {
  const auto reply = Take(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void SetCardinals(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                  std::span<const std::uint32_t> values) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                      static_cast<std::uint32_t>(values.size()), values.data());
}

// Waits for the next event, for no longer than until `deadline`.
Owned<xcb_generic_event_t> NextEvent(xcb_connection_t* connection, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    if (auto* event = xcb_poll_for_event(connection)) return Take(event);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    if (left.count() <= 0 || xcb_connection_has_error(connection) || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
      return Take<xcb_generic_event_t>(nullptr);
  }
}

// The frame a top-level window at `place` (in screen pixels) gets once it is
// mapped, learnt from a window of the program's own that is never seen: on
// a connection of its own, with no opacity, taking no focus, in no task
// bar, destroyed once framed; of the kind of `like` (a dialog, and whose),
// where given.
std::optional<QMargins> Probed(const QRect& place, xcb_window_t like) {
  // The display Qt opened: DISPLAY's.
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(xcb_connect(nullptr, nullptr),
                                                                           &xcb_disconnect);
  xcb_connection_t* connection = owned.get();
  const xcb_screen_t* found = xcb_connection_has_error(connection) ? nullptr : DisplayScreen(connection);
  if (!found) return std::nullopt;
  const xcb_screen_t& screen = *found;

  const xcb_window_t window =
      MakeWindow(connection, screen, place, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE);
  const std::uint32_t transparent[] = {0};
  SetCardinals(connection, window, Intern(connection, "_NET_WM_WINDOW_OPACITY"), XCB_ATOM_CARDINAL, transparent);
  SetCardinals(connection, window, Intern(connection, "_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, transparent);
  const std::uint32_t states[] = {Intern(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                  Intern(connection, "_NET_WM_STATE_SKIP_PAGER")};
  SetCardinals(connection, window, Intern(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, states);
  // WM_HINTS: the input field given, and false.
  const std::uint32_t hints[9] = {1, 0};
  SetCardinals(connection, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, hints);
  if (like) {
    using Property = std::pair<xcb_atom_t, xcb_atom_t>;  // and its type
    for (const auto& [property, type] : {Property{XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW},
                                         Property{Intern(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM}}) {
      const auto reply = Take(xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, like, property, type, 0, 16), nullptr));
      if (reply && reply->format == 32)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                            static_cast<std::uint32_t>(xcb_get_property_value_length(reply.get()) / 4),
                            xcb_get_property_value(reply.get()));
    }
  }
  xcb_map_window(connection, window);
  xcb_flush(connection);

  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 500ms;
  const xcb_atom_t frameExtents = AtomsOf(connection).frameExtents;
  std::optional<QMargins> frame;
  bool mapped = false;
  while (!frame) {
    const auto event = NextEvent(connection, deadline);
    if (!event) break;
    const auto type = event->response_type & 0x7f;
    const bool extentsChanged =
        type == XCB_PROPERTY_NOTIFY &&
        reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->atom == frameExtents;
    if (type == XCB_MAP_NOTIFY) mapped = true;
    if (mapped && (type == XCB_MAP_NOTIFY || extentsChanged)) frame = Extents(connection, AskExtents(connection, window));
  }
  xcb_destroy_window(connection, window);
  xcb_flush(connection);
  return frame;
}

}  // namespace

QMargins Drawn(QWidget& window) { return window.windowHandle()->frameMargins() * window.devicePixelRatioF(); }

Request::Request(QWidget& window) : widget_(&window) {
  const auto id = static_cast<xcb_window_t>(window.winId());
  if (Connection()) Ask(id, ToScreenPixels(window.geometry(), window.devicePixelRatioF()));
}

Request::Request(const QRect& place) {
  xcb_connection_t* connection = Connection();
  const xcb_screen_t* screen = connection ? DisplayScreen(connection) : nullptr;
  if (!screen) return;
  own_ = MakeWindow(connection, *screen, place, XCB_EVENT_MASK_NO_EVENT);
  Ask(own_, place);
}

// The question goes out whether or not the window manager answers such
// questions (one that does not ignores it); its list of the hints it honours
// is read with the answer.
void Request::Ask(xcb_window_t window, const QRect& place) {
  xcb_connection_t* connection = Connection();
  const xcb_window_t root = Root(connection, window);
  if (!root) return;
  connection_ = connection;
  window_ = window;
  place_ = place;
  supportedAsked_ = AskSupported(connection, root);

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = AtomsOf(connection).requestFrameExtents;
  xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

Request::~Request() {
  for (const auto& cookie : {supportedAsked_, prefetched_})
    if (cookie) xcb_discard_reply(connection_, cookie->sequence);
  if (own_ && Connection()) {
    xcb_destroy_window(Connection(), own_);
    xcb_flush(Connection());
  }
}

void Request::Prefetch() {
  if (!connection_ || prefetched_) return;
  prefetched_ = AskExtents(connection_, window_);
  xcb_flush(connection_);
}

std::optional<QMargins> Request::Answer() {
  if (!Connection()) return widget_ ? std::optional(Drawn(*widget_)) : std::nullopt;
  if (!connection_) return std::nullopt;
  if (supportedAsked_)
    supported_ = Supports(connection_, *std::exchange(supportedAsked_, std::nullopt),
                          AtomsOf(connection_).requestFrameExtents);
  if (!supported_) return std::nullopt;
  // The window manager answers by setting the property; it does so at once,
  // but a busy one is not waited for long. The first reading is the
  // prefetched one, where there is one.
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 200ms;
  do {
    const auto asked = prefetched_ ? *std::exchange(prefetched_, std::nullopt) : AskExtents(connection_, window_);
    if (auto extents = Extents(connection_, asked)) {
      if (!extents->isNull()) return extents;
      return Probed(place_, widget_ ? window_ : xcb_window_t{XCB_WINDOW_NONE}).value_or(*extents);
    }
    std::this_thread::sleep_for(1ms);
  } while (std::chrono::steady_clock::now() < deadline && !xcb_connection_has_error(connection_));
  return std::nullopt;
}

std::optional<QMargins> Requested(QWidget& window) { return Request(window).Answer(); }

QRect ToScreenPixels(const QRect& rect, qreal devicePixelRatio) {
  return QRectF(QPointF(rect.topLeft()) * devicePixelRatio, QSizeF(rect.size()) * devicePixelRatio).toRect();
}

Report::Report(const QWidget& window, std::function<void(QMargins)> framed)
    : window_(window), framed_(std::move(framed)) {
  if (Connection()) QCoreApplication::instance()->installNativeEventFilter(this);
}

Report::~Report() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool Report::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (done_ || type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  const auto id = static_cast<xcb_window_t>(window_.internalWinId());
  switch (event->response_type & 0x7f) {
    case XCB_MAP_NOTIFY:
      if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == id) {
        mapped_ = true;
        Conclude();
      }
      break;
    case XCB_PROPERTY_NOTIFY: {
      const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (mapped_ && change->window == id && change->atom == AtomsOf(Connection()).frameExtents) Conclude();
      break;
    }
    default:
      break;
  }
  return false;
}

// Window managers frame a window before they map it; one that reports the
// frame later is heard when it does.
void Report::Conclude() {
  const std::optional<QMargins> frame = Reported(window_);
  if (!frame) return;
  done_ = true;
  framed_(*frame);
}

}  // namespace window_frame
