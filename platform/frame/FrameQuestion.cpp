#include "FrameQuestion.h"

#include <xcb/xcb.h>

#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <thread>
#include <utility>

#include "QtPlacement.h"
#include "WindowFrame.h"
#include "XcbHelpers.h"

namespace window_frame::x11 {

namespace {

using xcb::Take;

// The window's root, asked for alongside the atoms.
xcb_window_t Root(xcb_connection_t* connection, xcb_window_t window) {
  // Sent before Interned, whose first call waits for the atoms, so that both answers come in one
  // round trip. A window that no longer exists gives a null reply and so no root, at which Ask
  // gives up.
  const auto cookie = xcb_query_tree(connection, window);
  Interned(connection);
  const auto tree = Take(xcb_query_tree_reply(connection, cookie, nullptr));
  return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The window manager's list of the hints it honours, asked for.
xcb_get_property_cookie_t AskSupported(xcb_connection_t* connection, xcb_window_t root) {
  // The length counts 32-bit units: up to 4096 atoms are read.
  return xcb_get_property(connection, 0, root, Interned(connection).supported, XCB_ATOM_ATOM, 0, 4096);
}

// Whether that list names `feature`.
bool Supports(xcb_connection_t* connection, xcb_get_property_cookie_t asked, xcb_atom_t feature) {
  const auto reply = Take(xcb_get_property_reply(connection, asked, nullptr));
  // A property that is not set comes back as a reply with no type and format 0, not as a null
  // reply, so both are checked before the bytes are read as atoms.
  if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) return false;
  const std::span atoms(static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get())),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_atom_t));
  return std::ranges::find(atoms, feature) != atoms.end();
}

xcb_get_property_cookie_t AskExtents(xcb_connection_t* connection, xcb_window_t window) {
  return xcb_get_property(connection, 0, window, Interned(connection).frameExtents, XCB_ATOM_CARDINAL, 0, 4);
}

std::optional<QMargins> Extents(xcb_connection_t* connection, xcb_get_property_cookie_t asked) {
  const auto reply = Take(xcb_get_property_reply(connection, asked, nullptr));
  // Exactly four values count as an answer. An empty result means that nothing has been set yet,
  // which callers keep apart from a frame of four zeros.
  if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || reply->value_len != 4)
    return std::nullopt;
  // QMargins takes left, top, right, bottom, so the middle two change places: 1, 2, 30, 4 becomes
  // QMargins(1, 30, 2, 4).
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
  // A null name stands for DISPLAY, and 0 means failure. For ":0.1" the number is 1, so the loop
  // below steps once; a number past the last screen leaves rem at 0 and gives null.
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
  // The protocol carries positions in 16 signed bits and sizes in 16 unsigned ones, and refuses a
  // width or height of 0, hence the least size of 1.
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, static_cast<std::int16_t>(place.x()),
                    static_cast<std::int16_t>(place.y()), static_cast<std::uint16_t>(std::max(place.width(), 1)),
                    static_cast<std::uint16_t>(std::max(place.height(), 1)), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen.root_visual, XCB_CW_EVENT_MASK, &mask);
  return window;
}

// A window of the program's own at `place`, mapped, that is never seen:
// with no opacity, taking no focus, in no task bar; of the kind of `like`
// (a dialog, and whose), where given, which takes a round trip.
xcb_window_t MapProbe(xcb_connection_t* connection, const xcb_screen_t& screen, const QRect& place,
                      xcb_window_t like) {
  const Atoms& atoms = Interned(connection);
  const xcb_window_t window =
      MakeWindow(connection, screen, place, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE);
  const std::uint32_t transparent[] = {0};
  xcb::SetProperty(connection, window, atoms.opacity, XCB_ATOM_CARDINAL, transparent);
  xcb::SetProperty(connection, window, atoms.userTime, XCB_ATOM_CARDINAL, transparent);
  const std::uint32_t states[] = {atoms.skipTaskbar, atoms.skipPager};
  xcb::SetProperty(connection, window, atoms.state, XCB_ATOM_ATOM, states);
  // WM_HINTS: the input field given, and false.
  const std::uint32_t hints[9] = {1, 0};
  xcb::SetProperty(connection, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, hints);
  if (like) {
    using Property = std::pair<xcb_atom_t, xcb_atom_t>;  // and its type
    const std::array properties{Property{XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW},
                                Property{atoms.windowType, XCB_ATOM_ATOM}};
    std::array<xcb_get_property_cookie_t, properties.size()> asked{};
    std::ranges::transform(properties, asked.begin(), [&](const Property& property) {
      return xcb_get_property(connection, 0, like, property.first, property.second, 0, 16);
    });
    for (std::size_t i = 0; i < properties.size(); ++i) {
      const auto& [property, type] = properties[i];
      const auto reply = Take(xcb_get_property_reply(connection, asked[i], nullptr));
      if (reply && reply->format == 32)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                            static_cast<std::uint32_t>(xcb_get_property_value_length(reply.get()) / 4),
                            xcb_get_property_value(reply.get()));
    }
  }
  xcb_map_window(connection, window);
  xcb_flush(connection);
  return window;
}

