#pragma once

// Small helpers over xcb, for the frame protocol and for the tests that
// play a window manager: replies and events that free themselves, atoms
// fetched in one round trip, the next event waited for, a property set, a
// client message sent.

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

namespace xcb {

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// A reply or event xcb has allocated, freed when it goes.
template <class Reply>
Owned<Reply> Take(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

// The atoms of `names`, in their order, all asked for before any answer is
// waited for; none for a name the server did not answer.
template <std::size_t count>
std::array<xcb_atom_t, count> Intern(xcb_connection_t* connection, const std::array<std::string_view, count>& names) {
  std::array<xcb_intern_atom_cookie_t, count> asked{};
  std::ranges::transform(names, asked.begin(), [connection](std::string_view name) {
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  });
  std::array<xcb_atom_t, count> atoms{};
  std::ranges::transform(asked, atoms.begin(), [connection](xcb_intern_atom_cookie_t cookie) {
    const auto reply = Take(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  });
  return atoms;
}

// The next event, waited for no longer than until `deadline`; none once
// it has passed or the connection has broken.
inline Owned<xcb_generic_event_t> NextEvent(xcb_connection_t* connection,
                                            std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    if (auto* event = xcb_poll_for_event(connection)) return Take(event);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    if (left.count() <= 0 || xcb_connection_has_error(connection) || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
      return Take<xcb_generic_event_t>(nullptr);
  }
}

// Sets `property` of `window` to 32-bit `values` of `type`.
inline void SetProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                        std::span<const std::uint32_t> values) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                      static_cast<std::uint32_t>(values.size()), values.data());
}

// Sends a client message of `type` about `window`, with 32-bit `data`, to
// the clients that listen on `to` for the events of `mask`.
inline void SendMessage(xcb_connection_t* connection, xcb_window_t to, std::uint32_t mask, xcb_window_t window,
                        xcb_atom_t type, const std::array<std::uint32_t, 5>& data = {}) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  std::ranges::copy(data, message.data.data32);
  xcb_send_event(connection, 0, to, mask, reinterpret_cast<const char*>(&message));
}

}  // namespace xcb