// The frame the window manager reports on `window` once it has mapped it,
// waited for half a second at most: read as the window is mapped, and again
// each time the property changes until it holds a frame.
std::optional<QMargins> FrameOnceMapped(xcb_connection_t* connection, xcb_window_t window) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 500ms;
  const xcb_atom_t frameExtents = Interned(connection).frameExtents;
  std::optional<QMargins> frame;
  bool mapped = false;
  while (!frame) {
    const auto event = xcb::NextEvent(connection, deadline);
    if (!event) break;
    const auto type = event->response_type & 0x7f;
    const bool extentsChanged =
        type == XCB_PROPERTY_NOTIFY &&
        reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->atom == frameExtents;
    if (type == XCB_MAP_NOTIFY) mapped = true;
    if (mapped && (type == XCB_MAP_NOTIFY || extentsChanged)) frame = Extents(connection, AskExtents(connection, window));
  }
  return frame;
}

// The frame a top-level window at `place` (in screen pixels) gets once it is
// mapped, learnt from a probe on a connection of its own, destroyed once
// framed.
std::optional<QMargins> Probed(const QRect& place, xcb_window_t like) {
  // The display Qt opened: DISPLAY's.
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(xcb_connect(nullptr, nullptr),
                                                                           &xcb_disconnect);
  xcb_connection_t* connection = owned.get();
  const xcb_screen_t* screen = xcb_connection_has_error(connection) ? nullptr : DisplayScreen(connection);
  if (!screen) return std::nullopt;
  const xcb_window_t probe = MapProbe(connection, *screen, place, like);
  const std::optional<QMargins> frame = FrameOnceMapped(connection, probe);
  xcb_destroy_window(connection, probe);
  xcb_flush(connection);
  return frame;
}

}  // namespace

const Atoms& Interned(xcb_connection_t* connection) {
  static const Atoms atoms = [connection] {
    constexpr std::array<std::string_view, 9> names{
        "_NET_FRAME_EXTENTS",         "_NET_SUPPORTED",            "_NET_REQUEST_FRAME_EXTENTS",
        "_NET_WM_WINDOW_OPACITY",     "_NET_WM_USER_TIME",         "_NET_WM_STATE",
        "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_WINDOW_TYPE"};
    const auto got = xcb::Intern(connection, names);
    return Atoms{got[0], got[1], got[2], got[3], got[4], got[5], got[6], got[7], got[8]};
  }();
  return atoms;
}

std::optional<QMargins> Reported(xcb_connection_t* connection, const QWidget& window) {
  // Unlike winId, internalWinId makes no native window: it is 0 where there is none, and the
  // result is then empty.
  const auto id = static_cast<xcb_window_t>(window.internalWinId());
  if (!connection || !id) return std::nullopt;
  return Extents(connection, AskExtents(connection, id));
}

std::unique_ptr<Request> Request::OfWindow(QWidget& window) {
  std::unique_ptr<Request> request(new Request);
  request->ofWindow_ = true;
  const auto id = static_cast<xcb_window_t>(window.winId());
  if (Connection())
    request->Ask(id, placement::ToQt(placement::ToScreenPixels(placement::FromQt(window.geometry()),
                                                                window.devicePixelRatioF())));
  return request;
}

std::unique_ptr<Request> Request::OfStandIn(const QRect& place) {
  std::unique_ptr<Request> request(new Request);
  xcb_connection_t* connection = Connection();
  const xcb_screen_t* screen = connection ? DisplayScreen(connection) : nullptr;
  if (!screen) return request;
  // Kept in own_ for the destructor to destroy. The place is taken as screen pixels already,
  // whereas OfWindow converts its geometry.
  request->own_ = MakeWindow(connection, *screen, place, XCB_EVENT_MASK_NO_EVENT);
  request->Ask(request->own_, place);
  return request;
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

  xcb::SendMessage(connection, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, window,
                   Interned(connection).requestFrameExtents);
  xcb_flush(connection);
}

Request::~Request() {
  // xcb would keep a reply that nobody takes, so cookies still unused are discarded. They are set
  // only once connection_ is.
  for (const auto& cookie : {supportedAsked_, prefetched_})
    if (cookie) xcb_discard_reply(connection_, cookie->sequence);
  if (own_ && Connection()) {
    xcb_destroy_window(Connection(), own_);
    xcb_flush(Connection());
  }
}

void Request::Prefetch() {
  if (!connection_ || prefetched_) return;
  // The property is read as it stands when the server gets to this. If the window manager has not
  // answered by then, the reading is empty and Answer makes another.
  prefetched_ = AskExtents(connection_, window_);
  xcb_flush(connection_);
}

std::optional<QMargins> Request::Answer() {
  if (!connection_) return std::nullopt;
  // The cookie is taken out as it is used, since a reply can be fetched only once; a later call
  // relies on the supported_ kept here.
  if (supportedAsked_)
    supported_ = Supports(connection_, *std::exchange(supportedAsked_, std::nullopt),
                          Interned(connection_).requestFrameExtents);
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
      return Probed(place_, ofWindow_ ? window_ : xcb_window_t{XCB_WINDOW_NONE}).value_or(*extents);
    }
    std::this_thread::sleep_for(1ms);
  } while (std::chrono::steady_clock::now() < deadline && !xcb_connection_has_error(connection_));
  return std::nullopt;
}

}  // namespace window_frame::x11
